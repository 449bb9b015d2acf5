/*
 * Takes connections on three ports and steers each request to a script or a desk. `accept` wraps a
 * socket in a link, whose messages reach `receive`; there the request is noted, recorded and given
 * to the next queued script, else to the standing one, else to `handToDesk`. Scripts and desks
 * share one route per lower-cased topic. Withheld requests wait in a list until `release` sends
 * them past the scripts to their desks.
 */
#include "standin/Server.h"

#include "standin/Deployment.h"
#include "standin/WebLink.h"

using namespace Qt::StringLiterals;

namespace standin {
namespace {

Topic topicOf(const Request& request)
{
    if (request.method == "HEAD"_L1)
        return probe;
    // The query is cut off before the path is split, because a query may hold slashes too:
    // "/a/Charts.aspx?x=b/c" gives "Charts.aspx".
    if (request.method == "GET"_L1)
        return request.target.section(u'?', 0, 0).section(u'/', -1);
    return request.code();
}

} // namespace

Script::Script(std::function<void(Handler)> install, Handler hold)
    : m_install(std::move(install))
    , m_hold(std::move(hold))
{
}

void Script::answer(const QString& text) const
{
    run([text](const Request& request) { request.answer(text); });
}

void Script::status(int status) const
{
    run([status](const Request& request) { request.answerRaw(status); });
}

void Script::drop() const
{
    run(&Request::drop);
}

Server::Server(WallClock clock)
    : m_clock(std::move(clock))
{
    for (const Channel channel : {Channel::Web, Channel::Interactive, Channel::Broadcast}) {
        connect(&m_ports[std::size_t(channel)].listener, &QTcpServer::newConnection, this,
                [this, channel] { accept(channel); });
    }
}

Server::~Server()
{
    // QObject deletes child objects only after this class's members are gone, so the links are cut
    // while the routes and records still exist.
    stop();
}

// Given 8000, the ports are 8000, 8001 and 8002. A number of 0 lets the system choose, and the
// choice is stored for the next start. Ports already listening are left alone, so this also
// reopens just a refused one.
bool Server::start(quint16 webPort)
{
    if (webPort != 0) {
        for (const Channel channel : {Channel::Web, Channel::Interactive, Channel::Broadcast})
            m_ports[std::size_t(channel)].number = webPort++;
    }
    for (Port& port : m_ports) {
        if (!port.listener.isListening() && !port.listener.listen(QHostAddress::LocalHost, port.number))
            return false;
        port.number = port.listener.serverPort();
    }
    return true;
}

void Server::stop()
{
    for (Port& port : m_ports)
        port.listener.close();
    for (Link* link : findChildren<Link*>(Qt::FindDirectChildrenOnly))
        link->abort();
}

void Server::refuse(Channel channel)
{
    m_ports[std::size_t(channel)].listener.close();
}

QString Server::url(const QString& page) const
{
    return u"http://%1:%2/%3"_s.arg(host, QString::number(port(Channel::Web)), page);
}

void Server::serve(const Topic& topic, Handler handler)
{
    route(topic).desk = std::move(handler);
}

QList<SocketLink*> Server::sockets(Channel channel) const
{
    auto links = findChildren<SocketLink*>(Qt::FindDirectChildrenOnly);
    // A closed link can remain a child for a while, so it is filtered out here.
    links.removeIf([channel](const SocketLink* link) { return link->channel() != channel || !link->isOpen(); });
    return links;
}

void Server::push(const QString& message, Channel channel) const
{
    for (SocketLink* link : sockets(channel))
        link->send(message);
}

void Server::closeSockets(Channel channel) const
{
    for (SocketLink* link : sockets(channel))
        link->close();
}

// Nothing is installed until a method of the returned Script is called.
Script Server::next(const Topic& topic)
{
    return script([this, topic](const Handler& handler) { route(topic).next << handler; });
}

Script Server::every(const Topic& topic)
{
    return script([this, topic](const Handler& handler) { route(topic).every = handler; });
}

// The desk stays, and requests already withheld still wait for `release`.
void Server::restore(const Topic& topic)
{
    route(topic).next.clear();
    route(topic).every = nullptr;
}

void Server::release()
{
    // The list is emptied first, so a request withheld during the loop joins a new list instead of
    // changing this one.
    for (const Request& request : std::exchange(m_withheld, {}))
        handToDesk(request);
}

QList<Request> Server::requests() const
{
    auto found = m_requests;
    found.removeIf([](const Request& request) { return topicOf(request) == probe; });
    return found;
}

QList<Request> Server::requests(const Topic& topic) const
{
    auto found = m_requests;
    found.removeIf([&](const Request& request) { return topicOf(request).compare(topic, Qt::CaseInsensitive) != 0; });
    return found;
}

Request Server::last(const Topic& topic) const
{
    const auto found = requests(topic);
    return found.isEmpty() ? Request() : found.last();
}

Script Server::script(std::function<void(Handler)> install)
{
    return {std::move(install), [this](const Request& request) { m_withheld << request; }};
}

void Server::accept(Channel channel)
{
    // One signal may stand for several waiting connections, hence the loop.
    while (QTcpSocket* socket = m_ports[std::size_t(channel)].listener.nextPendingConnection()) {
        if (channel == Channel::Web) {
            connect(new WebLink(socket, wire, this), &Link::received, this, &Server::receive);
        } else {
            const auto* link = new SocketLink(channel, socket, wire, this);
            connect(link, &Link::received, this, &Server::receive);
            connect(link, &SocketLink::malformed, this, [this] { ++m_malformed; });
        }
    }
}

void Server::receive(Request request)
{
    if (note)
        note(request);
    m_requests << request;
    Route& scripts = route(topicOf(request));
    // With A and B queued and C standing, requests go to A, B, C, C. The handler is taken out
    // before it runs, so it may itself change the topic's scripts.
    if (const Handler handler = scripts.next.isEmpty() ? scripts.every : scripts.next.takeFirst())
        handler(request);
    else
        handToDesk(request);
}

void Server::handToDesk(const Request& request)
{
    // A request turned away gets no answer from here; `admit` has to give any that is due.
    if (admit && !admit(request))
        return;
    if (const Handler desk = route(topicOf(request)).desk)
        desk(request);
    else
        request.answerRaw(request.method == "GET"_L1 ? 404 : 200);
}

} // namespace standin
