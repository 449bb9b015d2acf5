#include "communication/SocketHandler.h"

#include "common/bus/DataManager.h"
#include "communication/FrameWriter.h"
#include "communication/KeepAlive.h"

#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr auto connectTimeLimit = 10s;
/// The most that one turn of the event loop reads, a few milliseconds' work: a backlog must not hold up a tap.
constexpr qint64 bytesPerTurn = 64 * 1024;
/// A trading server that has gone without closing, or a route that has died, is a lost socket within a minute.
constexpr KeepAlive::Times keepAlive{.idle = 30s, .interval = 10s, .probes = 3, .unacknowledged = 60s};

} // namespace

SocketHandler::SocketHandler(QString host, int port, Callback<> onConnect, FailureCallback onError)
    : sIPAddress(std::move(host))
    , iPort(port)
    , m_onConnect(std::move(onConnect))
    , m_onError(std::move(onError))
{
    oSocket.setReadBufferSize(bytesPerTurn);
    QObject::connect(&oSocket, &QTcpSocket::connected, this, &SocketHandler::onConnected);
    QObject::connect(&oSocket, &QTcpSocket::errorOccurred, this, &SocketHandler::onSocketError);
    QObject::connect(&oSocket, &QTcpSocket::disconnected, this, &SocketHandler::onEnded);
    QObject::connect(&oSocket, &QTcpSocket::readyRead, this, &SocketHandler::readResponse);
}

SocketHandler::~SocketHandler()
{
    shutDown();
}

void SocketHandler::connect()
{
    m_connectLimit.once(connectTimeLimit, [this] { fail(); });
    // Queued, because `connectToHost` reports some failures before it returns.
    const auto start = [this] {
        if (!m_connectLimit.isActive())
            return;
        if (std::in_range<quint16>(iPort))
            oSocket.connectToHost(sIPAddress, quint16(iPort));
        else
            fail();
    };
    QMetaObject::invokeMethod(this, start, Qt::QueuedConnection);
}

void SocketHandler::close()
{
    m_onError = {};
    shutDown();
}

bool SocketHandler::sendRequest(const QByteArray& request)
{
    if (!bConnected || request.isEmpty() || oSocket.write(request) != request.size())
        return false;
    oSocket.flush();
    // A write that fails ends the connection at once.
    return bConnected;
}

void SocketHandler::setLoginDetails(bool loggedIn, const QString& key)
{
    bLoggedIn = loggedIn;
    sNewEncryptKey = key;
}

QByteArray SocketHandler::doCompressionEncryption(const QString& message) const
{
    return FrameWriter::write(message, sIPAddress, keys()).value_or(QByteArray());
}

void SocketHandler::onConnected()
{
    m_connectLimit.stop();
    // An order must not wait for the acknowledgement of the request before it.
    oSocket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    oSocket.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    KeepAlive::setTimes(oSocket.socketDescriptor(), keepAlive);
    bConnected = true;
    m_onConnect();
}

void SocketHandler::onSocketError(QAbstractSocket::SocketError error)
{
    // Qt reports a close by the server as an error first.
    if (error == QAbstractSocket::RemoteHostClosedError && bConnected)
        onEnded();
    else
        fail();
}

void SocketHandler::onEnded()
{
    shutDown();
    if (std::exchange(bLoggedIn, false))
        emit lost();
}

void SocketHandler::fail()
{
    onEnded();
    m_onError();
}

void SocketHandler::shutDown()
{
    m_connectLimit.stop();
    oSocket.disconnect(this);
    if (std::exchange(bConnected, false))
        oSocket.disconnectFromHost();
    else
        oSocket.abort();
}

void SocketHandler::readResponse()
{
    m_reader.append(oSocket.readAll());
    ChannelKeys current = keys();
    bool undelivered = false;
    while (bConnected) {
        auto messages = m_reader.next(current);
        if (!messages)
            break;
        for (QString& message : *messages)
            DataManager::addResponse(std::move(message));
        undelivered = bLoggedIn;
        if (!bLoggedIn) {
            // This may be the login answer, which changes the marker and key of the very next frame.
            DataManager::handleResponse();
            current = keys();
        }
    }
    if (undelivered)
        DataManager::handleResponse();
}
