/*
 * Works out positions and converts them from one product to another. No position is stored: all()
 * rebuilds them from the order desk's trades and then applies the recorded transfers, so a report
 * reflects the trades and conversions known at that moment. A conversion request goes through
 * convert(), which checks it against those rebuilt positions and, if it passes, records a
 * transfer. The same rebuilt list feeds the report rows.
 */
#include "standin/PositionDesk.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace standin {
namespace {

constexpr int positionReport = -21;
constexpr int conversionRequest = 250;
constexpr int conversionAcknowledgement = 251;
constexpr int conversionResponse = 252;

/// Adds the position if it is not there yet.
Position& positionIn(QList<Position>& positions, const Instrument* instrument, const QString& product)
{
    // The returned reference lasts until the next position is added, since the list may then move
    // its elements; use it before calling again.
    for (Position& position : positions) {
        if (position.instrument == instrument && position.product == product)
            return position;
    }
    return positions.emplaceBack(Position{instrument, product, {}, {}});
}

} // namespace

qint64 Position::bookedProfit() const
{
    // Counts the quantity that was both bought and sold: 10 bought at 100 and 4 sold at 110 book 4
    // * 10 = 40.
    return std::min(bought.quantity, sold.quantity) * (sold.averagePrice() - bought.averagePrice());
}

qint64 Position::openProfit() const
{
    // The total result less the booked part. In that example 6 remain with a net value of 560; at
    // a last price of 105 that is 630 - 560 - 40 = 30, or 5 on each of the 6.
    return net().quantity * instrument->quote.last - net().value - bookedProfit();
}

QString amountText(double amount)
{
    return QString::number(amount, 'f', 2);
}

PositionDesk::PositionDesk(Server& server, const Market& market, const Accounts& accounts, const OrderDesk& orders)
    : m_server(server)
    , m_market(market)
    , m_accounts(accounts)
    , m_orders(orders)
{
    server.serve(positionReport, [this](const Request& request) {
        QString answer;
        for (const Position& position : all(m_accounts.sender(request))) {
            if (position.product == request.value(368))
                answer += row(position) + u'|';
        }
        request.answer(answer);
    });
    server.serve(conversionRequest, [this](const Request& request) { receiveConversion(request); });
}

QList<Position> PositionDesk::all(const QString& client) const
{
    QList<Position> positions;
    for (const Trade& trade : m_orders.trades()) {
        const Order& order = trade.order;
        if (order.client != client)
            continue;
        positionIn(positions, order.instrument, order.product).leg(order.side) +=
            {trade.quantity, trade.quantity * trade.price};
    }
    // A transfer takes quantity and value from one product and adds the same to the other, so the
    // client's totals do not change. Trades have to be summed first, as transfers move what they
    // built up.
    for (const auto& [owner, instrument, from, to, side, moved] : m_transfers) {
        if (owner != client)
            continue;
        positionIn(positions, instrument, from).leg(side) += {-moved.quantity, -moved.value};
        positionIn(positions, instrument, to).leg(side) += moved;
    }
    // Drops what a full conversion has emptied. A position bought and sold in equal amounts stays,
    // as its legs are not zero.
    positions.removeIf([](const Position& each) { return each.bought.quantity == 0 && each.sold.quantity == 0; });
    return positions;
}

QString PositionDesk::row(const Position& position) const
{
    const Instrument& listed = *position.instrument;
    const Fields terms = listed.record();
    QStringList columns{
        exchangeName(listed.segment), listed.kind, terms.value(7), listed.symbol, terms.value(32), terms.value(1)};
    // Net, sold and bought must keep this order, since columns are told apart by place alone.
    // Values pass through amount(), while the average price is written as it is.
    for (const Position::Leg& leg : {position.net(), position.sold, position.bought})
        columns << Word(leg.quantity) << amountText(position.amount(leg.value)) << Word(leg.averagePrice());
    columns << terms.value(33) << terms.value(34) << terms.value(35) << terms.value(399) << position.product
            << terms.value(47) << QStringList(4, u"0"_s) << terms.value(48);
    if (extendedRows) {
        columns << listed.priceText(listed.quote.last) << amountText(position.amount(position.openProfit()))
                << amountText(position.amount(position.bookedProfit()));
    }
    return columns.join(u'$');
}

void PositionDesk::receiveConversion(const Request& request)
{
    const QString refusal = convert(request);
    // The web answer tells success from refusal but carries no reason.
    if (request.channel == Channel::Web) {
        request.answer(refusal.isEmpty() ? u"0"_s : u"1"_s);
        return;
    }
    const QTime sent = m_server.now().time();
    // The acknowledgement has an empty error even when the conversion was refused; the refusal
    // text follows in the response.
    request.answer(message(conversionAcknowledgement, {{10, request.value(10)}, {19, ""}}, sent));
    request.answer(message(conversionResponse, {{10, request.value(10)}, {19, refusal}}, sent));
}

QString PositionDesk::convert(const Request& request)
{
    // The request names the product to convert to; only for PTST, which goes to delivery, the one to convert from.
    const QString named = request.value(368);
    // "PT" moves from PT to D, "D" from M to D, and another name such as "M" from D to that
    // product.
    Transfer transfer{
        .client = m_accounts.sender(request),
        .instrument = m_market.find(request.number(1), request.number(7)),
        .from = named == u"PT"  ? named
                : named == u"D" ? u"M"_s
                                : u"D"_s,
        .to = named == u"PT" ? u"D"_s : named,
        .side = int(request.number(11)),
        .moved = {},
    };
    QList<Position> positions = all(transfer.client);
    // A missing position is added empty to this local list, so its quantity of 0 fails the check
    // below. An instrument that was not found ends the same way, because no held position has a
    // null one.
    const Position::Leg held = positionIn(positions, transfer.instrument, transfer.from).leg(transfer.side);
    const qint64 quantity = request.number(12);
    if (quantity <= 0 || quantity > held.quantity)
        return u"No such position to convert"_s;
    // Moving at the average price leaves the average of the rest unchanged: 4 out of 10 worth 1000
    // take 400 along, and 6 worth 600 remain.
    transfer.moved = {quantity, quantity * held.averagePrice()};
    m_transfers.append(transfer);
    return {};
}

} // namespace standin
