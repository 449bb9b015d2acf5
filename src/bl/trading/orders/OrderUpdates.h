#pragma once

#include "bl/trading/orders/BookRecord.h"

/// What a request of ours, and each streamed message, does to the row of its order.
namespace OrderUpdates {

/// The row that stands for a new order until the gateway has numbered it; null when the order cannot have a row.
OrderDetailsPtr placeholderFor(const IOrder& order);
/// Makes the row show the terms of a modification that is about to be sent, and marks the row as in flight, also for
/// a cancellation.
void showRequest(OrderDetails& row, const IOrder& order);
/// Puts back what the server last confirmed.
void revert(OrderDetails& row);

/// The gateway's word on a modification or cancellation.
void acknowledgeChange(OrderDetails& row, const BookRecord& acknowledgement);
/// Returns whether the user is to be told of the response.
bool applyResponse(OrderDetails& row, const BookRecord& response);
/// False when the row's quantities are unconfirmed, or leave no room for the fill.
bool canTakeFill(const OrderDetails& row, qint64 quantity);
void applyFill(OrderDetails& row, const BookRecord& trade);
void applyTrigger(OrderDetails& row, const BookRecord& trigger);

/// Whether the order is beyond any change: executed, cancelled or rejected.
bool hasEnded(const OrderDetails& row);
/// Whether the gateway, the exchange or the broker's desk has refused the order.
bool wasRejected(const OrderDetails& row);

/// The message box for a response that has been applied to `row`.
QString responseText(const OrderDetails& row, const BookRecord& response, const QString& closingText);
QString tradeText(const OrderDetails& trade);

} // namespace OrderUpdates
