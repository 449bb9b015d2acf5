#include "bl/user/MessageManager.h"

#include "bl/user/ServerNotice.h"
#include "bl/user/Session.h"
#include "common/AlertVocabulary.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/Tags.h"
#include "common/bus/Parser.h"

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

enum AlertField { ShowPopup = 3, Instrument = 5, Parameter, Operator, ComparedWith, FixedValue };

void readParticipantIds(QStringView message, User& user)
{
    for (const auto& element : Parser::elements(message)) {
        const int tag = toInt(element.key);
        if (tag == C_V_TAG_NSEEQ_PARTCODE)
            user.sNSEEQParticipantID = element.firstValue().toString();
        else if (tag == C_V_TAG_NSEDERV_PARTCODE)
            user.sNSEDERVParticipantID = element.firstValue().toString();
        else if (tag == C_V_TAG_BSE_PARTTYPE)
            user.sBSEPartType = element.firstValue().toString();
    }
}

QString triggeredAlertText(const QStringList& alert)
{
    const QString comparedWith =
        toInt(alert[ComparedWith]) == C_V_SETALERTS_USEVALUE ? alert[FixedValue] : getParamString(alert[ComparedWith]);
    return u"Alert for %1 for %2 %3 %4 is triggered"_s.arg(alert[Instrument], getParamString(alert[Parameter]),
                                                           getOperatorString(alert[Operator]), comparedWith);
}

void showNotice(const ServerNotice& notice, AppHost& host)
{
    if (notice.isTriggeredAlert()) {
        const QStringList alert = notice.alertFields();
        if (leadingReal(alert[ShowPopup]) > 0)
            host.ShowTriggeredAlert(triggeredAlertText(alert));
    } else if (notice.isAdminMessage() && DISABLE_ADMIN_MSG_POPUP == u"Off") {
        host.ShowTriggeredAlert(u"Admin Message Subject: %1 Message: %2"_s.arg(notice.subject, notice.text));
    }
}

} // namespace

MessageManager::MessageManager(Session& session)
    : m_session(session)
{
    for (const int code : {C_V_MSGCODES_PARTICIPANT_ID, C_V_MSGCODES_MARKETSTATUS_REPONSE, C_V_MSGCODES_ADMINMESSAGE})
        DataManager::subscribe(this, code);
}

void MessageManager::processMessage(const QString& message)
{
    const int code = toInt(FindValueInString(message, C_V_TAG_MSGCODE));
    if (code == C_V_MSGCODES_PARTICIPANT_ID && m_session.user)
        readParticipantIds(message, *m_session.user);
    else if (code == C_V_MSGCODES_MARKETSTATUS_REPONSE)
        Market::setMarketStatusData(m_session, message);
    else if (code == C_V_MSGCODES_ADMINMESSAGE)
        showNotice(ServerNotice::read(message), m_session.host);
}
