#pragma once

#include "bl/trading/orders/IOrder.h"

/// Makes orders, and readies them for an entry or a modification.
class OrderManager {
public:
    OrderManager() = delete;

    /// An empty order of the instrument's class; null for what cannot be traded, such as an index.
    static OrderPtr createOrder(int instrumentId);
    /// Forgets the numbers and the time of an earlier placing. Returns the same order.
    static OrderPtr setNewOrder(OrderPtr order);
    /// Returns the same order.
    static OrderPtr setModifyOrder(OrderPtr order, qint64 quantity);
};
