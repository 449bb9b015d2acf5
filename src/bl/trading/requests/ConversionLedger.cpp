#include "bl/trading/requests/ConversionLedger.h"

#include "bl/trading/instruments/Scrip.h"
#include "bl/trading/reports/NetPosition.h"
#include "common/OrderVocabulary.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

QString positionKey(const RequestLife::Position& position)
{
    return u"%1|%2|%3"_s.arg(position.segmentId).arg(position.token).arg(position.product);
}

} // namespace

RequestLife::Position ConversionLedger::positionOf(const NetPosition& position)
{
    return {position.oScrip->getMarketSegmentId(), position.oScrip->getTokenNo(), position.product};
}

std::optional<qint64> ConversionLedger::convertedFrom(const RequestLife::ConversionSent& sent,
                                                      const QList<const RequestLife*>& open) const
{
    const auto held = m_positions.constFind(positionKey(sent.position));
    if (held == m_positions.cend())
        return std::nullopt;
    // Conversions of one position are settled oldest first: this one shows once those before it have.
    qint64 before = sent.side == C_V_ORDER_BUY ? held->first : held->second;
    for (const RequestLife* other : open) {
        if (other->kind() == RequestLife::Kind::Conversion && other->conversionSide() == sent.side)
            before -= other->conversionQuantity();
    }
    return before;
}

ConversionLedger::Quantities ConversionLedger::hear(int type, const QList<NetPosition>& positions)
{
    // Daily positions and those to expiry count one position apart; a conversion is judged by the kind it was sent
    // from.
    if (std::exchange(m_positionsType, type) != type)
        m_positions.clear();
    Quantities listed;
    for (const NetPosition& position : positions)
        listed.insert(positionKey(positionOf(position)), {position.buy.quantity(), position.sell.quantity()});
    m_positions.insert(listed);
    return listed;
}

// A conversion moves its quantity off its side of the position; trades since then only add to it. Those of one
// position are made in the order sent, so each is judged with the quantities of those before it.
bool ConversionLedger::showsMade(const RequestLife& life, int type, const Quantities& told)
{
    if (!life.isOpen() || life.kind() != RequestLife::Kind::Conversion || !life.position() || !life.convertedFrom()
        || life.positionsType() != type)
        return false;
    const auto now = told.constFind(positionKey(*life.position()));
    if (now == told.cend())
        return false;
    const qint64 side = life.conversionSide() == C_V_ORDER_BUY ? now->first : now->second;
    return side <= *life.convertedFrom() - life.conversionQuantity();
}

bool ConversionLedger::countFor(RequestLife& earlier, const RequestLife& made)
{
    if (!earlier.isOpen() || earlier.kind() != RequestLife::Kind::Conversion || earlier.position() != made.position()
        || earlier.conversionSide() != made.conversionSide() || !earlier.convertedFrom())
        return false;
    earlier.countConverted(made.conversionQuantity());
    return true;
}
