#include "ui/login/AutoSettings.h"

#include "bl/user/Registration.h"
#include "bl/user/StoredSettings.h"
#include "common/Editions.h"
#include "common/MessageCodes.h"
#include "common/Settings.h"
#include "common/WireValues.h"
#include "ui/shell/ZunoCB.h"

using namespace Constants;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr int mostRetries = 3;
constexpr auto retryInterval = 2500ms;

bool isWorthRetrying(const QString& answer)
{
    return answer == QString::number(C_V_SERVER_NOT_FOUND) || answer == QString::number(C_V_HTTP_CONNECT_EXCEPTION);
}

/// A built-in edition restores no web-server address, so to it a filled store is as good as an empty one.
bool settingsAreRestored()
{
    return !Editions::isBuiltIn() && !StoredSettings::isEmpty();
}

/// Such an edition would take stored defaults for its broker's settings, and never ask for the real ones again.
bool downloadsOnlyIntoAnEmptyStore()
{
    return !Editions::isBuiltIn() && Editions::downloadsSettings(true) && !Editions::downloadsSettings(false);
}

} // namespace

AutoSettings::AutoSettings(ZunoCB& zuno)
    : m_zuno(zuno)
{
}

void AutoSettings::setBrokerSettings()
{
    if (m_zuno.bAutoSettingsDownloaded || !Editions::downloadsSettings(!settingsAreRestored()))
        return;
    m_zuno.displayIndicator(u"Initializing Application"_s);
    download();
}

void AutoSettings::stop()
{
    waitTimer.stop();
    m_request.cancel();
}

void AutoSettings::download()
{
    waitTimer.stop();
    const auto reply =
        m_request.start({this, &AutoSettings::successDownloadSettings}, {this, &AutoSettings::failDownloadSettings});
    Registration::downloadBrokerSetting(C_S_BROKER_URL, C_S_BROKER_CODE, ZUNO_VEVAZU_APP, reply.onSuccess,
                                        reply.onFailure);
}

void AutoSettings::successDownloadSettings(const QString& answer)
{
    if (isWorthRetrying(answer) && iBrokerSettingDownloadAttemps < mostRetries) {
        ++iBrokerSettingDownloadAttemps;
        waitTimer.once(retryInterval, [this] { download(); });
        return;
    }
    const QStringList fields = Registration::acceptedFields(answer);
    if (fields.isEmpty()
        || !Registration::processRegistrationResponse(m_zuno.session, fields, {&m_zuno, &ZunoCB::downloadLinks})) {
        giveUp();
        return;
    }
    m_zuno.bAutoSettingsDownloaded = true;
    m_zuno.closeIndicator();
    emit applied();
}

void AutoSettings::failDownloadSettings()
{
    Editions::applyTexts(Editions::Occasion::DownloadFailed);
    giveUp();
}

void AutoSettings::giveUp()
{
    setBrokerDefaultsettings();
    m_zuno.closeIndicator();
    emit gaveUp();
}

void AutoSettings::setBrokerDefaultsettings()
{
    // The built-in address must not displace the broker's own: the user's password would go to another server.
    if (m_zuno.bAutoSettingsDownloaded || settingsAreRestored())
        return;
    Editions::applyWebServerAddress();
    if (downloadsOnlyIntoAnEmptyStore()) {
        Registration::followWebServerAddress(m_zuno.session);
        m_zuno.downloadLinks();
    } else {
        Registration::saveRegistrationSetting(m_zuno.session, {&m_zuno, &ZunoCB::downloadLinks});
    }
}
