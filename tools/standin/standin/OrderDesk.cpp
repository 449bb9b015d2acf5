/*
 * Runs the day's order book from request to fill. receive() hands an entry to enter() and other
 * actions to change(); both acknowledge first and then report the outcome, and match() trades
 * against the instrument's last price. A price change runs match() again over that instrument's
 * orders. Messages pass through push(), which may drop, double or hold them before send() writes
 * to the client's sockets. Orders are appended to a deque, so references to them stay valid, and
 * numbers come from its size, so none may be removed during the day.
 */
#include "standin/OrderDesk.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace standin {
namespace {

constexpr int orderRequest = 121;
constexpr int orderResponse = 122;
constexpr int acknowledgement = 123;
constexpr int tradeMessage = 124;
constexpr int triggerMessage = 150;
constexpr int orderDownload = -23;
constexpr int tradeDownload = -24;

// What a request asks for, and what a response reports.
enum Action : int { Entry = 1, Modify = 2, Cancel = 3, EntryRefused = 4, ModifyRefused = 5, CancelRefused = 6 };

constexpr qint64 firstGatewayNo = 700001;
constexpr qint64 firstTradeNo = 5001;
constexpr int refusedByRiskSystem = 1300;

} // namespace

OrderDesk::OrderDesk(Server& server, Market& market, const Accounts& accounts)
    : m_server(server)
    , m_market(market)
    , m_accounts(accounts)
{
    server.serve(orderRequest, [this](const Request& request) {
        // A web request gets this fixed answer before it is looked at; a refusal shows only in the
        // messages on the client's interactive sockets.
        if (request.channel == Channel::Web)
            request.answer(u"0"_s);
        receive(request);
    });
    server.serve(orderDownload, [this](const Request& request) {
        request.answer(orderRecords(m_accounts.sender(request)).join(u"^^"));
    });
    server.serve(tradeDownload, [this](const Request& request) {
        request.answer(tradeRecords(m_accounts.sender(request)).join(u"^^"));
    });

    // Instruments are compared by address, so an order must point at the market's own object and
    // not at a copy.
    QObject::connect(&market, &Market::priceChanged, &server, [this](const Instrument& instrument) {
        for (Order& order : m_orders) {
            if (order.instrument == &instrument)
                match(order, false);
        }
    });
}

const Order& OrderDesk::order(const QString& gatewayNo) const
{
    const auto found = std::ranges::find(m_orders, gatewayNo, &Order::gatewayNo);
    if (found == m_orders.end())
        qFatal("The stand-in has no order %s.", qPrintable(gatewayNo));
    return *found;
}

QStringList OrderDesk::orderRecords(const QString& client) const
{
    QStringList records;
    for (const Order& order : m_orders) {
        if (order.client == client)
            records << order.record().joined();
    }
    return records;
}

QStringList OrderDesk::tradeRecords(const QString& client) const
{
    QStringList records;
    for (const Trade& trade : m_trades) {
        if (trade.order.client == client)
            records << trade.record().joined();
    }
    return records;
}

// Bypasses receive(), so there is no acknowledgement, and settings armed for the next request stay
// armed. Validity 1 is not an immediate one, so a limit order that is out of reach rests. The
// order may already have traded in full when its number is returned.
QString OrderDesk::place(const Instrument& instrument, Side side, qint64 quantity, qint64 price, const Word& product,
                         const QString& client)
{
    const int type = price == 0 ? Order::AtMarket : Order::Limit;
    Order& order =
        book(client, instrument, {{72, type}, {11, int(side)}, {12, quantity}, {14, price}, {16, 1}, {368, product}});
    accept(order);
    return order.gatewayNo;
}

void OrderDesk::fill(const QString& gatewayNo, qint64 quantity)
{
    // An unknown number or an order that is not pending is passed over. An order without a price
    // of its own, such as a stop still waiting for its trigger, trades at the last price.
    if (Order* order = find(gatewayNo); order && order->status == Order::Pending)
        trade(*order, std::min(quantity, order->pending), order->price ? order->price : order->instrument->quote.last);
}

void OrderDesk::rejectNextOrder(const Word& reason, Refuser refuser)
{
    m_nextRefusal = Refusal{reason, refuser};
}

