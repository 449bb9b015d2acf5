#pragma once

#include "common/Callback.h"
#include "common/Clock.h"
#include "communication/ConnectHandler.h"
#include "communication/FrameReader.h"

#include <QTcpSocket>

/// One TCP connection to a trading server; reconnecting takes a new object. Its callbacks and the bus's listeners
/// may close it, so it must leave by `deleteLater`.
class SocketHandler final : public QObject, public ConnectHandler {
    Q_OBJECT

public:
    /// `onError` hears of a failed or broken connection, but not of a close by the server.
    SocketHandler(QString host, int port, Callback<> onConnect, FailureCallback onError = {});
    ~SocketHandler() override;

    /// The outcome always arrives later, from the event loop.
    void connect() override;
    bool isConnected() const override { return bConnected; }
    /// Also gives up a pending connect. Nothing is delivered or reported afterwards.
    void close() override;
    bool sendRequest(const QByteArray& request) override;
    void setLoginDetails(bool loggedIn, const QString& key) override;
    QByteArray doCompressionEncryption(const QString& message) const override;

signals:
    /// The connection ended while it was logged in, and not by `close`.
    void lost();

private:
    void onConnected();
    void onSocketError(QAbstractSocket::SocketError error);
    void onEnded();
    void fail();
    void shutDown();
    void readResponse();
    ChannelKeys keys() const { return ChannelKeys::current(bLoggedIn, sNewEncryptKey); }

    QTcpSocket oSocket;
    QString sIPAddress;
    int iPort;
    bool bConnected = false;
    bool bLoggedIn = false;
    QString sNewEncryptKey;

    Callback<> m_onConnect;
    FailureCallback m_onError;
    Timer m_connectLimit;
    FrameReader m_reader;
};
