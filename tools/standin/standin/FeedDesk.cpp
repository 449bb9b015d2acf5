#include "standin/FeedDesk.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace standin {
namespace {

constexpr int stopOperation = 2;

/// What waits at a level of the book. It only has to vary with the trading.
qint64 restingQuantity(const Instrument& instrument, int side, int level)
{
    return (5 + (instrument.quote.volume / instrument.lot + 37LL * side + 61LL * level) % 190) * instrument.lot;
}

Fields quoteFields(const Instrument& instrument)
{
    const Quote& quote = instrument.quote;
    const qint64 change = quote.last - quote.close;
    const QString time = quote.time.toString(u"yyyy-MM-dd HHmmss");
    return {
        {1, instrument.segment},
        {7, instrument.token},
        {399, instrument.locator},
        {8, quote.last},
        {9, quote.lastQuantity},
        {393, instrument.priceText(change)},
        {54, QString::number(100.0 * double(change) / double(std::max<qint64>(quote.close, 1)), 'f', 2)},
        {75, quote.open},
        {77, quote.high},
        {78, quote.low},
        {76, quote.close},
        {2, restingQuantity(instrument, 1, 0)},
        {3, instrument.bid()},
        {5, restingQuantity(instrument, 2, 0)},
        {6, instrument.ask()},
        {80, (quote.high + quote.low) / 2},
        {79, quote.volume},
        {380,
         QString(instrument.priceText(instrument.lowerLimit()) + u'-' + instrument.priceText(instrument.upperLimit()))},
        {73, time},
        {74, time},
        {93, std::max(quote.high, instrument.upperLimit())},
        {94, std::min(quote.low, instrument.lowerLimit())},
    };
}

Fields depthFields(const Instrument& instrument)
{
    Fields fields = quoteFields(instrument);
    if (!instrument.expiry.isEmpty())
        fields.add(88, 3 * instrument.quote.volume);
    fields.add(499, fields.value(380));

    Fields levels;
    for (const int side : {1, 2}) {
        qint64 total = 0;
        levels.add(11, side);
        for (int level = 0; level < 5; ++level) {
            const qint64 away = level * instrument.tick;
            const qint64 price = side == 1 ? instrument.bid() - away : instrument.ask() + away;
            const qint64 quantity = restingQuantity(instrument, side, level);
            levels.add(12, u"%1$14=%2"_s.arg(quantity).arg(price));
            total += quantity;
        }
        fields.add(side == 1 ? 81 : 82, total);
    }
    return fields.add(levels);
}

Fields indexFields(const Instrument& index)
{
    static const QHash<int, int> typeOfToken{{26000, 1}, {19000, 21}, {323, 31}, {5001, 41}};
    return {{7, index.token},
            {1, index.segment},
            {26, typeOfToken.value(index.token)},
            {27, index.quote.last},
            {41, index.quote.close}};
}

} // namespace

FeedDesk::FeedDesk(Server& server, const Market& market)
    : m_server(server)
{
    connect(&market, &Market::priceChanged, this, &FeedDesk::publish);

    server.serve(206, [this, &market](const Request& request) { subscribe(request, Quotes, market.named(request)); });
    server.serve(127, [this, &market](const Request& request) {
        subscribe(request, Depth, {market.find(request.number(1), request.number(7))});
    });
    server.serve(1002, [this, &market](const Request& request) {
        QList<const Instrument*> indices;
        for (const Instrument& listed : market.instruments()) {
            if (listed.isIndex() && listed.token == request.number("Index"))
                indices << &listed;
        }
        subscribe(request, IndexValues, indices);
    });
}

bool FeedDesk::isStreaming(Feed feed, const Instrument& instrument) const
{
    return std::ranges::any_of(m_subscriptions, [&](const Subscription& held) {
        return held.feed == feed && held.instrument == &instrument && held.socket && held.socket->isOpen();
    });
}

QString FeedDesk::update(Feed feed, const Instrument& instrument) const
{
    const QTime sent = m_server.now().time();
    if (feed == IndexValues)
        return message(feed, indexFields(instrument), sent);
    return message(feed, feed == Depth ? depthFields(instrument) : quoteFields(instrument), sent);
}

void FeedDesk::subscribe(const Request& request, Feed feed, QList<const Instrument*> instruments)
{
    instruments.removeAll(nullptr);
    if (request.channel == Channel::Web) {
        QStringList updates;
        for (const Instrument* instrument : instruments)
            updates << update(feed, *instrument);
        request.answer(updates.join(u'#'));
        return;
    }
    for (const Instrument* instrument : instruments) {
        const Subscription wanted{request.socket, feed, instrument};
        m_subscriptions.removeAll(wanted);
        if (request.number(230) != stopOperation) {
            m_subscriptions << wanted;
            request.answer(update(feed, *instrument));
        }
    }
}

void FeedDesk::publish(const Instrument& instrument)
{
    m_subscriptions.removeIf([](const Subscription& held) { return held.socket.isNull(); });
    for (const Subscription& held : std::as_const(m_subscriptions)) {
        if (held.instrument == &instrument)
            held.socket->send(update(held.feed, instrument));
    }
}

} // namespace standin
