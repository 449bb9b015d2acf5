#include "standin/LoginAnswer.h"

#include "standin/Deployment.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace standin {
namespace {

constexpr int lastFixedRow = 12;
constexpr QLatin1StringView equityProducts{"MARGIN$DELIVERY$MARGINPLUS"};
constexpr QLatin1StringView derivativeProducts{"INTRADAY$CARRYFORWARD$MARGINPLUS"};

/// One entry for each of the account's segments, leaving out the empty ones.
QString perSegment(const Account& account, QChar separator, const std::function<QString(int)>& entry)
{
    QStringList entries;
    for (const int segment : account.segments)
        entries << entry(segment);
    entries.removeAll(QString());
    return entries.join(separator);
}

QString mappedIds(const Account& account)
{
    return perSegment(account, u'|', [](int segment) { return QString::number(mappedId(segment)); });
}

QString products(int segment)
{
    static const QHash<int, QLatin1StringView> offered{
        {NseCash, equityProducts}, {BseCash, equityProducts}, {NseOts, "OFS"_L1},
        {Dfm, "DELIVERY"_L1},      {Adx, "DELIVERY"_L1},      {Dgcx, "INTRADAY$CARRYFORWARD"_L1},
    };
    return QString::number(segment) + u':' + offered.value(segment, derivativeProducts);
}

QString brokerage(int segment)
{
    if (segment != Dfm && segment != Adx)
        return {};
    return u"%1$%2,%1 Equities,0.275,10,75,%1"_s.arg(segment == Dfm ? "DFM"_L1 : "ADX"_L1).arg(segment);
}

QString marketProtection(int segment)
{
    return u"%1=300"_s.arg(mappedId(segment));
}

void addCounted(QStringList& answer, const QStringList& records)
{
    answer << QString::number(records.size()) << records;
}

} // namespace

QString lastLogonTime(QDate today)
{
    return QLocale::c().toString(today.addDays(-1), u"dd MMM yyyy") + " 09:12:45"_L1;
}

LoginAnswer::LoginAnswer(const Server& server, const Market& market, const StatusDesk& status, const OrderDesk& orders)
    : m_server(server)
    , m_market(market)
    , m_status(status)
    , m_orders(orders)
{
}

QString LoginAnswer::text(const Account& account, int status, const QString& statusText) const
{
    const QDateTime now = m_server.now();
    QStringList answer{message(102,
                               {{70, status},
                                {19, statusText},
                                {4, account.sessionToken},
                                {300, memberId},
                                {397, account.userCode},
                                {326, lastLogonTime(now.date())},
                                {97, 30}},
                               now.time())};
    const Fields fixedRows = usualRows(account);
    for (int row = 1; row <= lastFixedRow; ++row)
        answer << rows.value(row, fixedRows.value(row));

    QStringList watchLists;
    for (const WatchList& list : account.watchLists)
        watchLists << list.record();
    addCounted(answer, watchLists);
    addCounted(answer, m_orders.orderRecords(account.userId));
    addCounted(answer, m_orders.tradeRecords(account.userId));

    const Fields tailRows = usualTail(account, now);
    for (int row = 0; row <= lastTailRow; ++row)
        answer << tail.value(row, tailRows.value(row));
    return answer.join("^^"_L1);
}

Fields LoginAnswer::usualRows(const Account& account) const
{
    return {
        {1, servers()},
        {2, account.name},
        {3, "GC1"},   // group code
        {4, "90001"}, // participant ids
        {5, "90001"},
        {6, 0}, // not a foreign participant
        {7, 1}, // streaming is allowed
        {8, mappedIds(account)},
        {10, "ON"}, // NSE orders are allowed
        {11, "10.0.0.2"},
        {12, "MARGIN"},
    };
}

Fields LoginAnswer::usualTail(const Account& account, const QDateTime& now) const
{
    return {
        {0, m_status.text()},
        {1, account.secondFactorStatus()},
        {int(OrderRouting), "Y"},
        {3, int(account.vendor)},
        {4, 1}, // an administrator's orders are not the client's to change
        {5, mappedIds(account)},
        {6, QString(equityProducts + u'|' + derivativeProducts)},
        {int(IndexMode), 0},
        {10, "90001"},
        {11, perSegment(account, u'|', products)},
        {12, "ON"}, // a stop-loss order may become a regular one
        {13, "OFF"},
        {14, 10},
        {15, 0},
        {16, "ON"},    // price alerts
        {17, "1"},     // news vendors
        {18, "1,2,3"}, // news categories
        {19, "WEBSESSION"},
        {20, "OFF"},
        {21, "OFF"},
        {22, "OFF"},
        {int(ServerTime), now.toString(u"yyyy@M@d@H@m@s@zzz")},
        {26, "9004"},
        {27, perSegment(account, u'#', brokerage)},
        {28, perSegment(account, u'#', marketProtection)},
        {29, int(account.warnsOfBans)},
        {int(IndexList), indexList(account)},
        {31, 8},    // most indices on show
        {32, 1000}, // ADX: least quantity that may be disclosed in part, then the most and the least percent
        {33, 50},
        {34, 10},
        {35, "Cancels this order when you log out."},
        {36, "9002"},
        {37, 10},
        {39, "See the order book for details."},
    };
}

QString LoginAnswer::servers() const
{
    return u"%1|PROFILE|TRANSACTION|MANAGER|FEED|CONFIG|%2|%2|%2|%2|%3|%4|QUEUE|GRAPHQUEUE|RMSQUEUE|PGQUEUE|"
           u"MANAGERQUEUE"
           "|0|0|%2|0|%5|%6"_s.arg(int(twoSockets))
               .arg(host)
               .arg(m_server.port(Channel::Interactive))
               .arg(m_server.port(Channel::Broadcast))
               .arg(int(sbs))
               .arg(sbs ? "BROADCAST"_L1 : ""_L1);
}

QString LoginAnswer::indexList(const Account& account) const
{
    QStringList entries;
    int previousSegment = 0;
    for (const Instrument& index : m_market.instruments()) {
        if (!index.isIndex() || !account.segments.contains(index.segment == NcdexSpot ? int(Ncdex) : index.segment))
            continue;
        const bool isDefault = std::exchange(previousSegment, index.segment) != index.segment;
        entries
            << u"%1,%2,%3,%3,%4"_s.arg(mappedId(index.segment)).arg(index.token).arg(index.symbol).arg(int(isDefault));
    }
    return entries.join(u'#');
}

} // namespace standin
