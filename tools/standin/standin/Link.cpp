#include "standin/Link.h"

#include <QTcpSocket>
#include <QTimer>

#include <utility>

namespace standin {

Link::Link(QTcpSocket* socket, const Wire& wire, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_wire(wire)
{
    socket->setParent(this);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QTcpSocket::disconnected, this, &Link::abort);
    connect(socket, &QTcpSocket::readyRead, this, [this] { read(m_input += m_socket->readAll()); });
}

Link::~Link()
{
    m_socket->disconnect(this);
}

void Link::write(const QByteArray& bytes)
{
    if (m_closing)
        return;
    m_output += bytes;
    scheduleWrite();
}

void Link::close()
{
    m_closing = true;
    scheduleWrite();
}

void Link::abort()
{
    m_closing = true;
    m_output.clear();
    m_socket->disconnect(this);
    m_socket->abort();
    deleteLater();
}

void Link::scheduleWrite()
{
    if (!std::exchange(m_writeScheduled, true))
        QTimer::singleShot(0, this, &Link::writePiece);
}

void Link::writePiece()
{
    m_writeScheduled = false;
    if (!m_output.isEmpty()) {
        const qsizetype size = m_wire.largestPiece > 0 ? 1 + m_cuts.bounded(m_wire.largestPiece) : m_output.size();
        m_socket->write(m_output.left(size));
        m_output.remove(0, size);
        m_socket->flush();
    }
    if (!m_output.isEmpty())
        scheduleWrite();
    else if (m_closing)
        m_socket->disconnectFromHost();
}

} // namespace standin
