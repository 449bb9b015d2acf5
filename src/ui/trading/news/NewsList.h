#pragma once

#include "bl/trading/news/News.h"

#include <QWidget>

class Button;
class MessageList;
class ReportBody;

/// The items that the news page gave for a query. A row opens its story in the browser; More, offered when the page
/// may hold further items, opens the news history.
class NewsList final : public QWidget {
    Q_OBJECT

public:
    explicit NewsList(QString noDataMessage);

    void request(const NewsQuery& query);

private:
    void showItems(const QList<News>& items);

    NewsQuery m_query;
    QList<News> aNewsData;
    QString sNoDataMessage;
    MessageList* lstNewsMsg;
    ReportBody* m_report;
    Button* btnMore;
};
