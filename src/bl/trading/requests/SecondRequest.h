#pragma once

#include "bl/trading/reports/NetPosition.h"
#include "bl/trading/requests/RequestLife.h"

#include <QList>

/// A request on a position or an order while an earlier one on it is still open: finding that earlier one, what the
/// screens say of it, and the question that the user answers before anything more is sent. Another square-off,
/// conversion or change may well be carried out beside the first, and twice the quantity traded is the worst outcome.
namespace SecondRequest {

RequestLife::Position positionOf(const NetPosition& position);
/// Whether a square-off or a conversion acts on this position. A square-off may name its product as the ticket does
/// ("MARGIN"), a position and a conversion by its wire value ("M").
bool actsOn(const RequestLife& life, const RequestLife::Position& position);
/// Of `open`, the square-offs and conversions of this position, oldest first.
QList<const RequestLife*> onPosition(const QList<const RequestLife*>& open, const RequestLife::Position& position);
/// Of `open`, the modifications and cancellations of this order, oldest first.
QList<const RequestLife*> changesOf(const QList<const RequestLife*>& open, const QString& gatewayOrderId);

/// What the row of a position says of an open square-off or conversion on it: "SQUARE-OFF NOT CONFIRMED: SELL 10",
/// "CONVERSION NOT CONFIRMED: 40 TO MARGIN".
QString mark(const RequestLife& life);
/// Asks whether to send a request of kind `next` although `open` is not confirmed, saying what it is and when it was
/// sent.
QString question(const RequestLife& open, RequestLife::Kind next);

} // namespace SecondRequest
