#pragma once

#include <QByteArray>
#include <QString>

/// A channel that carries trading messages. Its answers go to the message bus.
class ConnectHandler {
public:
    virtual ~ConnectHandler() = default;

    virtual void connect() = 0;
    virtual bool isConnected() const = 0;
    virtual void close() = 0;
    /// False when nothing left: the channel is not connected, there are no bytes, or the write failed.
    virtual bool sendRequest(const QByteArray& request) = 0;
    virtual void setLoginDetails(bool loggedIn, const QString& key) = 0;
    /// The bytes that carry `message` on this channel; none when it cannot be carried.
    virtual QByteArray doCompressionEncryption(const QString& message) const = 0;
};
