/*
 * Builds three message lists as text and answers requests -25, -30 and -29 with them. The
 * constructor does no more than register handlers; the object keeps no state, and the handlers
 * hold references to the server, the accounts and the order desk, which must stay alive as long as
 * requests are served. Order lines are made afresh from the book at each request, and notices are
 * dated back from the server's clock.
 */
#include "standin/MessageDesk.h"

using namespace Qt::StringLiterals;

namespace standin {

namespace {

constexpr std::array brokerNotices{
    "Welcome. This broker is a stand-in: its prices are invented and no order reaches a market.",
    "Intraday positions that are still open fifteen minutes before the close are squared off at the market price.",
    "Contract notes for the last trading day have been sent by e-mail.",
};

// A "~" stands for a bar.
constexpr std::array exchangeNotices{
    "Price bands are unchanged ~ no action is needed",
    "The normal market is open",
    "Members are reminded to report client margins by the end of the day",
};

QString timeText(const QDateTime& time)
{
    return time.toString(u"dd MMM yyyy hh:mm:ss"_s);
}

QString closedRecord(const QStringList& fields)
{
    // The bar closes a record instead of separating two, so records can be strung together as they
    // are. Nothing is escaped: a field must not contain "$" or "|".
    return fields.join(u'$') + u'|';
}

QString statusText(const Order& order)
{
    if (order.isOpen())
        return u"Pending"_s;
    if (order.status == Order::Executed)
        return u"Executed"_s;
    const bool cancelled = order.status == Order::Cancelled || order.status == Order::AfterMarketCancelled;
    return cancelled ? u"Cancelled"_s : u"Rejected"_s;
}

QString orderMessage(const Order& order)
{
    const Instrument& instrument = *order.instrument;
    const Fields record = instrument.record();
    QStringList fields;
    for (const int tag : {1, 43, 31, 32, 7, 33, 34, 35})
        fields << record.value(tag);
    // The quantity is the whole order's: 40 traded and 60 pending read as 100.
    const QString terms =
        u"%1 %2 at %3"_s.arg(order.side == Buy ? u"Buy"_s : u"Sell"_s, QString::number(order.pending + order.traded),
                             order.price == 0 ? u"market"_s : instrument.priceText(order.price));
    fields << timeText(order.time) << order.gatewayNo << terms << statusText(order);
    if (instrument.locator != 100)
        fields << QString::number(instrument.locator);
    return closedRecord(fields);
}

/// One notice for each of the hours before `now`.
QString hourly(const std::array<const char*, 3>& notices, qint64 hours, const QDateTime& now)
{
    QString answer;
    for (qint64 hour = 0; hour < hours; ++hour) {
        // The first notice is ten minutes old and each further one an hour older; from the fourth
        // hour on the three texts repeat.
        const QDateTime time = now.addSecs(-3600 * hour - 600);
        answer += closedRecord({timeText(time), QLatin1StringView(notices[std::size_t(hour) % notices.size()])});
    }
    return answer;
}

} // namespace

MessageDesk::MessageDesk(Server& server, const Accounts& accounts, const OrderDesk& orders)
{
    server.serve(-25, [&accounts, &orders](const Request& request) {
        QString answer;
        for (const Order& order : orders.orders()) {
            // The book runs oldest first, so prepending puts the newest order on top.
            if (order.client == accounts.sender(request))
                answer.prepend(orderMessage(order));
        }
        request.answer(answer);
    });
    server.serve(-30, [&server](const Request& request) {
        request.answer(hourly(brokerNotices, brokerNotices.size(), server.now()));
    });
    server.serve(-29, [&server](const Request& request) {
        // An exchange id that maps to no segment gets zero hours and so an empty answer, as does a
        // negative "Hours".
        const bool listed = segmentOfMappedId(int(request.number(1))) != -1;
        request.answer(
            hourly(exchangeNotices, listed ? std::min<qint64>(request.number("Hours"), 99) : 0, server.now()));
    });
}

} // namespace standin
