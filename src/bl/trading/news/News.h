#pragma once

#include "common/Callback.h"

#include <QList>

class AppHost;
class Scrip;
class User;

/// Who asks the broker's news pages, and about what.
struct NewsQuery {
    /// The latest news of every exchange that the user may trade.
    static NewsQuery latest(const User& user);
    static NewsQuery about(const Scrip& scrip, const User& user);

    // Both carry the web server's session id: keep them out of logs.
    /// The request to the data page, which lies beside the history page.
    QString dataAddress() const;
    QString historyAddress() const;

    /// The news-history page.
    QString page;
    QString userId;
    QString groupId;
    QList<int> exchanges;
    QString sessionId;
    int records = 0;

    // Empty unless the query is about one instrument.
    QString isin;
    QString segment;
    QString token;
    QString assetToken;
};

/// One news item, as the data page wrote it.
struct News {
    static void getNewsHistoryData(const NewsQuery& query, const SuccessCallback& onAnswer,
                                   const FailureCallback& onFailure);
    /// No items for an answer that is not a news table.
    static QList<News> processNewsResponse(const QString& answer);

    static void openNewsHistory(AppHost& host, const NewsQuery& query);
    /// Does nothing for a link that is not an http or https address.
    static void openNewsDetail(AppHost& host, const QString& link);

    QString DateTime;
    QString Source;
    QString Headline;
    QString Link;

    bool operator==(const News&) const = default;
};
