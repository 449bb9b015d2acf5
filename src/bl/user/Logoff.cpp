#include "bl/user/Logoff.h"

#include "bl/user/Session.h"
#include "common/Editions.h"
#include "common/MessageCodes.h"
#include "common/Settings.h"
#include "common/Tags.h"
#include "common/bus/Parser.h"
#include "common/bus/Request.h"
#include "communication/Communicator.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace Logoff {

QString createLogoutRequest(const User& user)
{
    return Request::trading(C_V_MSGCODES_LOGOFFREQUEST)
        .add(C_V_TAG_USERID, user.sUserId)
        .add(C_V_TAG_GROUPID, user.sGroupId)
        .add(C_V_TAG_SESSIONID, user.sOCToken)
        .add(C_V_TAG_OC_PROFILE_CON, user.oUserInfo.sOCProfileDBConString)
        .add(C_V_TAG_OC_MSMQ_PATH, user.oUserInfo.sOCMsmqpath)
        .dropBar()
        .text();
}

void sendLogoutRequest(Session& session)
{
    if (session.user && session.Comm)
        session.Comm->sendHTTPRequest(createLogoutRequest(*session.user));
}

QString noticeText(const User& user, const QString& message)
{
    const QString reason = Utilities::FindValueInString(message, C_V_TAG_ERRSTRING);
    if (reason.isEmpty() || !user.isStreaming())
        return u"User successfully logout"_s;
    if (Editions::is(CLIENT_TOLMAR))
        return MsgSessionExpired;
    return MsgSessionExpired + ". "_L1 + reason;
}

} // namespace Logoff
