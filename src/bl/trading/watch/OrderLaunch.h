#pragma once

#include "bl/trading/orders/IOrder.h"

class Session;

/// The `oObject` of a `NEW_ORDER` event that squares a position off; its `oAdditionalData` is then the quantity.
struct SquareOff {
    /// The position's product code.
    QString ProductType{};
};

/// A new order that is ready for the ticket, or why there is none.
struct OrderLaunch {
    /// `side` is "BUY" or "SELL", as requested: the order of an auction instrument may get the other one.
    static OrderLaunch prepare(const Session& session, const ScripPtr& scrip, const QString& side,
                               const std::optional<SquareOff>& squareOff = {});

    OrderPtr order{};
    /// What to tell the user; it may be empty even without an order.
    QString refusal{};
};
