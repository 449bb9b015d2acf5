/*
 * Builds the requests for the second factor, the PTN, the password and analytics, and hands them
 * to the session's communicator with the caller's callbacks. The second-factor functions take the
 * ids as arguments and so work before a login, while the others read them from the session's user.
 * Three functions check their typed values before building anything, so a refusal leaves no
 * request half made.
 */
#include "bl/user/AccountRequests.h"

#include "bl/user/LoginRequests.h"
#include "bl/user/Session.h"
#include "common/MessageCodes.h"
#include "common/Tags.h"
#include "common/WireValues.h"
#include "common/bus/Request.h"
#include "communication/Communicator.h"

using namespace Constants;
using namespace Utilities;

namespace {

// The member id travels under the group tag; a logged-in user's sGroupId goes in the same place.
Request about(int code, const QString& userId, const QString& memberId)
{
    return Request::web(code).add(C_V_TAG_USERID, userId).add(C_V_TAG_GROUPID, memberId);
}

// Takes the request by value, so dropping the closing bar does not alter the caller's object.
void post(Session& session, Request request, const SuccessCallback& onAnswer, const FailureCallback& onFailure)
{
    session.comm().sendHTTPRequest(request.dropBar().text(), onAnswer, onFailure);
}

} // namespace

namespace AccountRequests {

void GetSecondLevelAuthStatus(Session& session, const QString& userId, const QString& memberId, bool fromPasswordChange,
                              const SuccessCallback& onAnswer, const FailureCallback& onFailure)
{
    Request request = about(C_V_MSGCODES_SECONDLEVEL_AUTH_STATUS, userId, memberId);
    post(session, request.add(C_V_TAG_FROM_CHANGE_PWD, fromPasswordChange ? 1 : 0), onAnswer, onFailure);
}

// A true result means only that the value was accepted; how the request went is told through the
// callbacks.
bool GetSecondLevelAuthResponse(Session& session, const QString& userId, const QString& memberId, const QString& value,
                                const SuccessCallback& onAnswer, const FailureCallback& onFailure)
{
    if (!isSafeTypedText(value))
        return false;
    Request request = about(C_V_MSGCODES_SECONDLEVEL_AUTH_REQUEST, userId, memberId);
    request.add(C_V_TAG_SESSIONID, session.user ? session.user->sOCToken : QString())
        .add(C_V_TAG_SECONDLEVEL_OTP1, value)
        .add(C_V_TAG_SECONDLEVEL_REQLEVEL, u"true");
    post(session, request, onAnswer, onFailure);
    return true;
}

bool GetSecondLevelSyncResponse(Session& session, const QString& userId, const QString& memberId,
                                const QString& firstValue, const QString& secondValue, const SuccessCallback& onAnswer,
                                const FailureCallback& onFailure)
{
    // One bad value refuses the pair, so the server is not sent a first value without its second.
    if (!isSafeTypedText(firstValue) || !isSafeTypedText(secondValue))
        return false;
    Request request = about(C_V_MSGCODES_SECONDLEVEL_SYNC_REQUEST, userId, memberId);
    request.add(C_V_TAG_SECONDLEVEL_OTP1, firstValue).add(C_V_TAG_SECONDLEVEL_OTP2, secondValue);
    post(session, request, onAnswer, onFailure);
    return true;
}

void GetRegenerateCipherResponse(Session& session, const QString& userId, const QString& memberId,
                                 const SuccessCallback& onAnswer, const FailureCallback& onFailure)
{
    // No typed value goes in, so there is nothing to refuse and no flag to return.
    post(session, about(C_V_MSGCODES_REGENERATE_CIPHER, userId, memberId), onAnswer, onFailure);
}

bool GetChangePTNResponse(Session& session, const QString& ptn, const QString& newPtn, const SuccessCallback& onAnswer,
                          const FailureCallback& onFailure)
{
    // Checked before the user, so a bad value returns false even when nobody is logged in.
    if (!isSafeTypedText(ptn) || !isSafeTypedText(newPtn))
        return false;
    if (const User* user = session.user.get()) {
        Request request = about(C_V_CHANGE_PTN, user->sUserId, user->sGroupId);
        request.add(C_V_TAG_SESSIONID, user->sOCToken).add(C_V_TAG_PTN, ptn).add(C_V_TAG_NEW_PTN, newPtn);
        post(session, request, onAnswer, onFailure);
    } else {
        // A missing user is reported through the callback and still returns true. False is kept
        // for refused text, which lets the caller show the right message.
        onFailure();
    }
    return true;
}

void SendChangePasswordReqeust(Session& session, const QString& password, const QString& newPassword,
                               const SuccessCallback& onAnswer, const FailureCallback& onFailure)
{
    const User* user = session.user.get();
    if (!user) {
        // Runs before this function returns, so the caller must have its own state ready before
        // the call.
        onFailure();
        return;
    }
    Request request = Request::trading(C_V_MSGCODES_CHAGNEPASSWD_REQUEST);
    // The passwords go through replaceWithAlphaBetaChar instead of being checked and refused,
    // which is why this function returns no flag. An empty new password leaves its tag out of the
    // request altogether.
    request.add(C_V_TAG_USERID, user->sUserId)
        .add(C_V_TAG_PWD, replaceWithAlphaBetaChar(password))
        .addIf(!newPassword.isEmpty(), C_V_TAG_NEWPWD, replaceWithAlphaBetaChar(newPassword))
        .add(C_V_TAG_SESSIONID, user->sOCToken)
        .add(C_V_TAG_CONNECTION_TYPE, C_S_CONNECTIONTYPE)
        .add(C_V_TAG_LOGONTRANSACTIONID, LoginRequests::transactionId(*user))
        .add(C_V_TAG_MOBILE_NO, user->sMobileNo)
        .add(C_V_TAG_GROUPID, user->sGroupId)
        .add(C_V_TAG_ZUNOLOGONTAG, user->iApplicationMode);
    // Alone among these requests, it keeps its closing bar.
    session.comm().sendHTTPRequest(request.text(), onAnswer, onFailure);
}

void sendAnalyticsRequest(Session& session, int applicationKind, int deviceOS)
{
    if (!session.user)
        return;
    Request request = Request::trading(C_V_MSGCODES_ANALYTICS);
    request.add(C_V_TAG_USERID, session.user->sUserId)
        .add(C_V_TAG_GROUPID, session.user->sGroupId)
        .add(C_V_TAG_DEVICEOS, deviceOS)
        .add(C_V_TAG_APPLICATION, applicationKind);
    // Sent with empty callbacks, so neither an answer nor a failure is reported to the caller.
    post(session, request, {}, {});
}

} // namespace AccountRequests
