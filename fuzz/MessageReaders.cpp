/*
 * Reads one input as message lists and as news, then writes it into a news address. The readers
 * are checked by counting separators, the address by parsing it again with Qt.
 */
#include "Fuzz.h"
#include "bl/trading/news/Messages.h"
#include "bl/trading/news/News.h"

#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

void readMessages(const QString& text)
{
    // What follows the last bar is no message: "a|b" gives one row, and a text without a bar none.
    for (const auto read : {Messages::orderRows, Messages::brokerRows, Messages::exchangeRows})
        require(read(text).size() == text.count(u'|'), "every bar closes one message");
    for (const QStringList& row : Messages::orderRows(text))
        require(!row.isEmpty() && row.size() <= 5, "an order message is a description and up to four texts");
}

void readNews(const QString& text)
{
    for (const News& item : News::processNewsResponse(text)) {
        for (const QString& column : {item.DateTime, item.Source, item.Headline, item.Link})
            require(!column.contains("|~|"_L1) && !column.contains("|^|"_L1), "no column runs into the next");
    }
}

// The session id and the ISIN come from servers.
void writeAddresses(const QString& text)
{
    NewsQuery query;
    query.page = u"http://127.0.0.1/News.aspx"_s;
    query.sessionId = query.isin = text;
    // An unescaped '&' in the text would add a pair, and a '#' would cut off those after it.
    require(QUrlQuery(QUrl(query.dataAddress())).queryItems().size() == 10, "a value neither adds nor hides a pair");
}

} // namespace

void fuzz(QByteArrayView input)
{
    const QString text = QString::fromUtf8(input);
    readMessages(text);
    readNews(text);
    writeAddresses(text);
}
