#pragma once

#include "bl/trading/instruments/Market.h"
#include "bl/trading/orders/OrderFields.h"
#include "common/Prices.h"

#include <initializer_list>

class User;

/// What a ticket's rules know and never change: the order as it was opened, the user's rights and the markets.
struct TicketContext {
    /// `openedOrder` must have an instrument, and `liveMarkets` outlive the context.
    TicketContext(OrderFields openedOrder, const User& user, const MarketStatusTable& liveMarkets);

    const Scrip& scrip() const { return *order.oScrip; }
    int segment() const { return scrip().getMarketSegmentId(); }
    bool isIn(std::initializer_list<int> segments) const;
    /// ADX or DFM, which have fill types and private orders.
    bool isGulf() const;
    /// Whether the segment's market orders carry a protection percentage.
    bool hasMarketProtection() const;
    bool hasCOL() const;
    bool isCallAuctionSeries() const;

    bool isNewOrder() const;
    bool isModify() const;
    bool isSquareOff() const;
    bool isPrivateOrder() const;

    // Whether the session is open and the instrument trades in it.
    bool inNormalPreOpen() const;
    bool inSpecialPreOpen() const;
    bool inPeriodicCallAuction() const;
    /// Either pre-open session, on MCXSX cash.
    bool inMcxsxPreOpen() const;

    /// A price of the placed order as it would be typed. It is read at the scale that orders are sent at, which for
    /// an unusual locator is not that of the quotes, so that an untouched price goes back as it came.
    QString typedPrice(QStringView units) const;
    /// The protection limit in percent: "2.5".
    QString protectionLimitText() const;

    /// A placed order's prices are in wire units.
    OrderFields order;
    const MarketStatusTable& markets;
    DecimalDetails decimals;
    /// The product names joined by "$": empty when the user has none here, "-1" when none anywhere.
    QString allowedProducts;
    /// In hundredths of a percent; 0 for none.
    int protectionLimit = 0;
    /// What the order is sent with.
    QString participantId;
    bool foreignParticipant = false;
};
