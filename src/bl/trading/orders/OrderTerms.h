#pragma once

#include <QString>

class Scrip;
struct OrderDetails;
struct OrderFields;

/// What the ticket, the checks, the request and the books must agree on about an order.
namespace OrderTerms {

// An ADX or DFM order's private flag.
inline constexpr QLatin1StringView madePrivate{"5"};
inline constexpr QLatin1StringView noLongerPrivate{"6"};
inline constexpr QLatin1StringView privateAgain{"7"};

/// On ADX or DFM, which have fill types and private orders.
bool isGulf(const Scrip& scrip);
/// Whether the segment's market orders carry a protection percentage.
bool carriesProtection(const Scrip& scrip);
bool carriesCOL(const Scrip& scrip);
bool isCallAuctionSeries(const Scrip& scrip);

bool isPrivate(const OrderFields& order);
/// Whether the order is resting, and so can be modified or cancelled.
bool isChangeable(const OrderDetails& row);

/// Sending turns a negative strike price into "0", which the next request must not carry.
void dropZeroStrike(Scrip& scrip);

} // namespace OrderTerms