void OrderDesk::holdMessages()
{
    // A hold that is already on keeps what it has gathered.
    if (!m_held)
        m_held.emplace();
}

void OrderDesk::deliverHeld(const QList<int>& codes)
{
    std::vector<Message> held = std::move(m_held).value_or(std::vector<Message>());
    // Moving the value out leaves the optional engaged, so this reset is what ends the hold.
    m_held.reset();
    // With codes {122, 123}, a 122 ranks 0, a 123 ranks 1 and the rest rank 2; the stable sort
    // keeps the order within a rank.
    const auto rank = [&codes](const Message& message) {
        const qsizetype place = codes.indexOf(message.code);
        return place < 0 ? codes.size() : place;
    };
    std::ranges::stable_sort(held, {}, rank);
    for (const Message& message : held)
        send(message);
}

void OrderDesk::newDay()
{
    // Numbers are counted from the sizes of these two lists, so they start again at 700001 and
    // 5001.
    m_orders.clear();
    m_trades.clear();
    m_held.reset();
}

void OrderDesk::receive(const Request& request)
{
    // One-time settings are taken out here, so they end with this request even if it is refused.
    // The hold has to start before the first message arises.
    const auto order = std::exchange(m_nextOrder, std::nullopt);
    if (order)
        holdMessages();

    auto refusal = std::exchange(m_nextRefusal, std::nullopt);
    // This applies to cancellations too, and replaces a refusal armed for this request, which is
    // used up all the same.
    if (request.number(12) <= 0)
        refusal = Refusal{u"Invalid quantity"_s, Refuser::Gateway};
    m_losing = std::exchange(m_losesNext, false);
    if (request.number(22) == Entry)
        enter(request, refusal);
    else
        change(request, refusal);
    m_losing = false;

    // This also ends a hold that was on before the request.
    if (order)
        deliverHeld(*order);
}

void OrderDesk::enter(const Request& request, const std::optional<Refusal>& refusal)
{
    const Instrument* instrument = m_market.find(request.number(1), request.number(7));
    if (!instrument || instrument->isIndex()) {
        acknowledge(request, {}, u"Unknown instrument"_s);
        return;
    }

    // A refused entry is booked as well: it takes a gateway number and appears in the downloads
    // with its reason. Without a refusal the acknowledgement still goes out before accept()
    // reports and matches.
    Order& order = book(m_accounts.sender(request), *instrument, request);
    const bool atGateway = refusal && refusal->refuser == Refuser::Gateway;
    acknowledge(request, order.gatewayNo, atGateway ? refusal->reason : QString());
    if (!refusal) {
        accept(order);
        return;
    }
    order.reason = refusal->reason;
    order.status = atGateway ? Order::GatewayReject : Order::ExchangeReject;
    if (!atGateway)
        push(order.client, orderResponse, order.response(EntryRefused, order.status));
}

Order& OrderDesk::book(const QString& client, const Instrument& instrument, const Fields& terms)
{
    Order order;
    order.client = client;
    order.instrument = &instrument;
    order.gatewayNo = QString::number(firstGatewayNo + std::ssize(m_orders));
    order.clientNo = terms.number(10);
    order.side = int(terms.number(11));
    order.time = m_server.now();
    order.takeTerms(terms);
    return m_orders.emplace_back(std::move(order));
}

void OrderDesk::accept(Order& order)
{
    // An after-market order gets no exchange number, and match() leaves it alone because it is not
    // Pending. Order 700001 would otherwise become "1100700001".
    if (order.product == u"AM" || order.product == u"AD")
        order.status = Order::AfterMarket;
    else
        order.exchangeNo = "1100"_L1 + order.gatewayNo;
    push(order.client, orderResponse, order.response(Entry, order.status));
    match(order, true);
}

