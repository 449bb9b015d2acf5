#pragma once

#include "standin/Framing.h"
#include "standin/Request.h"

#include <QObject>
#include <QRandomGenerator>

class QTcpSocket;

namespace standin {

/// How the broker speaks. A change applies at once, to open connections too.
struct Wire {
    /// When false, web answers are plain even if the request came in cipher.
    bool webCipher = true;
    FrameMode frameMode;
    /// When above 0, output leaves in pieces of 1 to so many bytes, one for each turn of the event loop.
    /// Otherwise whatever is sent within one turn leaves joined, in one write.
    int largestPiece = 0;
};

/// One accepted connection. It deletes itself when either side has closed it.
class Link : public QObject {
    Q_OBJECT

public:
    Link(QTcpSocket* socket, const Wire& wire, QObject* parent);
    ~Link() override;

    bool isOpen() const { return !m_closing; }
    /// Sends bytes as they are.
    void write(const QByteArray& bytes);
    /// Closes once everything written has left.
    void close();
    /// Closes at once.
    void abort();

signals:
    void received(const standin::Request& request);

protected:
    const Wire& wire() const { return m_wire; }
    /// Takes the whole requests off the front of `input`.
    virtual void read(QByteArray& input) = 0;

private:
    void scheduleWrite();
    void writePiece();

    QTcpSocket* m_socket;
    const Wire& m_wire;
    QByteArray m_input;
    QByteArray m_output;
    QRandomGenerator m_cuts;
    bool m_writeScheduled = false;
    bool m_closing = false;
};

} // namespace standin
