#pragma once

#include "bl/trading/orders/IOrder.h"

class Session;

/// Sends orders, modifications and cancellations. A request goes out once, and is never repeated unasked.
class ExchangeManager {
public:
    enum class SendResult {
        Sent = 1,
        NotConnected = 2,
        /// The channel was usable, but the request found no connection free and did not leave.
        NotSent = 3,
        /// The request could not be kept on this device, so it did not leave.
        NotKept = 4,
    };

    ExchangeManager() = delete;

    /// Checks the order by its exchange's rules, numbers an entry or a square-off, and sends it. Once past the check
    /// the order's prices are in wire units, even if it could not be sent.
    static CheckResult SubmitOrder(Session& session, IOrder& order);

    /// Sends an order whose prices are in wire units, unchecked. When it has gone, `order` holds what was sent; when
    /// it has not, neither the order nor the book has changed.
    static SendResult sendOrderRequest(Session& session, IOrder& order);
};
