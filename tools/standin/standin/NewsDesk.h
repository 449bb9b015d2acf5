#pragma once

#include "standin/Market.h"
#include "standin/Server.h"

namespace standin {

/// Serves the news pages. Every share has some invented stories from the start, and its derivatives share them.
class NewsDesk final {
public:
    enum class Urgency { Normal, Hot };

    NewsDesk(Server& server, const Market& market);
    Q_DISABLE_COPY_MOVE(NewsDesk)

    /// Adds a story, and tells of it on every broadcast socket that is logged in.
    void publish(const Instrument& share, const QString& headline, Urgency urgency = Urgency::Normal);
    /// Publishes an invented story, about each share in turn.
    void publishNext();

private:
    struct Story {
        const Instrument* share = nullptr;
        QString headline;
        QDateTime time;
    };

    Story inventStory() const;
    QString table(const Request& request) const;

    Server& m_server;
    QList<const Instrument*> m_shares;
    /// Oldest first.
    QList<Story> m_stories;
};

} // namespace standin
