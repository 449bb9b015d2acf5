#include "communication/HttpExchange.h"

#include "common/Clock.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <algorithm>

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

QNetworkAccessManager& manager()
{
    static QPointer<QNetworkAccessManager> instance;
    if (!instance)
        instance = new QNetworkAccessManager(QCoreApplication::instance());
    return *instance;
}

QNetworkReply* post(QNetworkRequest request, const QByteArray& bytes)
{
    // Qt sends this content type in any case, but warns unless it is named.
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded"_ba);
    request.setHeader(QNetworkRequest::ContentLengthHeader, bytes.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto* body = new OneWayBody(bytes);
    QNetworkReply* reply = manager().post(request, body);
    body->setParent(reply);
    return reply;
}

QNetworkReply* start(const Exchange& exchange)
{
    // Some addresses come from a server, and the manager would as gladly open a local file. An empty one fails.
    const QUrl url(exchange.url);
    QNetworkRequest request(url.scheme() == "http"_L1 || url.scheme() == "https"_L1 ? url : QUrl());
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (exchange.method == Method::Get)
        return manager().get(request);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return exchange.method == Method::Head ? manager().head(request) : post(request, exchange.body);
}

Outcome outcomeOf(QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 200)
        return {.status = status};
    if (reply.error() != QNetworkReply::NoError)
        return {};
    return {.status = status, .body = reply.readAll()};
}

} // namespace

void send(const Exchange& exchange, std::function<void(const Outcome&)> done)
{
    QNetworkReply* reply = start(exchange);
    auto limit = std::make_shared<Timer>();
    limit->once(exchange.timeLimit, [reply] {
        if (reply->isRunning())
            reply->abort();
    });
    auto finish = [reply, limit, done = std::move(done)] {
        limit->stop();
        reply->deleteLater();
        done(outcomeOf(*reply));
    };
    // Queued, because a reply also finishes while it is being destroyed, when nobody is left to tell.
    QObject::connect(reply, &QNetworkReply::finished, reply, std::move(finish),
                     Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

} // namespace Http
