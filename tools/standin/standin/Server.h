#pragma once

#include "standin/SocketLink.h"

#include <QDateTime>
#include <QHash>
#include <QTcpServer>

#include <array>
#include <functional>

namespace standin {

/// What a request is about: its message code, the page of a GET ("Charts.aspx", in any letter case), or `probe`.
using Topic = Word;
/// The topic of every HEAD request.
inline constexpr QLatin1StringView probe{"HEAD"};

using Handler = std::function<void(const Request&)>;

/// What a test wants done with a request in place of the desk's handling.
class Script {
public:
    Script(std::function<void(Handler)> install, Handler hold);

    void answer(const QString& text) const;
    /// Answers a web request with this HTTP status.
    void status(int status) const;
    /// Closes the connection without an answer.
    void drop() const;
    /// Keeps the request from its desk until `Server::release`.
    void withhold() const { run(m_hold); }
    void run(Handler handler) const { m_install(std::move(handler)); }

private:
    std::function<void(Handler)> m_install;
    Handler m_hold;
};

/// A time of day and its date, as a clock on a wall reads them.
using WallClock = std::function<QDateTime()>;

/// The broker's transport: a web server and two trading-server ports on 127.0.0.1. It records each request and hands
/// it to a test's script if there is one, else to the desk that serves its topic. It also keeps the broker's clock,
/// from which the desks take every time that they send, so that a test can set the broker's day apart from the
/// device's.
class Server : public QObject {
public:
    /// By default the broker's clock is the local time of its machine, in the zone that `TZ` names.
    explicit Server(WallClock clock = [] { return QDateTime::currentDateTime(); });
    ~Server() override;

    Wire wire;

    /// The broker's time of day.
    QDateTime now() const { return m_clock(); }
    void setClock(WallClock clock) { m_clock = std::move(clock); }

    /// Listens on the ports it had before; the first time on free ones, or on `webPort` and the two after it.
    bool start(quint16 webPort = 0);
    /// Stops listening and cuts every connection.
    void stop();
    /// New connections to this port are refused until `start`; open ones stay.
    void refuse(Channel channel);

    quint16 port(Channel channel) const { return m_ports[std::size_t(channel)].number; }
    /// The address of a page: `url("Charts.aspx")`.
    QString url(const QString& page = {}) const;
    QString webServerUrl() const { return url("AJAX/AJAXDataFetcherZuno.aspx"); }
    QString settingsUrl() const { return url("BrokerSettings.aspx"); }

    /// Names a topic's desk. Without one, a POST gets an empty answer, a GET 404 and a socket request nothing.
    void serve(const Topic& topic, Handler handler);
    /// Sees each request as it arrives, before any script, and notes what it needs to know of it then.
    std::function<void(Request&)> note;
    /// Sees each request on its way to a desk, and keeps it from there by returning false.
    std::function<bool(const Request&)> admit;

    /// The open sockets of one port, oldest first.
    QList<SocketLink*> sockets(Channel channel) const;
    /// Sends a message on every open socket of one port.
    void push(const QString& message, Channel channel = Channel::Interactive) const;
    void closeSockets(Channel channel) const;

    /// Scripts one request; several such scripts are used in turn. `broker.next(121).answer("1")`
    Script next(const Topic& topic);
    /// Scripts all further requests, until `restore`.
    Script every(const Topic& topic);
    void restore(const Topic& topic);
    /// Hands the withheld requests to their desks, oldest first.
    void release();
    /// Serves a request as if no script had taken it.
    void handToDesk(const Request& request);

    /// Everything received but the probes, oldest first.
    QList<Request> requests() const;
    QList<Request> requests(const Topic& topic) const;
    qsizetype count(const Topic& topic) const { return requests(topic).size(); }
    /// The newest request of a topic, or an empty one.
    Request last(const Topic& topic) const;
    void forgetRequests() { m_requests.clear(); }
    /// How many socket requests had a wrong wrapper, marker, length or key.
    int malformedRequests() const { return m_malformed; }

private:
    struct Port {
        QTcpServer listener;
        quint16 number = 0;
    };

    struct Route {
        QList<Handler> next;
        Handler every;
        Handler desk;
    };

    Route& route(const Topic& topic) { return m_routes[topic.toLower()]; }
    Script script(std::function<void(Handler)> install);
    void accept(Channel channel);
    void receive(Request request);

    WallClock m_clock;
    std::array<Port, 3> m_ports;
    QHash<QString, Route> m_routes;
    QList<Request> m_requests;
    QList<Request> m_withheld;
    int m_malformed = 0;
};

} // namespace standin
