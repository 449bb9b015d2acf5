#include "standin/Market.h"

#include "standin/Listings.h"

#include <algorithm>

namespace standin {

// The contracts run from the machine's calendar: the listings are made once, before a test can set the broker's clock.
Market::Market(std::function<QDateTime()> clock)
    : m_clock(std::move(clock))
    , m_instruments(listings(QDate::currentDate(), m_clock()))
{
}

const Instrument* Market::find(qint64 segment, qint64 token) const
{
    for (const Instrument& listed : m_instruments) {
        if (listed.segment == segment && listed.token == token)
            return &listed;
    }
    return nullptr;
}

QList<const Instrument*> Market::named(const Fields& request) const
{
    QList<const Instrument*> found;
    for (const QString& pair : request.values(1)) {
        if (const Instrument* listed = find(pair.section(u'$', 0, 0).toInt(), Fields::parse(pair, u'$').number(7)))
            found << listed;
    }
    return found;
}

Instrument& Market::instrument(const QString& symbol, int segment, const QString& kind)
{
    for (Instrument& listed : m_instruments) {
        if (listed.symbol == symbol && listed.segment == segment && (kind.isEmpty() || listed.kind == kind))
            return listed;
    }
    qFatal("The stand-in lists no %s in segment %d.", qPrintable(symbol), segment);
}

void Market::trade(const Instrument& instrument, qint64 price, qint64 quantity)
{
    for (Instrument& listed : m_instruments) {
        if (listed.segment != instrument.segment || listed.token != instrument.token)
            continue;
        Quote& quote = listed.quote;
        quote.last = price;
        quote.high = std::max(quote.high, price);
        quote.low = std::min(quote.low, price);
        quote.lastQuantity = quantity;
        quote.volume += quantity;
        quote.time = m_clock();
        emit priceChanged(listed);
    }
}

void Market::step()
{
    for (const Instrument& listed : m_instruments) {
        if (m_random.bounded(2) == 0)
            continue;
        const qint64 stride = std::max<qint64>(1, listed.quote.close / listed.tick / 10000) * listed.tick;
        const qint64 price = listed.quote.last + m_random.bounded(-2, 3) * stride;
        trade(listed, std::clamp(price, listed.lowerLimit(), listed.upperLimit()),
              qint64(m_random.bounded(1, 40)) * listed.lot);
    }
}

} // namespace standin
