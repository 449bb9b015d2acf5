#pragma once

#include "common/Clock.h"
#include "common/bus/LatestRequest.h"

class ZunoCB;

/// Downloads the broker settings behind the login screen, in the editions that do so, and falls back on the built-in
/// ones.
class AutoSettings : public QObject {
    Q_OBJECT

public:
    explicit AutoSettings(ZunoCB& zuno);

    /// Starts the download, unless the edition has none or this run has had its settings.
    void setBrokerSettings();
    /// Puts the built-in web-server address in force, unless a better one is known. The settings are stored too, where
    /// that does not rule out a later download.
    void setBrokerDefaultsettings();
    void stop();

signals:
    void applied();
    /// There will be no new settings for now.
    void gaveUp();

private:
    void download();
    void successDownloadSettings(const QString& answer);
    void failDownloadSettings();
    void giveUp();

    ZunoCB& m_zuno;
    LatestRequest m_request;
    Timer waitTimer;
    int iBrokerSettingDownloadAttemps = 0;
};
