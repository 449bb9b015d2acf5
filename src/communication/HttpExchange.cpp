#include "communication/HttpExchange.h"

#include "common/Clock.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <algorithm>
#include <deque>
#include <vector>

using namespace Qt::StringLiterals;

namespace Http {
namespace {

/// A request body that can be read only once. Given one that it can rewind, Qt silently repeats a POST whose
/// connection was closed without an answer, and that doubles an order.
class OneWayBody final : public QIODevice {
public:
    explicit OneWayBody(QByteArray bytes)
        : m_unread(std::move(bytes))
    {
        open(ReadOnly);
    }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_unread.size() + QIODevice::bytesAvailable(); }

private:
    qint64 readData(char* data, qint64 room) override
    {
        if (m_unread.isEmpty())
            return -1;
        const qint64 size = std::min<qint64>(room, m_unread.size());
        std::copy_n(m_unread.constData(), size, data);
        m_unread.remove(0, size);
        return size;
    }

    qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }

    QByteArray m_unread;
};

QNetworkReply* post(QNetworkAccessManager& manager, QNetworkRequest request, const QByteArray& bytes)
{
    // Qt sends this content type in any case, but warns unless it is named.
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded"_ba);
    request.setHeader(QNetworkRequest::ContentLengthHeader, bytes.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto* body = new OneWayBody(bytes);
    QNetworkReply* reply = manager.post(request, body);
    body->setParent(reply);
    return reply;
}

QNetworkReply* start(QNetworkAccessManager& manager, const Exchange& exchange)
{
    // Some addresses come from a server, and the manager would as gladly open a local file. An empty one fails.
    const QUrl url(exchange.url);
    QNetworkRequest request(url.scheme() == "http"_L1 || url.scheme() == "https"_L1 ? url : QUrl());
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (exchange.method == Method::Get)
        return manager.get(request);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return exchange.method == Method::Head ? manager.head(request) : post(manager, request, exchange.body);
}

/// Takes an answer's body as it arrives, and gives up on one that goes past the limit before more of it is buffered.
class BodyReader {
public:
    explicit BodyReader(QNetworkReply& reply)
        : m_reply(reply)
    {
        // Past this, Qt stops reading from the connection until the body is taken.
        reply.setReadBufferSize(readBufferSize);
    }

    void take()
    {
        // An aborted reply is closed, and reading it only makes Qt complain.
        if (m_overflowed || !m_reply.isOpen())
            return;
        if (m_reply.bytesAvailable() > answerLimit - m_body.size()) {
            m_overflowed = true;
            m_body.clear();
            m_reply.abort();
            return;
        }
        m_body.append(m_reply.readAll());
    }

    Outcome outcome()
    {
        take();
        if (m_overflowed)
            return {};
        const int status = m_reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QNetworkReply::NetworkError error = m_reply.error();
        if (status == 0) {
            return {.neverLeft =
                        error == QNetworkReply::ConnectionRefusedError || error == QNetworkReply::HostNotFoundError};
        }
        if (status != 200)
            return {.status = status};
        if (error != QNetworkReply::NoError)
            return {};
        return {.status = status, .body = std::move(m_body)};
    }

private:
    static constexpr qint64 readBufferSize = 256 * 1024;

    QNetworkReply& m_reply;
    QByteArray m_body;
    bool m_overflowed = false;
};

using Done = std::function<void(const Outcome&)>;

/// The network managers of one lane, each given no more exchanges than it has connections to a host, so that Qt never
/// queues one of them. Exchanges beyond that wait here, where their time has not started, if the lane lets them.
class Connections {
public:
    Connections(int connections, bool mayWait)
        : m_managers(std::size_t(connections / connectionsPerManager))
        , m_mayWait(mayWait)
    {
    }

    bool take(const Exchange& exchange, Done done)
    {
        renewIfGone();
        if (Manager* manager = free()) {
            launch(*manager, exchange, std::move(done));
            return true;
        }
        if (!m_mayWait)
            return false;
        m_waiting.push_back({exchange, std::move(done)});
        return true;
    }

private:
    struct Manager {
        QPointer<QNetworkAccessManager> qt;
        bool made = false;
        int busy = 0;
    };

    struct Waiting {
        Exchange exchange;
        Done done;
    };

    /// Managers die with the application, and take their exchanges with them. Those that wait go too, since they were
    /// meant for the same world.
    void renewIfGone()
    {
        if (std::ranges::none_of(m_managers, [](const Manager& each) { return each.made && !each.qt; }))
            return;
        for (Manager& manager : m_managers)
            manager = {};
        m_waiting.clear();
    }

    Manager* free()
    {
        for (Manager& manager : m_managers) {
            if (!manager.made) {
                manager.qt = new QNetworkAccessManager(QCoreApplication::instance());
                manager.made = true;
            }
            if (manager.qt && manager.busy < connectionsPerManager)
                return &manager;
        }
        return nullptr;
    }

    void launch(Manager& manager, const Exchange& exchange, Done done)
    {
        ++manager.busy;
        QNetworkReply* reply = start(*manager.qt, exchange);
        auto body = std::make_shared<BodyReader>(*reply);
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [body] { body->take(); });
        auto limit = std::make_shared<Timer>();
        limit->once(exchange.timeLimit, [reply] {
            if (reply->isRunning())
                reply->abort();
        });
        auto finish = [this, qt = manager.qt, reply, body, limit, done = std::move(done)] {
            limit->stop();
            reply->deleteLater();
            release(qt);
            done(body->outcome());
        };
        // Queued, because a reply also finishes while it is being destroyed, when nobody is left to tell.
        QObject::connect(reply, &QNetworkReply::finished, reply, std::move(finish),
                         Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }

    // The connection is free before the outcome is told, so that a request made on hearing it finds it free, and
    // those that waited go first.
    void release(const QPointer<QNetworkAccessManager>& qt)
    {
        const auto owner = std::ranges::find(m_managers, qt.get(), [](const Manager& each) { return each.qt.get(); });
        if (qt && owner != m_managers.end())
            --owner->busy;
        renewIfGone();
        while (!m_waiting.empty()) {
            Manager* manager = free();
            if (!manager)
                break;
            Waiting next = std::move(m_waiting.front());
            m_waiting.pop_front();
            launch(*manager, next.exchange, std::move(next.done));
        }
    }

    std::vector<Manager> m_managers;
    std::deque<Waiting> m_waiting;
    bool m_mayWait;
};

Connections& connectionsOf(Lane lane)
{
    static Connections lookups(lookupConnections, true);
    static Connections posts(postConnections, false);
    static Connections probes(probeConnections, true);
    switch (lane) {
    case Lane::Post:
        return posts;
    case Lane::Probe:
        return probes;
    case Lane::Lookup:
        break;
    }
    return lookups;
}

} // namespace

bool send(const Exchange& exchange, std::function<void(const Outcome&)> done)
{
    return connectionsOf(exchange.lane).take(exchange, std::move(done));
}

} // namespace Http
