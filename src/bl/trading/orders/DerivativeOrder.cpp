/*
 * Checks a derivative order in two passes. The class of the instrument picks one of the virtual
 * checks, and the shared rules then add their failures to the result of that check, so messages
 * about the class come first. A failed rule does not end the checks; the rules after it still run.
 * An order object that has no check for its instrument's class is refused with a general
 * validation error.
 */
#include "bl/trading/orders/DerivativeOrder.h"

#include "bl/trading/orders/InstrumentClass.h"
#include "bl/trading/orders/OrderRules.h"
#include "common/OrderCheckTexts.h"
#include "common/OrderVocabulary.h"
#include "common/Segments.h"

using namespace Constants;
using namespace OrderRules;

namespace {

void checkTriggerPresence(const OrderFields& order, CheckResult& result)
{
    if (order.isStopLoss()) {
        result.refuseIf(valueOf(order.sTriggerPrice) == 0, OE25);
        result.refuseIf(order.sTriggerPrice.isEmpty(), OE26);
    } else if (order.sOrderType == C_S_ORDER_REGULARLOT_TEXT) {
        // The text is tested rather than its value, so even "0" counts as a trigger price and
        // refuses a regular-lot order.
        result.refuseIf(!order.sTriggerPrice.isEmpty(), OE28);
    }
}

void checkFillOrKill(const OrderFields& order, CheckResult& result)
{
    if (!isAnyOf(order.sValidity, {C_S_VALUE_FOK_TEXT, C_S_VALUE_FOK}))
        return;
    result.refuseIf(!isAnyOf(order.oScrip->getMarketSegmentId(), {C_V_NSEL_DERIVATIVES, C_V_GBOT_DERIVATIVES}), OE3);
    result.refuseIf(order.isStopLoss(), OE98);
    // Disclosing nothing or everything is allowed: with a quantity of 50, a disclosed 0 or 50
    // passes and 20 is refused.
    result.refuseIf(order.iDiscQty > 0 && order.iDiscQty != order.iQuantity, OE99);
}

void checkCommonRules(const OrderFields& order, CheckResult& result)
{
    const Scrip& scrip = *order.oScrip;
    const bool regularLot = order.sOrderType == C_S_ORDER_REGULARLOT_TEXT;

    checkInstrumentNames(scrip, result);
    result.refuseIf(order.sOrderSide.isEmpty(), OE55);
    result.refuseIf(!scrip.getSeries().isEmpty(), OE60);
    result.refuseIf(scrip.getTokenNo() <= 0, OE59);
    // A missing order type and an unknown one get different messages: empty text gives OE62, other
    // text that is neither regular lot nor stop-loss gives OE6.
    result.refuseIf(!regularLot && !order.isStopLoss(), order.sOrderType.isEmpty() ? OE62 : OE6);
    result.refuseIf(!isDerivativeProduct(order.sProductType, scrip.getMarketSegmentId()), OE2);
    result.refuseIf(order.sValidity != C_S_VALUE_GTD && !order.sDays.isEmpty(), OE75);
    checkGoodTillDays(order, result);
    checkTriggerPresence(order, result);
    checkStopLossValidity(order, result);
    result.refuseIf(order.isIOC() && order.iDiscQty > 0, OE31);
    result.refuseIf(regularLot && order.isMarginPlus() && order.sValidity != C_S_VALUE_DAY, OE30);
    checkFillOrKill(order, result);
    checkRequest(order, result);
}

} // namespace

std::optional<CheckResult> DerivativeOrder::isValidOrder()
{
    const ScripPtr scrip = getScripDetails();
    // This test has to come first, because the class checks and the shared rules dereference the
    // instrument without testing it.
    if (!scrip)
        return CheckResult::refused(OE_VALIDATION_ERROR);

    switch (instrumentClass(scrip->getInstrumentId())) {
    case InstrumentClass::Future:
    case InstrumentClass::Option:
        return withCommonRules(isValidIDXnSTKOrder());
    case InstrumentClass::Commodity:
        return withCommonRules(isValidCommodityOrder());
    case InstrumentClass::Currency:
        return withCommonRules(isValidCurrencyOrder());
    default:
        // The common rules alone can refuse an order, but not pass it.
        const CheckResult result = withCommonRules(CheckResult());
        return result.isClean() ? std::nullopt : std::optional(result);
    }
}

CheckResult DerivativeOrder::withCommonRules(std::optional<CheckResult> ofClass) const
{
    if (!ofClass)
        return CheckResult::refused(OE_VALIDATION_ERROR);
    checkCommonRules(fields(), *ofClass);
    return *ofClass;
}
