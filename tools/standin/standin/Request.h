#pragma once

#include "standin/Fields.h"

#include <QPointer>

#include <optional>

namespace standin {

class SocketLink;
class WebLink;

enum class Channel { Web, Interactive, Broadcast };

/// A request as it arrived, and the way back to its sender. It may be kept and answered later; an answer to a
/// sender that has gone is dropped. Its fields are the message's elements, or a GET's decoded query items.
struct Request : Fields {
    Channel channel = Channel::Web;
    /// "POST", "GET" or "HEAD"; empty on a socket.
    QString method;
    /// The path and query of a web request, as they were sent.
    QString target;
    /// The message, deciphered.
    QString text;
    /// Whether a POST came in cipher.
    bool enciphered = false;
    /// Null for a web request.
    QPointer<SocketLink> socket;
    /// Null for a socket request.
    QPointer<WebLink> web;

    /// What the broker made of the request's session when it arrived. A request that is kept and served later is
    /// served as it was then, whatever has become of that session since: a server checks the session as a request
    /// comes in, and a request that it has taken is not dropped because the client's session ends.
    struct Arrival {
        /// The user id that the request came under.
        QString sender;
        /// It came with the token of a session that had ended.
        bool isStale = false;
    };
    /// Nothing for a request made up by a test.
    std::optional<Arrival> arrival;

    int code() const { return int(number(64)); }

    /// Answers on the channel and in the form that the request came by. A web request takes only one answer.
    void answer(const QString& answer) const;
    /// Answers a web request with exactly this status and body.
    void answerRaw(int status, const QByteArray& body = {}) const;
    /// Closes the connection without an answer.
    void drop() const;
};

} // namespace standin
