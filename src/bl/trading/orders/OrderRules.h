#pragma once

#include "bl/trading/orders/CheckResult.h"
#include "bl/trading/orders/OrderFields.h"

#include <algorithm>
#include <compare>
#include <initializer_list>

// The rules that more than one check applies. Each takes an order that has an instrument, and adds its refusals.
namespace OrderRules {

inline bool isAnyOf(const QString& text, std::initializer_list<QLatin1StringView> choices)
{
    return std::ranges::any_of(choices, [&text](QLatin1StringView choice) { return text == choice; });
}

inline bool isAnyOf(int id, std::initializer_list<int> choices)
{
    return std::ranges::find(choices, id) != choices.end();
}

/// A typed price as a number. What is no number gives NaN, which is neither below, equal to nor above anything.
double valueOf(const QString& price);
/// Whether less than `percent` of the quantity is disclosed.
bool disclosesLessThan(const OrderFields& order, int percent);
/// A regular-lot or call-auction order.
bool takesNoTrigger(const OrderFields& order);
/// Whether the product can be used on a derivative segment under the broker's manager version.
bool isDerivativeProduct(const QString& product, int segmentId);

/// The decimals that a price and a trigger may have, and what to say of one that has more.
struct DecimalLimit {
    int places;
    QString priceMessage;
    QString triggerMessage;
};

/// As many decimals as the instrument's locator has zeros.
DecimalLimit locatorLimit(const Scrip& scrip);

/// How an order's own check tests its price and trigger.
struct PriceRules {
    DecimalLimit decimals;
    /// The tick as messages show it.
    QString tick;
    /// The exchange holds a price in 32 bits.
    bool capped = false;
};

void checkPrice(const OrderFields& order, const PriceRules& rules, CheckResult& result);
void checkTrigger(const OrderFields& order, const PriceRules& rules, CheckResult& result);
/// The trigger must lie on the right side of a limit price.
void checkTriggerSide(const OrderFields& order, std::partial_ordering triggerToPrice, CheckResult& result);
/// The same, compared in wire units. A market order has no wrong side.
void checkTriggerSide(const OrderFields& order, CheckResult& result);

void checkQuantityRange(const OrderFields& order, CheckResult& result);
void checkDisclosedRange(const OrderFields& order, CheckResult& result);
/// The quantity's range and lot multiple, for index and stock derivatives.
void checkContractQuantity(const OrderFields& order, CheckResult& result);
/// The same for the disclosed quantity.
void checkContractDisclosed(const OrderFields& order, CheckResult& result);
/// Outside MCXSX F&O, an index or stock derivative discloses all or nothing.
void checkFullDisclosure(const OrderFields& order, CheckResult& result);

/// The instrument must name its symbol, its exchange and its kind.
void checkInstrumentNames(const Scrip& scrip, CheckResult& result);
void checkGoodTillDays(const OrderFields& order, CheckResult& result);
/// Only NSE's derivative segments take a stop-loss order that is immediate-or-cancel.
void checkStopLossValidity(const OrderFields& order, CheckResult& result);
void checkMarginPlusValidity(const OrderFields& order, CheckResult& result);
void checkCallAuction(const OrderFields& order, CheckResult& result);
void checkGatewayOrderId(const OrderFields& order, CheckResult& result);
/// An after-market order has not reached the exchange, and goes by its own id.
void checkExchangeOrderId(const OrderFields& order, CheckResult& result);
/// The request type must be known, and a modification or cancellation must say which order it means.
void checkRequest(const OrderFields& order, CheckResult& result);

/// The largest quantity that the exchanges' fields hold.
inline constexpr qint64 maxQuantity = 99'999'999;

} // namespace OrderRules
