#include "bl/user/Registration.h"

#include "bl/user/Session.h"
#include "bl/user/SettingsAnswer.h"
#include "bl/user/StoredSettings.h"
#include "common/Delimiters.h"
#include "common/MessageCodes.h"
#include "common/Settings.h"
#include "common/WireValues.h"
#include "communication/Communicator.h"
#include "communication/WebCipher.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace Registration {

void downloadBrokerSetting(const QString& address, const QString& brokerCode, int applicationKind,
                           const SuccessCallback& onAnswer, const FailureCallback& onFailure)
{
    const QString code = IS_ENCRYPTION_ON ? AES::encryptString(brokerCode) : brokerCode;
    const QString query =
        u"?BrokerCode=%1&ver=%2&app=%3"_s.arg(code, QString::number(CodeVersion), QString::number(applicationKind));
    // The exchange outlives its channel.
    Communicator(address).sendQuery(query, onAnswer, onFailure);
}

QStringList acceptedFields(const QString& answer)
{
    const QStringList fields = answer.split(C_S_FIELD_DELIMITER);
    return fields.first() == QString::number(E_OK) ? fields : QStringList();
}

bool processRegistrationResponse(Session& session, const QStringList& fields, const Callback<>& downloadLinks)
{
    if (!SettingsAnswer::apply(fields))
        return false;
    saveRegistrationSetting(session, downloadLinks);
    return true;
}

void followWebServerAddress(Session& session)
{
    // An attempt's channel is closed or kept, never just dropped: its login answer could then reach a later attempt.
    if (!session.user)
        session.Comm.reset();
    else if (!session.isLoggedOn() && session.user->oUserInfo.sWebServer != C_S_WEBSERVER_URL)
        session.clear();
}

bool saveRegistrationSetting(Session& session, const Callback<>& downloadLinks)
{
    followWebServerAddress(session);
    if (!StoredSettings::save())
        return false;
    downloadLinks();
    return true;
}

} // namespace Registration
