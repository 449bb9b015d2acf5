/*
 * Builds the addresses of the news pages from a query, fetches the news table, and opens pages
 * through the host. A query starts from the user's data and may be narrowed to one instrument. The
 * fetch hands over the raw answer, which processNewsResponse turns into items.
 */
#include "bl/trading/news/News.h"

#include "bl/trading/instruments/Scrip.h"
#include "bl/user/User.h"
#include "common/AppHost.h"
#include "common/Delimiters.h"
#include "common/Settings.h"
#include "communication/HttpHandler.h"

#include <QUrl>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr int latestRecords = 20;
constexpr int scripRecords = 5;

// Escapes characters such as & and =, so that a value cannot end its own pair. The result is plain
// ASCII, so Latin-1 loses nothing.
QString encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

/// The pairs that both pages take first.
QString commonPairs(const NewsQuery& query)
{
    QStringList exchanges;
    for (const int id : query.exchanges)
        exchanges.append(QString::number(id));
    // One call fills all the places in a single pass. With chained calls, the %20 of an encoded
    // blank could itself be taken for a place to fill.
    return u"MemberId=3&GroupId=%1&ClientId=%2&Token=%3&ISIN=%4&MA=%5"_s.arg(
        encoded(query.groupId), encoded(query.userId), encoded(query.sessionId), encoded(query.isin),
        exchanges.join(u','));
}

} // namespace

NewsQuery NewsQuery::latest(const User& user)
{
    NewsQuery query;
    query.page = C_S_NEWS_HISTORY_URL;
    query.userId = user.sUserId;
    query.groupId = user.sGroupId;
    query.exchanges = user.iExchangeAllowed;
    query.sessionId = user.sIISSessionId;
    query.records = latestRecords;
    return query;
}

NewsQuery NewsQuery::about(const Scrip& scrip, const User& user)
{
    NewsQuery query = latest(user);
    query.records = scripRecords;
    query.isin = scrip.getISIN();
    query.segment = QString::number(scrip.getMapMarketSegmentId());
    query.token = QString::number(scrip.getTokenNo());
    // An asset token of 0 leaves the text empty, so the request carries a blank AssTkn and not a
    // 0.
    if (scrip.getAssetTokenNo() != 0)
        query.assetToken = QString::number(scrip.getAssetTokenNo());
    return query;
}

QString NewsQuery::dataAddress() const
{
    // A page "a/News.aspx?x=1" gives "a/NewsData.aspx?": whatever follows the extension is
    // dropped. Without the extension no base is left and the address begins with "Data.aspx".
    const qsizetype extension = page.indexOf(".aspx"_L1);
    return u"%1Data.aspx?%2&Records=%3&MktSeg=%4&Tkn=%5&AssTkn=%6"_s.arg(
        extension < 0 ? QString() : page.first(extension), commonPairs(*this), QString::number(records),
        encoded(segment), encoded(token), encoded(assetToken));
}

QString NewsQuery::historyAddress() const
{
    // The instrument pairs are sent blank even for a query about one instrument; only its ISIN
    // goes along, within the common pairs.
    return page + (page.contains(u'?') ? u'&' : u'?') + commonPairs(*this) + "&MktSeg=&Tkn=&AssTkn="_L1;
}

void News::getNewsHistoryData(const NewsQuery& query, const SuccessCallback& onAnswer, const FailureCallback& onFailure)
{
    HttpHandler(query.dataAddress()).sendHTTPRequest({}, onAnswer, onFailure, u"GET");
}

QList<News> News::processNewsResponse(const QString& answer)
{
    // The heading row tells a table from any other answer, and is then skipped.
    if (!answer.startsWith("News Datetime"_L1))
        return {};
    QList<News> items;
    for (const QString& row : answer.split(C_S_TABLE_ROW_DELIMITER).sliced(1)) {
        const QStringList columns = row.split(C_S_TABLE_COL_DELIMITER);
        items.append({columns.value(0), columns.value(1), columns.value(2), columns.value(3)});
    }
    return items;
}

void News::openNewsHistory(AppHost& host, const NewsQuery& query)
{
    host.openAddress(query.historyAddress());
}

void News::openNewsDetail(AppHost& host, const QString& link)
{
    // The host would take a link without a scheme, such as "story.html", for the name of a server.
    const QString scheme = QUrl(link.trimmed()).scheme();
    if (scheme == "http"_L1 || scheme == "https"_L1)
        host.openAddress(link);
}
