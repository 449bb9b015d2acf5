/*
 * Tests an order one rule at a time and adds a text to the caller's CheckResult for each rule that
 * is broken. A check mostly carries on after a refusal, so one pass can gather several texts, and
 * nothing is kept between calls. The instrument is reached through order.oScrip without a null
 * test, so it must be set beforehand. Typed numbers are read into optionals or NaN, which keeps
 * unreadable text out of the range comparisons instead of turning it into zero.
 */
#include "bl/trading/orders/OrderRules.h"

#include "bl/trading/orders/WireUnits.h"
#include "common/Numbers.h"
#include "common/OrderCheckTexts.h"
#include "common/OrderVocabulary.h"
#include "common/Prices.h"
#include "common/Segments.h"
#include "common/Settings.h"
#include "common/WireValues.h"

#include <cmath>
#include <limits>

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace OrderRules {
namespace {

// Inclusive, so 99 days still pass.
constexpr int maxGoodTillDays = 99;
// In characters; an id of exactly five passes.
constexpr int shortestGatewayOrderId = 5;

// Shared by price and trigger, which differ only in offTick, the text put before the tick when the
// value does not lie on it.
void checkCapAndTick(const QString& price, const Scrip& scrip, const PriceRules& rules, const QString& offTick,
                     CheckResult& result)
{
    constexpr qint64 cap = std::numeric_limits<qint32>::max();
    // An empty optional compares less than any number, so a price that has no wire units is not
    // refused by the cap.
    if (rules.capped && wireUnits(price, scrip) > cap) {
        result.refuse(u"Price should be less than "_s
                      + ConvertToDecimal(cap, C_V_ALLOWED_DECIMALS_NSX, C_V_ALLOWED_DECIMALS_NSX_UI));
    }
    // Without a tick there is nothing to measure the price against, so the missing tick is itself
    // the refusal.
    if (scrip.getPriceTick().isEmpty())
        result.refuse(OE68);
    else
        result.refuseIf(!isOnTick(price, scrip), offTick + rules.tick);
}

// MCXSX F&O quantities count lots already.
void checkLotMultiple(qint64 quantity, const Scrip& scrip, const QString& message, CheckResult& result)
{
    // The missing lot is tested before the segment, so it is refused on MCXSX F&O as well.
    // Elsewhere, with a lot of 50, a quantity of 120 is refused and the message ends in 50.
    const QString lot = scrip.getMarketLot();
    if (lot.isEmpty())
        result.refuse(OE67);
    else if (scrip.getMarketSegmentId() != C_V_MSX_FAO)
        result.refuseIf(!isMultipleOf(quantity, toInt64(lot)), message + lot);
}

} // namespace

double valueOf(const QString& price)
{
    return leadingReal(price).value_or(std::numeric_limits<double>::quiet_NaN());
}

// For a quantity of 1000 and 10 percent, 99 disclosed gives 9900 < 10000 and so is less, while 100
// is not. Disclosing nothing also counts as less, so a caller that permits it must test for zero
// itself.
bool disclosesLessThan(const OrderFields& order, int percent)
{
    // Not in integers: a mistyped quantity could overflow them.
    return static_cast<double>(order.iDiscQty) * 100 < static_cast<double>(order.iQuantity) * percent;
}

bool takesNoTrigger(const OrderFields& order)
{
    return isAnyOf(order.sOrderType,
                   {C_S_ORDER_REGULARLOT_TEXT, C_S_ORDER_CALLAUCTION_TEXT, C_S_ORDER_CALLAUCTION2_TEXT});
}

bool isDerivativeProduct(const QString& product, int segmentId)
{
    // The version is tested first: under 9105 the segment plays no part, and margin is the only
    // product accepted.
    if (strManagerVersion == C_S_MANAGER_VER_9105)
        return product == C_S_PRODUCTTYPE_MARGIN_TEXT;
    if (segmentId == C_V_NSEL_DERIVATIVES)
        return isAnyOf(product, {C_S_PRODUCTTYPE_MARGIN_TEXT, C_S_PRODUCTTYPE_DELIVERY_TEXT});
    return isAnyOf(product,
                   {C_S_PRODUCTTYPE_INTRADAY_TEXT, C_S_PRODUCTTYPE_CARRYFORWARD_TEXT, C_S_PRODUCTTYPE_MP_TEXT});
}

DecimalLimit locatorLimit(const Scrip& scrip)
{
    const int locator = locatorOf(scrip);
    // The message takes its number from the logarithm and the limit comes from locatorDecimals. A
    // locator of 100 gives log10 = 2, hence "Price can have 2 decimal places max".
    const QString message = u"Price can have %1 decimal places max"_s.arg(shortestText(std::log10(locator)));
    return {locatorDecimals(locator), message, u"Trigger "_s + message};
}

void checkPrice(const OrderFields& order, const PriceRules& rules, CheckResult& result)
{
    // A price of zero passes, since that is how a market order is priced.
    result.refuseIf(order.sPrice.isEmpty() || valueOf(order.sPrice) < 0, OE15);
    result.refuseIf(!IsValidDecimalDigit(order.sPrice, rules.decimals.places), rules.decimals.priceMessage);
    checkCapAndTick(order.sPrice, *order.oScrip, rules, OE39, result);
}

void checkTrigger(const OrderFields& order, const PriceRules& rules, CheckResult& result)
{
    // An empty trigger is no error here, so a check whose order type needs one must demand it
    // separately.
    if (order.sTriggerPrice.isEmpty())
        return;
    result.refuseIf(valueOf(order.sTriggerPrice) < 0, OE70);
    result.refuseIf(!IsValidDecimalDigit(order.sTriggerPrice, rules.decimals.places), rules.decimals.triggerMessage);
    checkCapAndTick(order.sTriggerPrice, *order.oScrip, rules, OE72, result);
}

void checkTriggerSide(const OrderFields& order, std::partial_ordering triggerToPrice, CheckResult& result)
{
    // Equal or unordered values are neither below nor above and pass. For a plain buy at 100, a
    // trigger of 101 gives OE23 and 99 passes; for a margin-plus buy, 99 gives OE21 and 101
    // passes. Every side other than buy is treated as a sell.
    const bool buys = order.sOrderSide == C_S_ORDER_BUY_TEXT;
    const bool below = std::is_lt(triggerToPrice);
    const bool above = std::is_gt(triggerToPrice);
    // A margin-plus trigger belongs to the covering leg, which is on the other side.
    if (order.isMarginPlus())
        result.refuseIf(buys ? below : above, buys ? OE21 : OE22);
    else
        result.refuseIf(buys ? above : below, buys ? OE23 : OE24);
}

void checkTriggerSide(const OrderFields& order, CheckResult& result)
{
    const auto price = wireUnits(order.sPrice, *order.oScrip);
    const auto trigger = wireUnits(order.sTriggerPrice, *order.oScrip);
    // Both optionals must be tested before they are dereferenced. A price or trigger without wire
    // units skips the comparison and adds no refusal.
    if (!order.sTriggerPrice.isEmpty() && price && trigger && *price != 0)
        checkTriggerSide(order, *trigger <=> *price, result);
}

void checkQuantityRange(const OrderFields& order, CheckResult& result)
{
    result.refuseIf(order.iQuantity <= 0, OE16);
    result.refuseIf(order.iQuantity > maxQuantity, OE63);
}

void checkDisclosedRange(const OrderFields& order, CheckResult& result)
{
    // Unlike the quantity, this may be zero, which means that nothing is disclosed.
    result.refuseIf(order.iDiscQty < 0, OE17);
    result.refuseIf(order.iDiscQty > maxQuantity, OE69);
}

void checkContractQuantity(const OrderFields& order, CheckResult& result)
{
    checkQuantityRange(order, result);
    checkLotMultiple(order.iQuantity, *order.oScrip, OE41, result);
}

void checkContractDisclosed(const OrderFields& order, CheckResult& result)
{
    checkDisclosedRange(order, result);
    checkLotMultiple(order.iDiscQty, *order.oScrip, OE42, result);
}

void checkFullDisclosure(const OrderFields& order, CheckResult& result)
{
    // For a quantity of 500, disclosing 0 or 500 passes and 250 is refused.
    if (order.oScrip->getMarketSegmentId() != C_V_MSX_FAO)
        result.refuseIf(order.iDiscQty != 0 && order.iDiscQty != order.iQuantity, OE43);
}

void checkInstrumentNames(const Scrip& scrip, CheckResult& result)
{
    result.refuseIf(scrip.getSymbol().isEmpty(), OE51);
    result.refuseIf(scrip.getExchangeName().isEmpty(), OE52);
    result.refuseIf(scrip.getInstrumentName().isEmpty(), OE53);
}

void checkGoodTillDays(const OrderFields& order, CheckResult& result)
{
    if (order.sValidity != C_S_VALUE_GTD)
        return;
    const auto days = leadingInteger(order.sDays);
    result.refuseIf(order.sDays.isEmpty(), OE33);
    // The range is tested only where a number was read, and both of its ends pass.
    result.refuseIf(days && (*days < 1 || *days > maxGoodTillDays), OE32);
}

void checkStopLossValidity(const OrderFields& order, CheckResult& result)
{
    if (!isAnyOf(order.oScrip->getMarketSegmentId(), {C_V_NSE_DERIVATIVES, C_V_NSX_DERIVATIVES}))
        result.refuseIf(order.isStopLoss() && order.isIOC(), OE27);
}

void checkMarginPlusValidity(const OrderFields& order, CheckResult& result)
{
    if (!order.isMarginPlus())
        return;
    if (order.oScrip->getMarketSegmentId() == C_V_BSE_CASH)
        result.refuseIf(order.sValidity != C_S_VALUE_EOSESS, OE102);
    else
        result.refuseIf(order.sValidity != C_S_VALUE_DAY, OE30);
}

void checkCallAuction(const OrderFields& order, CheckResult& result)
{
    // The second call-auction type is a different text and is not held to these rules.
    if (order.sOrderType != C_S_ORDER_CALLAUCTION_TEXT)
        return;
    result.refuseIf(order.oScrip->getMarketSegmentId() != C_V_NSE_CASH, OE6);
    result.refuseIf(!order.isIOC(), OE93);
}

void checkGatewayOrderId(const OrderFields& order, CheckResult& result)
{
    // An empty id is also shorter than five characters, so it adds both texts.
    result.refuseIf(order.sGatewayOrderId.isEmpty(), OE10);
    result.refuseIf(order.sGatewayOrderId.size() < shortestGatewayOrderId, OE11);
}

void checkExchangeOrderId(const OrderFields& order, CheckResult& result)
{
    result.refuseIf(order.sAMOId.isEmpty() && order.sExchangeOrderId.isEmpty(), OE12);
}

void checkRequest(const OrderFields& order, CheckResult& result)
{
    result.refuseIf(!order.hasKnownRequestType(), OE7);
    if (order.changesPlacedOrder()) {
        checkExchangeOrderId(order, result);
        checkGatewayOrderId(order, result);
    }
}

} // namespace OrderRules
