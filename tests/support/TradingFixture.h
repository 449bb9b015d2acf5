#pragma once

#include "bl/trading/orders/OrderListManager.h"
#include "support/SessionFixture.h"

/// A logged-on session with empty books: in Lite mode until `startStreaming`.
class TradingFixture : public SessionFixture {
protected:
    TradingFixture();

    /// Changes to Streaming mode, on an interactive socket that is logged in to the stand-in.
    void startStreaming();
    /// Waits until every request made so far is answered, and everything the stand-in has pushed is delivered.
    [[nodiscard]] bool trafficSettles();

    OrderListManager& store() { return *session.oOrderList; }
    BookModel& orderBook() { return store().getOrderList(); }
    BookModel& tradeBook() { return store().getTradeList(); }
};
