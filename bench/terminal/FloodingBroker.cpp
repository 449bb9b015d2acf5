// Usage: zuno-bench-broker FILE
// A stand-in broker that writes its deployment settings to FILE and prints "ready". For each line on its input it
// floods the terminal, and prints the clock's ticks as the flood starts and as it ends. It stops when its input does.

#include "Flood.h"
#include "standin/Broker.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>

#include <iostream>

using namespace standin;
using namespace Qt::StringLiterals;

namespace {

void fillDefaultList(Broker& broker)
{
    QList<const Instrument*>& list = broker.accounts[u"TRADER"_s].watchLists.first().instruments;
    for (const Instrument& listed : broker.market.instruments()) {
        if (list.size() < Flood::rows && !listed.isIndex() && !list.contains(&listed))
            list << &listed;
    }
}

/// The next message of every stream that the terminal has asked for, each in a frame of its own.
QByteArray makePass(const Broker& broker, const SocketLink& socket, int number)
{
    QByteArray frames;
    for (Instrument moved : broker.market.instruments()) {
        moved.quote.last += (number % 41 - 20) * moved.tick;
        moved.quote.volume = Flood::leastVolume + number;
        moved.quote.time = broker.now();
        const Instrument& listed = *broker.market.find(moved.segment, moved.token);
        for (const FeedDesk::Feed feed : {FeedDesk::Quotes, FeedDesk::Depth, FeedDesk::IndexValues}) {
            if (broker.feeds.isStreaming(feed, listed))
                frames += socket.frame({broker.feeds.update(feed, moved)});
        }
    }
    return frames;
}

/// Sends each pass when it is due, whether or not the terminal keeps up.
class Flooder {
public:
    explicit Flooder(const Broker& broker)
        : m_broker(broker)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.callOnTimeout([this] { sendDuePasses(); });
    }

    void start()
    {
        m_socket = m_broker.sockets(Channel::Broadcast).value(0);
        if (!m_socket)
            qFatal("No terminal is connected.");
        // Making a frame costs more than reading it, so the passes are made beforehand and then repeated.
        m_passes.clear();
        while (m_passes.size() < distinctPasses)
            m_passes << makePass(m_broker, *m_socket, int(m_passes.size()));
        m_sent = 0;
        m_start = printTime();
        m_timer.start(Flood::passInterval);
    }

private:
    static constexpr int distinctPasses = 82;

    static Flood::Clock::time_point printTime()
    {
        const auto now = Flood::Clock::now();
        std::cout << now.time_since_epoch().count() << std::endl;
        return now;
    }

    void sendDuePasses()
    {
        if (!m_socket)
            qFatal("The terminal has left.");
        while (m_sent < Flood::passes && m_start + m_sent * Flood::passInterval <= Flood::Clock::now())
            m_socket->write(m_passes.at(m_sent++ % distinctPasses));
        if (m_sent == Flood::passes) {
            m_timer.stop();
            printTime();
        }
    }

    const Broker& m_broker;
    QPointer<SocketLink> m_socket;
    QByteArrayList m_passes;
    QTimer m_timer;
    Flood::Clock::time_point m_start;
    int m_sent = 0;
};

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    Broker broker;
    fillDefaultList(broker);
    QFile deployment(QCoreApplication::arguments().value(1));
    if (!broker.start() || !deployment.open(QIODevice::WriteOnly))
        return 1;
    deployment.write(broker.deployment().toUtf8());
    deployment.close();
    std::cout << "ready" << std::endl;

    Flooder flooder(broker);
    const QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&flooder] {
        if (std::string line; std::getline(std::cin, line))
            flooder.start();
        else
            QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}
