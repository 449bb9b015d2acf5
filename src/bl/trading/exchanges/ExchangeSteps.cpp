/*
 * Supplies the building blocks from which each exchange's rules are put together. Some are plain
 * functions with the signature of a step; the others take settings and return a closure that holds
 * them by value, so it stays usable after the factory has returned. A step reads the order and its
 * instrument and reports through the result it is given. The instrument must not be null.
 */
#include "bl/trading/exchanges/ExchangeSteps.h"

#include "bl/trading/orders/OrderRules.h"
#include "bl/trading/orders/WireUnits.h"
#include "common/Numbers.h"
#include "common/OrderCheckTexts.h"
#include "common/Prices.h"
#include "common/Segments.h"

using namespace Constants;
using namespace OrderRules;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace ExchangeSteps {
namespace {

constexpr double maxProtectionPercent = 99.99;

// Pairs the number of places with the message for a price and the one for a trigger, so both steps
// share one choice. Under `OfLocator` a locator of "1000" gives three places, while "100" or an
// unknown text gives two.
DecimalLimit limitOf(Decimals decimals, const Scrip& scrip)
{
    switch (decimals) {
    case Decimals::Two:
        break;
    case Decimals::Four:
        return {4, OE40, OE76};
    case Decimals::OfWire:
        return {locatorDecimals(wireFactor(scrip)), OE38, OE71};
    case Decimals::OfLocator:
        const bool fine = isAnyOf(scrip.getDecimalLocator(), {"1000"_L1, "10000"_L1});
        const int places = fine ? locatorDecimals(locatorOf(scrip)) : 2;
        const QString message = u"Price can have%1 decimal places max"_s.arg(places);
        return {places, message, u"Trigger"_s + message};
    }
    return {2, OE38, OE71};
}

// Affects only the end of the message. The tick is tested whatever the choice, and `None` just
// leaves it unnamed.
QString tickOf(TickText tickText, const Scrip& scrip)
{
    switch (tickText) {
    case TickText::None:
        break;
    case TickText::Whole:
        return shownTick(scrip);
    case TickText::CutToFour:
        return shownTick(scrip, 4);
    case TickText::TenThousandths:
        return ConvertToDecimal(scrip.getPriceTick(), 4);
    }
    return {};
}

// With a lot of 50, a quantity of 150 passes and 125 is refused. An empty lot is not caught here,
// so the steps that call this belong inside `withLot`.
void checkLots(qint64 quantity, const Scrip& scrip, const QString& message, CheckResult& result)
{
    const QString lot = scrip.getMarketLot();
    result.refuseIf(!isMultipleOf(quantity, toInt64(lot)), message + lot);
}

} // namespace

// The decimals and the tick are tested separately, so a price can fail on both. An empty price is
// left to the common rules, which refuse it as OE14.
Exchange::Step price(Decimals decimals, TickText tickText)
{
    return [=](const OrderFields& order, CheckResult& result) {
        if (order.sPrice.isEmpty())
            return;
        const Scrip& scrip = *order.oScrip;
        const DecimalLimit limit = limitOf(decimals, scrip);
        result.refuseIf(!IsValidDecimalDigit(order.sPrice, limit.places), limit.priceMessage);
        result.refuseIf(!isOnTick(order.sPrice, scrip), OE39 + tickOf(tickText, scrip));
    };
}

Exchange::Step trigger(Decimals decimals, TickText tickText)
{
    return [=](const OrderFields& order, CheckResult& result) {
        if (order.sTriggerPrice.isEmpty())
            return;
        const Scrip& scrip = *order.oScrip;
        // The locator counts for a trigger only on an instrument that is listed by its own segment's exchange.
        const bool foreign = scrip.getExchangeName() != getExchangeName(scrip.getMarketSegmentId());
        // Only `OfLocator` falls back to two places for a foreign instrument; the other choices
        // stay as they are. A price step with the same setting may therefore allow more places
        // than the trigger step.
        const DecimalLimit limit =
            limitOf(decimals == Decimals::OfLocator && foreign ? Decimals::Two : decimals, scrip);
        result.refuseIf(!IsValidDecimalDigit(order.sTriggerPrice, limit.places), limit.triggerMessage);
        result.refuseIf(!isOnTick(order.sTriggerPrice, scrip), OE72 + tickOf(tickText, scrip));
    };
}

// Without the test for above 0, an order with a negative quantity would also be refused here for
// disclosing nothing, since 0 is more than -5. The closure keeps a view of the message, not the
// text, so the text must outlive the step.
Exchange::Step disclosedAtMostAll(QLatin1StringView message)
{
    return [=](const OrderFields& order, CheckResult& result) {
        result.refuseIf(order.iDiscQty > 0 && order.iDiscQty > order.iQuantity, message);
    };
}

// At 25 percent of 1000, disclosing 200 is refused and 250 passes. The message is held as a view
// here too.
Exchange::Step disclosedAtLeast(int percent, QLatin1StringView message)
{
    return [=](const OrderFields& order, CheckResult& result) {
        result.refuseIf(order.iDiscQty > 0 && disclosesLessThan(order, percent), message);
    };
}

void disclosedInFull(const OrderFields& order, CheckResult& result)
{
    if (order.iDiscQty > 0)
        checkFullDisclosure(order, result);
}

// The steps are copied into the closure. They are skipped as a whole when there is no lot or the
// quantity is not positive, so a step without need of a lot, such as `disclosedAtMostAll`, is
// skipped with them.
Exchange::Step withLot(const Exchange::Steps& steps)
{
    return [=](const OrderFields& order, CheckResult& result) {
        if (order.oScrip->getMarketLot().isEmpty() || order.iQuantity <= 0)
            return;
        for (const Exchange::Step& step : steps)
            step(order, result);
    };
}

void quantityInLots(const OrderFields& order, CheckResult& result)
{
    checkLots(order.iQuantity, *order.oScrip, OE41, result);
}

void disclosedInLots(const OrderFields& order, CheckResult& result)
{
    checkLots(order.iDiscQty, *order.oScrip, OE42, result);
}

// The upper bound is included: 99.99 passes and 100 is refused. Unlike `price` and `trigger`, this
// makes no exception for an empty text.
void protectionPercentage(const OrderFields& order, CheckResult& result)
{
    const double percent = valueOf(order.sProtPercentage);
    result.refuseIf(percent <= 0 || percent > maxProtectionPercent, OE45);
    result.refuseIf(!IsValidDecimalDigit(order.sProtPercentage, 2), OE46);
}

// `wireUnits` yields an optional, and an empty one compares as less than 0. A price that cannot be
// converted is thus not refused here but later, when `finish` converts it.
void iocAtMarketOnly(const OrderFields& order, CheckResult& result)
{
    result.refuseIf(order.isIOC() && wireUnits(order.sPrice, *order.oScrip) > 0, OE47);
}

// Takes a plain function pointer, so the condition cannot carry settings of its own; the step is
// copied.
Exchange::Step when(bool (*applies)(const OrderFields&), const Exchange::Step& step)
{
    return [=](const OrderFields& order, CheckResult& result) {
        if (applies(order))
            step(order, result);
    };
}

} // namespace ExchangeSteps
