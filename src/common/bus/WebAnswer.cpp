#include "common/bus/WebAnswer.h"

#include "common/AppHost.h"
#include "common/MessageCodes.h"
#include "common/bus/DataManager.h"
#include "common/bus/Parser.h"

using namespace Constants;

namespace WebAnswer {

Kind classify(QStringView answer)
{
    if (answer.isEmpty())
        return Kind::Empty;

    switch (const int code = Parser::tagNumber(answer)) {
    case C_V_SESSION_EXPIRE:
        return Kind::Expired;
    case C_V_WEBSERVER_EXCEPTION:
        return Kind::ServerFailure;
    case C_V_HTTP_CONNECT_EXCEPTION:
        return Kind::NoNetwork;
    default:
        return code >= 100 && code <= 599 && code != 200 ? Kind::HttpStatus : Kind::Data;
    }
}

bool isBareCode(QStringView answer)
{
    const Kind kind = classify(answer);
    return kind == Kind::NoNetwork || kind == Kind::HttpStatus;
}

bool isFailure(QStringView answer)
{
    const Kind kind = classify(answer);
    return kind != Kind::Data && kind != Kind::Empty;
}

bool reportFailure(QStringView answer)
{
    if (!isFailure(answer))
        return false;

    if (AppHost* host = DataManager::host()) {
        const int code = Parser::tagNumber(answer);
        if (code == C_V_SESSION_EXPIRE)
            host->sessionExpired();
        else if (code == C_V_HTTP_CONNECT_EXCEPTION || code == C_V_SERVER_NOT_FOUND)
            host->handleHTTPException(code);
        else
            host->handleHTTPException(C_V_WEBSERVER_EXCEPTION);
    }
    return true;
}

} // namespace WebAnswer
