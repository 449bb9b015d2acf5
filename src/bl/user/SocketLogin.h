#pragma once

#include "common/Clock.h"
#include "common/bus/DataManager.h"

#include <QObject>

class Session;

/// Opens the sockets of a Streaming session and logs in on them with the session token. Every run ends in one of
/// `loggedIn`, `refused`, `unreachable` and `broadcastUnreachable`, always later than the call that began it. After
/// the last three the sockets are closed, but the web session stands: ending it is for the listener to do.
class SocketLogin final : public QObject, public ResponseListener {
    Q_OBJECT

public:
    explicit SocketLogin(Session& session);

    /// The first login, in which the interactive socket stands in for a broadcast socket that cannot connect.
    void connectSocket();
    /// A later one. It replaces whatever sockets there are, and a run that is still under way.
    void reconnectSocket();
    /// Ends the run, if any, and in Streaming mode closes the sockets and marks them as not logged in.
    void changeSocketToDisconnect();

    void processMessage(const QString& message) override;

signals:
    /// The interactive socket is logged in, and the broadcast login is on its way.
    void awaitingBroadcast();
    void loggedIn();
    void refused();
    /// The interactive socket could not connect or broke, or a login went unanswered for 30 seconds.
    void unreachable();
    /// Only in a reconnection.
    void broadcastUnreachable();

private:
    using Outcome = void (SocketLogin::*)();

    void open(bool reconnecting);
    void sendSocketLoginRequest(bool broadcast);
    void processSocketLoginResponse(const QString& answer, bool broadcast);
    void startWaiting();
    void stopWaiting();
    void fail(Outcome outcome);

    Session& m_session;
    /// Active for as long as a run lasts.
    Timer m_patience;
};
