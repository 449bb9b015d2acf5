#pragma once

#include "bl/trading/watch/WebServerCheck.h"
#include "bl/user/SocketLogin.h"

class WatchListLoader;

/// Keeps the market watch connected: asks again for quotes that do not come, and after a loss of the network or a
/// socket, or a stay in the background, checks the web server and logs the sockets in again.
class ConnectionKeeper : public QObject {
    Q_OBJECT

public:
    /// `dataReceived` is the application's count of quote messages.
    ConnectionKeeper(Session& session, WatchListLoader& watch, int& dataReceived);

    /// From now on a loss of the network or of a socket is acted on.
    void watchConnection();
    /// Ends the watching, and everything that is under way or pending.
    void stop();
    void socketDisconnect() { m_sockets.changeSocketToDisconnect(); }

    /// Arms the check that quotes do come.
    void activationStarted();
    /// The step of a later activation that leads to the reconnection.
    void checkWebServer();
    void downloadBooks();

    void quoteReceived();
    void resetQuoteCount() { m_dataReceived = 0; }
    /// Any message for the screen shows that an activation has done its work.
    void messageReceived() { bReconnectStarted = false; }

signals:
    /// For the user. Each makes the one before it untrue.
    void notice(const QString& text);
    void activationNeeded();
    void webServerAnswered();
    void socketsLoggedIn();
    // After these two the session cannot go on.
    void broken();
    void serverFailed();

private:
    enum class Network { Unwatched, Unknown, Up, Down };

    void reconnectTimer();
    void networkNotFound();
    void networkAvailable();
    void onSocketLost();
    void announceLoss();
    void announceReturn();
    void onWebServerAnswered(bool afterFailure);
    void onSocketsLoggedIn();
    void onSocketRefused();
    void onSocketUnreachable();

    Session& m_session;
    WatchListLoader& m_watch;
    int& m_dataReceived;
    WebServerCheck m_check;
    SocketLogin m_sockets;

    Network m_network = Network::Unwatched;
    /// The user has been told of a loss, and not yet of a return.
    bool m_lossAnnounced = false;
    /// Runs while the sockets of a reconnection are new.
    Timer m_probation;
    /// How many reconnections in a row have lost their sockets while they were new.
    int m_relapses = 0;
    Timer m_pause;
    Timer reConnectTimer;
    int iAttempts = 0;
    bool bReconnectStarted = false;
};
