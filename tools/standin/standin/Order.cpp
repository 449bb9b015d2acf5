/*
 * Turns orders and trades into tagged records for downloads and messages. The fields they share
 * come from identity(), to which state() adds an order's terms, quantities and status; the public
 * methods then add what their own use needs. takeTerms() goes the other way: it reads a request
 * into an order and keeps the request itself, so that state() can hand back tags for which the
 * order has no member.
 */
#include "standin/Order.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace standin {
namespace {

constexpr int immediateOrCancel = 4;
constexpr int fillOrKill = 6;
constexpr int fillAndKill = 8;

/// Counted on the wall clock.
qint64 secondsSince1980(const QDateTime& time)
{
    // Days and time of day are counted apart, so no time zone enters: one minute past midnight on
    // 2 January 1980 gives 86460.
    return QDate(1980, 1, 1).daysTo(time.date()) * 24 * 60 * 60 + QTime(0, 0).secsTo(time.time());
}

/// What every record and message says of its order.
Fields identity(const Order& order)
{
    return order.instrument->record().add({
        {28, order.gatewayNo},
        {18, order.exchangeNo.isEmpty() ? u"0"_s : order.exchangeNo},
        {10, order.clientNo},
        {11, order.side},
        {368, order.product},
        {254, secondsSince1980(order.time)},
        {60, order.request.value(order.request.has(404) ? 404 : 60)},
        {416, 0},
        {903, "Zuno"},
        {904, "Zuno"},
    });
}

Fields state(const Order& order, int status)
{
    Fields fields = identity(order).add({
        {72, order.type},
        {12, order.traded + order.pending},
        {250, order.pending},
        {253, order.traded},
        {13, order.disclosed},
        {14, order.price},
        {15, order.trigger},
        {20, status},
        {19, order.reason},
    });
    for (const int tag : {16, 21, 477, 481, 486, 57}) {
        if (order.request.has(tag))
            fields.add(tag, order.request.value(tag));
    }
    // The extra number stays after cancellation; gateway number 700001 gives "A700001".
    if (order.status == Order::AfterMarket || order.status == Order::AfterMarketCancelled)
        fields.add(383, u'A' + order.gatewayNo);
    return fields;
}

} // namespace

bool Order::isImmediate() const
{
    const qint64 validity = request.number(16);
    return validity == immediateOrCancel || validity == fillOrKill || validity == fillAndKill;
}

void Order::takeTerms(const Fields& terms)
{
    request = terms;
    type = int(terms.number(72));
    // The traded quantity is left alone: after 40 have traded, a modification to 50 makes the
    // order's total 90. This must be set before the disclosed quantity, which it caps.
    pending = terms.number(12);
    disclosed = std::min(terms.number(13), pending);
    price = terms.number(14);
    trigger = terms.number(15);
    product = terms.value(368);
}

Fields Order::record() const
{
    // A download names the fill type; a response gives its code.
    const QStringList fillNames{{}, u"AON"_s, u"AT BEST"_s};
    // A code outside the list gives an empty name.
    return state(*this, status).add(480, fillNames.value(request.number(480)));
}

Fields Order::response(int responseType, int reportedStatus) const
{
    // The status comes from the caller, so a refused change can be reported while the order keeps
    // its own.
    return state(*this, reportedStatus).add(480, request.value(480)).add(23, responseType);
}

Fields Order::triggered() const
{
    return identity(*this).add(14, price);
}

Fields Trade::record() const
{
    return identity(order).add({
        {25, number},
        {12, quantity},
        {14, price},
        {101, quantity * price},
        {71, order.time.toString(u"yyyy-MM-dd HHmmss")},
    });
}

} // namespace standin
