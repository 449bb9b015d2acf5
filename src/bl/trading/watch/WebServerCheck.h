#pragma once

#include "common/Clock.h"
#include "common/bus/LatestRequest.h"

#include <QObject>

class Session;

/// Finds out whether the web server, and the session on it, still answer. A check ends in at most one of the signals.
class WebServerCheck : public QObject {
    Q_OBJECT

public:
    explicit WebServerCheck(Session& session);

    /// Starts a check in place of any other. Once a request has failed, the retries leave two seconds apart.
    void onActivateCallToWebSite(int retries);
    void cancel();

signals:
    void answered(bool afterFailure);
    /// The last retry failed or was not answered in its two seconds.
    void unreachable();
    void noNetwork();
    void serverFailed();
    void sessionExpired();

private:
    void send();
    void successOnActivateWebsiteHttpCall(const QString& answer);
    void failBack();
    void onActivationWebsiteResponseTimerEnd();
    void giveUp();

    Session& m_session;
    LatestRequest m_check;
    /// Shared by the requests of one check, so that a slow answer still counts.
    LatestRequest::Callbacks m_callbacks;
    Timer tHTTPcallTimer;
    int m_retriesLeft = 0;
};
