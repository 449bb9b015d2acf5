/*
 * Turns a terminal's bytes into requests and messages into frames, both with the session key that
 * `logIn` stores. The key is empty until then, which is also how a link knows that nobody is
 * logged in.
 */
#include "standin/SocketLink.h"

namespace standin {

SocketLink::SocketLink(Channel channel, QTcpSocket* socket, const Wire& wire, QObject* parent)
    : Link(socket, wire, parent)
    , m_channel(channel)
{
}

void SocketLink::logIn(const QString& userId, const QString& sessionKey)
{
    m_userId = userId;
    m_sessionKey = sessionKey;
}

QByteArray SocketLink::frame(const QStringList& messages) const
{
    return buildFrame(messages, wire().frameMode, m_sessionKey);
}

void SocketLink::read(QByteArray& input)
{
    // One read may bring several requests.
    while (const auto bytes = takeSocketRequest(input)) {
        // The key is looked up for each request, so a login handled during `received` already
        // counts for the next one.
        const auto text = readSocketRequest(*bytes, wire().frameMode, m_sessionKey);
        if (!text) {
            emit malformed();
            // A bad request is reported and dropped, and those behind it are still read.
            continue;
        }
        Request request;
        request.add(Fields::parse(*text));
        request.channel = m_channel;
        request.text = *text;
        request.socket = this;
        emit received(request);
    }
}

} // namespace standin