void OrderDesk::change(const Request& request, std::optional<Refusal> refusal)
{
    Order* order = find(request.value(28));
    // Another client's order is treated as unknown, so the answer does not reveal that it exists.
    if (order && order->client != m_accounts.sender(request))
        order = nullptr;
    if (!order)
        refusal = Refusal{u"Unknown order"_s, Refuser::Gateway};
    else if (!refusal && !order->isOpen())
        refusal = Refusal{u"Order is not pending"_s, Refuser::Exchange};

    const bool atGateway = refusal && refusal->refuser == Refuser::Gateway;
    acknowledge(request, request.value(28), atGateway ? refusal->reason : QString());
    if (atGateway || !order)
        return;

    const bool isModify = request.number(22) == Modify;
    if (refusal) {
        // The reason goes into a copy, so the refused request leaves no trace in the booked order.
        Order refused = *order;
        refused.reason = refusal->reason;
        Fields response = refused.response(isModify ? ModifyRefused : CancelRefused, Order::ExchangeReject);
        if (refusal->refuser == Refuser::RiskSystem)
            response.add(456, refusedByRiskSystem);
        push(order->client, orderResponse, response);
    } else if (isModify) {
        order->takeTerms(request);
        order->time = m_server.now();
        push(order->client, orderResponse, order->response(Modify, order->status));
        // A modified order counts as newly arrived, so it trades at the market's price if its new
        // terms allow a fill.
        match(*order, true);
    } else {
        cancel(*order);
    }
}

void OrderDesk::cancel(Order& order)
{
    order.status = order.status == Order::AfterMarket ? Order::AfterMarketCancelled : Order::Cancelled;
    order.time = m_server.now();
    push(order.client, orderResponse, order.response(Cancel, order.status));
}

/// An order that rests trades at its own price, one that has just arrived or been triggered at the market's.
void OrderDesk::match(Order& order, bool onArrival)
{
    if (order.status != Order::Pending)
        return;

    const qint64 last = order.instrument->quote.last;
    if (order.isStop()) {
        // A buy stop waits while the last price is below its trigger, a sell stop while it is
        // above; equality triggers. Returning here also keeps an immediate order from lapsing
        // before its trigger.
        if (order.side == Buy ? last < order.trigger : last > order.trigger)
            return;
        // From here on it is an ordinary order, so the trigger message is sent once and the price
        // check below applies at once.
        order.type = order.price == 0 ? Order::AtMarket : Order::Limit;
        order.trigger = 0;
        push(order.client, triggerMessage, order.triggered());
        onArrival = true;
    }

    // With the last price at 98, a buy limit of 100 trades at 98 on arrival, but at 100 if it was
    // resting. The whole pending quantity fills, so the three immediate validities act alike.
    if (order.price == 0 || (order.side == Buy ? last <= order.price : last >= order.price))
        trade(order, order.pending, onArrival ? last : order.price);
    else if (order.isImmediate())
        cancel(order);
}

void OrderDesk::trade(Order& order, qint64 quantity, qint64 price)
{
    order.traded += quantity;
    order.pending -= quantity;
    order.disclosed = std::min(order.disclosed, order.pending);
    order.time = m_server.now();
    if (order.pending == 0)
        order.status = Order::Executed;
    // The trade stores a copy of the order, so quantities, time and status must be up to date
    // before this.
    m_trades.push_back({order, QString::number(firstTradeNo + std::ssize(m_trades)), quantity, price});
    push(order.client, tradeMessage, m_trades.back().record());
}

void OrderDesk::acknowledge(const Request& request, const QString& gatewayNo, const QString& error)
{
    push(m_accounts.sender(request), acknowledgement,
         {{10, request.value(10)}, {23, request.value(22)}, {19, error}, {28, gatewayNo}});
}

void OrderDesk::push(const QString& client, int code, const Fields& body)
{
    // Returning before the lookup below leaves a requested repeat armed for a message that is
    // really sent.
    if (m_losing)
        return;
    // The text is made now, so a held message keeps the time at which it arose. Removing the code
    // makes the doubling happen once.
    const Message sent{client, code, message(code, body, m_server.now().time())};
    for (int times = m_repeated.remove(code) ? 2 : 1; times > 0; --times) {
        if (m_held)
            m_held->push_back(sent);
        else
            send(sent);
    }
}

void OrderDesk::send(const Message& message) const
{
    // Sockets are looked up at sending time: a client with two gets the message on both, one with
    // none misses it.
    for (SocketLink* socket : m_server.sockets(Channel::Interactive)) {
        if (socket->userId() == message.client)
            socket->send(message.text);
    }
}

Order* OrderDesk::find(const QString& gatewayNo)
{
    const auto found = std::ranges::find(m_orders, gatewayNo, &Order::gatewayNo);
    return found == m_orders.end() ? nullptr : &*found;
}

} // namespace standin
