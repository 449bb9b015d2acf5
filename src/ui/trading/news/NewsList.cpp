/*
 * Asks for the news of a query and lists the items. Success and failure both end in showItems(), a
 * failure as an empty list, so old rows never outlast a finished request. The query and the items
 * are kept, because More and a tap on a row need them later.
 */
#include "ui/trading/news/NewsList.h"

#include "ui/components/Button.h"
#include "ui/components/ReportBody.h"
#include "ui/shell/ZunoCB.h"
#include "ui/trading/news/MessageList.h"

#include <QBoxLayout>

using namespace Qt::StringLiterals;

NewsList::NewsList(QString noDataMessage)
    : sNoDataMessage(std::move(noDataMessage))
    , lstNewsMsg(new MessageList("lstNewsMsg"))
    , m_report(new ReportBody(lstNewsMsg))
    , btnMore(new Button(u"More"_s, Button::Kind::Link))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(m_report, 1);
    column->addWidget(btnMore, 0, Qt::AlignHCenter);
    btnMore->setObjectName("btnMore");
    btnMore->hide();

    // Reads m_query at the time of the click, so the history opens for the latest query.
    connect(btnMore, &Button::clicked, this, [this] { News::openNewsHistory(*ZunoCB::getInstance(), m_query); });
    connect(lstNewsMsg, &RowList::tapped, this,
            [this](int row) { News::openNewsDetail(*ZunoCB::getInstance(), aNewsData.value(row).Link); });
}

void NewsList::request(const NewsQuery& query)
{
    m_query = query;
    m_report->showBusy();
    const auto onAnswer = [this](const QString& answer) { showItems(News::processNewsResponse(answer)); };
    News::getNewsHistoryData(query, {this, onAnswer}, {this, [this] { showItems({}); }});
}

void NewsList::showItems(const QList<News>& items)
{
    // Each item gives one row in the same order, so a tapped row number is also the index into
    // this list.
    aNewsData = items;
    QList<QStringList> rows;
    for (const News& item : items) {
        QStringList heading{item.DateTime, item.Source};
        heading.removeAll(QString());
        rows.append({heading.join(MessageList::separator), item.Headline});
    }
    lstNewsMsg->setRows(rows);
    // A full page suggests that more exists: if 20 records were asked for, 20 items show the
    // button and 19 hide it.
    btnMore->setVisible(items.size() >= m_query.records);
    if (items.isEmpty())
        m_report->showMessage(sNoDataMessage);
    else
        m_report->showContent();
}
