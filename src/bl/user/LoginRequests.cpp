#include "bl/user/LoginRequests.h"

#include "bl/user/Session.h"
#include "common/Clock.h"
#include "common/Dates.h"
#include "common/Delimiters.h"
#include "common/MessageCodes.h"
#include "common/Tags.h"
#include "common/WireValues.h"
#include "common/bus/Request.h"
#include "communication/Communicator.h"

using namespace Constants;

namespace {

Request withCredentials(int code, const User& user)
{
    return Request::trading(code)
        .add(C_V_TAG_USERID, user.sUserId)
        .add(C_V_TAG_PWD, user.sPassword)
        .addIf(!user.sNewPassword.isEmpty(), C_V_TAG_NEWPWD, user.sNewPassword);
}

bool sendWithOptions(Session& session, Request request, const SuccessCallback& onAnswer,
                     const FailureCallback& onFailure)
{
    if (!Communicator::getHttpConnectivity())
        return false;
    const User& user = *session.user;
    request.add(C_V_TAG_GROUPID, user.sGroupId)
        .add(C_V_TAG_ZUNOLOGONTAG, user.iApplicationMode)
        .add(C_V_TAG_TC_CHECKED, user.bTermsAndConditionChecked ? 1 : 0);
    // Whatever mode the user chose, the credentials go to the web server.
    session.comm().initiateSocketCH({.mode = VAL_MODE_LITE});
    session.comm().sendHTTPRequest(request.dropBar().text(), onAnswer, onFailure);
    return true;
}

} // namespace

namespace LoginRequests {

QString transactionId(const User& user)
{
    return user.sUserId + C_S_TRANSACTIONID_DELIMITER
           + Utilities::getDateTime(Clock::current().now(), DATETIME_ddMMyyhhmmss);
}

QString createSocketLoginRequest(const User& user, bool broadcast)
{
    const bool sbs = broadcast && user.oUserInfo.bSBS;
    return Request::trading(broadcast ? C_V_MSGCODES_LOGIN_REQUEST : C_V_MSGCODES_SOCKET_CONNECTION_REQUEST)
        .add(C_V_TAG_USERID, user.sUserId)
        .add(C_V_TAG_PWD, sbs ? user.oUserInfo.sSBS_MISPassword : QString())
        .add(C_V_TAG_SESSIONID, user.sOCToken)
        .add(C_V_TAG_GROUPID, user.sGroupId)
        .add(C_V_TAG_CONNECTION_TYPE, C_S_CONNECTIONTYPE)
        .add(C_V_TAG_MOBILE_NO, user.sMobileNo)
        .addIf(sbs, C_V_TAG_ZUNOLOGONTAG, user.iApplicationMode)
        .dropBar()
        .text();
}

bool sendLoginRequest(Session& session, const SuccessCallback& onAnswer, const FailureCallback& onFailure)
{
    const User& user = *session.user;
    Request request = withCredentials(C_V_MSGCODES_LOGIN_REQUEST, user);
    request.add(C_V_TAG_CONNECTION_TYPE, C_S_CONNECTIONTYPE)
        .add(C_V_TAG_LOGONTRANSACTIONID, transactionId(user))
        .add(C_V_TAG_MOBILE_NO, user.sMobileNo);
    return sendWithOptions(session, request, onAnswer, onFailure);
}

bool sendForceLogoutRequest(Session& session, const SuccessCallback& onAnswer, const FailureCallback& onFailure)
{
    return sendWithOptions(session, withCredentials(C_V_MSGCODES_FORCE_LOGOFF_REQUEST, *session.user), onAnswer,
                           onFailure);
}

} // namespace LoginRequests
