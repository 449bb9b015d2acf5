#pragma once

#include "common/Callback.h"
#include "communication/ConnectHandler.h"
#include "communication/PostOutcome.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

class EventTarget;
class HttpHandler;

/// A trading server to connect to, and whom to tell how that went.
struct SocketTarget {
    QString host{};
    int port = 0;
    Callback<> onConnect{};
    /// Without one, a failure puts -103 on the bus.
    FailureCallback onError{};
};

/// The channels that a login wants.
struct ChannelPlan {
    /// `VAL_MODE_LITE` or `VAL_MODE_STREAMING`.
    int mode = 0;
    /// Whether quotes have a socket of their own.
    bool multiOC = false;
    /// Whether an interactive channel that exists is replaced.
    bool reinitiate = false;
    SocketTarget interactive{};
    SocketTarget broadcast{};
};

/// The single exit for one login's requests. When a channel cannot be used it answers the request itself, before the
/// send returns: "-102" to a success callback, or a pseudo message (-102, -103) on the bus.
class Communicator final : public QObject {
    Q_OBJECT

public:
    explicit Communicator(const QString& webServerUrl);
    /// Closes the sockets. Web answers still outstanding are delivered, unless `closeConnection` came first.
    ~Communicator() override;

    void initiateSocketCH(const ChannelPlan& plan);

    /// POSTs to the web server, in cipher while that is on.
    void sendHTTPRequest(const QString& request, const SuccessCallback& onSuccess = {},
                         const FailureCallback& onFailure = {});
    /// POSTs a request whose outcome decides what the user is told, in cipher while that is on. It never waits behind
    /// other requests: `onOutcome` is called once, with `NotSent` before this returns when there is no network or no
    /// connection for posts is free.
    void postRequest(const QString& request, const PostCallback& onOutcome, std::chrono::seconds timeLimit);
    /// GETs the web-server URL with `query` ("?...") appended as it is.
    void sendQuery(const QString& query, const SuccessCallback& onSuccess, const FailureCallback& onFailure = {});
    /// Whether the message was handed to a channel.
    bool sendInteractiveRequest(const QString& message);
    /// Uses the broadcast socket while that is connected, else the interactive channel.
    void sendBroadcastRequest(const QString& message);

    void setInteractiveLogin(bool loggedIn, const QString& key);
    void setBroadCastLogin(bool loggedIn, const QString& key);

    /// The web server, which is the interactive channel of Lite mode, always counts as connected.
    bool isInteractiveConnected() const;
    bool isBroadcastConnected() const;
    /// Gives up a broadcast socket that is still connecting, so that its requests stay on the interactive one.
    void abortBroadcastConnect();

    /// Closes the sockets. Their requests vanish silently until the next `initiateSocketCH`.
    void closeSocket();
    /// Closes every channel and discards the answers still outstanding. Requests already made still go out.
    void closeConnection();

    /// Starts watching the network afresh; `application` hears `NETWORK_AVAILABLE` and `NETWORK_NOT_AVAILABLE`.
    /// `address` is asked before each probe; by default the settings say what to probe.
    static void startHttpMonitor(EventTarget& application, std::function<QString()> address = {});
    /// The monitor also stops when its `application` is destroyed.
    static void stopHttpMonitor();
    /// The monitor's verdict; false without a monitor and until its first report.
    static bool getHttpConnectivity();
    /// While the monitor finds no network, and has only a broker's address to go by, lets an answer from `address`
    /// convince it too. Calls `then` whatever the outcome; at once if there is nothing to find out.
    static void lookForNetworkAt(const QString& address, const Callback<>& then);

signals:
    /// A logged-in socket, interactive or broadcast, was closed by the server or broke. Never follows our own close.
    void socketLost();

private:
    std::shared_ptr<ConnectHandler> openSocket(SocketTarget target);
    bool isInteractiveHttp() const;

    QString sHTTPURL;
    std::shared_ptr<HttpHandler> oHTTP;
    /// In Lite mode this is `oHTTP`.
    std::shared_ptr<ConnectHandler> oInteractive;
    std::shared_ptr<ConnectHandler> oBroadCast;
    int iMode = 0;
    bool bMultiOC = false;
};
