#pragma once

#include "standin/Market.h"
#include "standin/Server.h"

namespace standin {

/// Serves quotes, depth and index values: once to a web request, and to a socket at each change until it says stop.
class FeedDesk final : public QObject {
public:
    enum Feed { Quotes = 209, Depth = 128, IndexValues = 222 };

    FeedDesk(Server& server, const Market& market);

    /// Whether an open socket is getting this feed.
    bool isStreaming(Feed feed, const Instrument& instrument) const;
    /// What a feed would send now.
    QString update(Feed feed, const Instrument& instrument) const;

private:
    struct Subscription {
        QPointer<SocketLink> socket;
        Feed feed;
        const Instrument* instrument;

        bool operator==(const Subscription&) const = default;
    };

    void subscribe(const Request& request, Feed feed, QList<const Instrument*> instruments);
    void publish(const Instrument& instrument);

    const Server& m_server;
    QList<Subscription> m_subscriptions;
};

} // namespace standin
