/*
 * Picks the open requests that touch a given position or order, and words what the user sees of
 * them. Both filters keep the sequence of the list they receive, so a list that comes oldest first
 * stays so. The row's mark and the question build on the same helpers for a request's name and
 * effect, which keeps the two texts consistent.
 */
#include "bl/trading/requests/SecondRequest.h"

#include "bl/trading/reports/Conversion.h"
#include "common/OrderVocabulary.h"

using namespace Qt::StringLiterals;

namespace {

// When the lookup yields nothing for a product, the product is taken to be a wire value already
// and passes through unchanged.
QString wireValueOf(const QString& product)
{
    const QString wireValue = Utilities::getShortProductTypeValue(product);
    return wireValue.isEmpty() ? product : wireValue;
}

/// "SELL 10" for a square-off, "40 TO MARGIN" for a conversion.
QString whatItDoes(const RequestLife& life)
{
    // A conversion must carry its position here, and a request of another kind must carry its
    // order.
    if (life.kind() == RequestLife::Kind::Conversion) {
        const RequestLife::Position& position = *life.position();
        return u"%1 TO %2"_s.arg(QString::number(life.conversionQuantity()),
                                 Conversion::targetName(wireValueOf(position.product), position.segmentId));
    }
    return u"%1 %2"_s.arg(life.order()->getOrderSide(), QString::number(life.order()->getQuantity()));
}

QString nameOf(RequestLife::Kind kind)
{
    switch (kind) {
    case RequestLife::Kind::SquareOff:
        return u"square-off"_s;
    case RequestLife::Kind::Conversion:
        return u"conversion"_s;
    case RequestLife::Kind::Modification:
        return u"modification"_s;
    case RequestLife::Kind::Cancellation:
        return u"cancellation"_s;
    case RequestLife::Kind::Entry:
        break;
    }
    return u"order"_s;
}

} // namespace

namespace SecondRequest {

RequestLife::Position positionOf(const NetPosition& position)
{
    return {position.oScrip->getMarketSegmentId(), position.oScrip->getTokenNo(), position.product};
}

bool actsOn(const RequestLife& life, const RequestLife::Position& position)
{
    // A request that holds no position matches none.
    return life.position() == position;
}

QList<const RequestLife*> onPosition(const QList<const RequestLife*>& open, const RequestLife::Position& position)
{
    QList<const RequestLife*> acting;
    for (const RequestLife* life : open) {
        if (actsOn(*life, position))
            acting << life;
    }
    return acting;
}

QList<const RequestLife*> changesOf(const QList<const RequestLife*>& open, const QString& gatewayOrderId)
{
    QList<const RequestLife*> changes;
    for (const RequestLife* life : open) {
        if (life->changesOrder() && life->gatewayOrderId() == gatewayOrderId)
            changes << life;
    }
    return changes;
}

QString mark(const RequestLife& life)
{
    return u"%1 NOT CONFIRMED: %2"_s.arg(nameOf(life.kind()).toUpper(), whatItDoes(life));
}

QString question(const RequestLife& open, RequestLife::Kind next)
{
    // A change is named by its order's number, since only requests on a position have an effect
    // that `whatItDoes` can word.
    const QString subject =
        open.changesOrder() ? u"order %1"_s.arg(open.gatewayOrderId()) : u"this position (%1)"_s.arg(whatItDoes(open));
    // With an open square-off of SELL 10 and a conversion next, the subject is "this position
    // (SELL 10)" and the question ends "Do you want to send a conversion all the same?"; a second
    // square-off gets "another" instead.
    const QString ask = next == open.kind() ? u"Do you want to send another?"_s
                                            : u"Do you want to send a %1 all the same?"_s.arg(nameOf(next));
    return u"A %1 of %2 sent at %3 is not confirmed yet and may still be carried out. %4"_s.arg(
        nameOf(open.kind()), subject, open.sentAt().toString(u"HH:mm:ss"_s), ask);
}

} // namespace SecondRequest
