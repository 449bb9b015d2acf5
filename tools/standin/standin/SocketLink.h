#pragma once

#include "standin/Link.h"

namespace standin {

/// A terminal's connection to the interactive or the broadcast server.
class SocketLink final : public Link {
    Q_OBJECT

public:
    SocketLink(Channel channel, QTcpSocket* socket, const Wire& wire, QObject* parent);

    Channel channel() const { return m_channel; }
    bool isLoggedIn() const { return !m_sessionKey.isEmpty(); }
    const QString& userId() const { return m_userId; }
    const QString& sessionKey() const { return m_sessionKey; }
    /// Changes to the after-login marker and to `sessionKey`. Send the login answer first.
    void logIn(const QString& userId, const QString& sessionKey);

    void send(const QString& message) { write(frame({message})); }
    /// One frame that holds all of `messages`, for `write`.
    QByteArray frame(const QStringList& messages) const;

signals:
    /// The terminal sent bytes that a trading server would not accept.
    void malformed();

private:
    void read(QByteArray& input) override;

    Channel m_channel;
    QString m_userId;
    QString m_sessionKey;
};

} // namespace standin
