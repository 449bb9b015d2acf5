#pragma once

#include <QString>

class AppHost;

/// Receives the bus's messages of the codes it subscribed to, for no longer than it lives.
class ResponseListener {
public:
    ResponseListener();
    virtual ~ResponseListener();
    Q_DISABLE_COPY_MOVE(ResponseListener)

    virtual void processMessage(const QString& message) = 0;

private:
    friend class DataManager;
    /// Unlike an address, never used again by a later listener.
    const quint64 m_listenerId;
};

/// The message bus: queues what the channels receive and hands each message to the listeners of its code (tag 64), in
/// the order in which they subscribed. A listener may subscribe, unsubscribe, clear or drain while it is being called.
class DataManager {
public:
    DataManager() = delete;

    /// Who is told of an expired session and of server failures. May be null.
    static void setHost(AppHost* host);
    static AppHost* host();

    /// Subscribing twice is the same as once.
    static void subscribe(ResponseListener* listener, int code);
    static void unsubscribe(ResponseListener* listener, int code);
    static void unsubscribeAll(const ResponseListener* listener);

    static void addResponse(QString message);
    /// Queues a web answer and returns true, except for "404", "-101" and "-100", which go to the host.
    static bool addHTTPResponse(const QString& answer);
    /// Delivers everything that is queued.
    static void handleResponse();
    /// Drops every subscription and queued message, and ends the deliveries under way.
    static void Clear();

    /// Cuts off the next frame's wrapper: all from the first "HTTP/1.1" on, unless the text begins with it.
    static QString removeHTTPHeader(QString message);

private:
    static void dispatch(const QString& message);
};
