#pragma once

#include "bl/trading/orders/IOrder.h"
#include "support/ui/TradingTerminal.h"

/// For tests that open the order ticket themselves.
class OrderTicketFixture : public TradingTerminal {
protected:
    static OrderPtr newOrder(const standin::Instrument& instrument, const QString& side = "BUY");
    /// Opens a ticket to buy, and waits for its first quote.
    void openBuy(const standin::Instrument& instrument);
    /// Opens a ticket on a pending order, as the order book does.
    void openModify(const QString& gatewayNo);
};
