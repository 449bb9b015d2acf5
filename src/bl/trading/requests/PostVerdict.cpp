#include "bl/trading/requests/PostVerdict.h"

#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/Tags.h"
#include "common/bus/Parser.h"

using namespace Constants;

PostVerdict verdictOf(const PostOutcome& outcome, bool mayBeMessage)
{
    switch (outcome.kind) {
    case PostOutcome::Kind::NotSent:
        return PostVerdict::NotSent;
    case PostOutcome::Kind::NoAnswer:
    case PostOutcome::Kind::Status:
        return PostVerdict::Unknown;
    case PostOutcome::Kind::Answer:
        break;
    }
    const QString& answer = outcome.text;
    if (mayBeMessage && !Utilities::FindValueInString(answer, C_V_TAG_MSGCODE).isEmpty())
        return PostVerdict::Message;
    // Only a whole number, alone or before the first "|", is the server's word: a page that starts with digits, as
    // "0<html>", is not.
    const QString first = answer.section(u'|', 0, 0).trimmed();
    const auto code = Utilities::leadingInteger(first);
    if (!code || QString::number(*code) != first || *code == C_V_WEBSERVER_EXCEPTION)
        return PostVerdict::Unknown;
    if (*code == C_V_SESSION_EXPIRE)
        return PostVerdict::Expired;
    return *code == C_V_SUCESS ? PostVerdict::Accepted : PostVerdict::Refused;
}
