/*
 * Checks an equity order field by field before it is accepted. isValidOrder chooses by the class
 * of the instrument: an equity goes through the checks, a spot instrument is refused outright, and
 * any other class gets no verdict. The equity checks run in a fixed order and report to one shared
 * CheckResult. A refusal does not end the run, so each check must cope with fields that an earlier
 * one has refused.
 */
#include "bl/trading/orders/CashNSpotOrder.h"

#include "bl/trading/orders/InstrumentClass.h"
#include "bl/trading/orders/OrderRules.h"
#include "bl/trading/orders/OrderTerms.h"
#include "bl/trading/orders/WireUnits.h"
#include "common/Instruments.h"
#include "common/Numbers.h"
#include "common/OrderCheckTexts.h"
#include "common/OrderVocabulary.h"
#include "common/Segments.h"
#include "common/Texts.h"
#include "common/Validation.h"

using namespace Constants;
using namespace OrderRules;
using namespace OrderTerms;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

bool checkProductType(const QString& product)
{
    return isAnyOf(product, {C_S_PRODUCTTYPE_MARGIN_TEXT, C_S_PRODUCTTYPE_DELIVERY_TEXT, C_S_PRODUCTTYPE_MTF_TEXT,
                             C_S_PRODUCTTYPE_PTST_TEXT, C_S_PRODUCTTYPE_MP_TEXT, C_S_PRODUCTTYPE_OFS_TEXT});
}

bool checkValidity(const QString& validity)
{
    return isAnyOf(validity, {C_S_VALUE_DAY, C_S_VALUE_IOC, C_S_VALUE_EOSESS, C_S_VALUE_EOTODY, C_S_VALUE_EOSTLM,
                              C_S_VALUE_GTM, C_S_VALUE_GTD, C_S_VALUE_GTW, C_S_VALUE_GTC, C_S_VALUE_EOS});
}

void checkInstrumentAndSide(const OrderFields& order, CheckResult& result)
{
    const Scrip& scrip = *order.oScrip;
    checkInstrumentNames(scrip, result);
    // Gulf instruments are the exception that may come without a series.
    result.refuseIf(!isGulf(scrip) && scrip.getSeries().isEmpty(), OE54);
    result.refuseIf(order.sOrderSide.isEmpty(), OE55);
    // Expiry, strike and option type must be empty texts; even a strike of "0" is refused.
    result.refuseIf(!scrip.getExpiryDate().isEmpty(), OE56);
    result.refuseIf(!scrip.getStrikePrice().isEmpty(), OE57);
    result.refuseIf(!scrip.getOptionType().isEmpty(), OE58);
    result.refuseIf(scrip.getTokenNo() <= 0, OE59);
}

void checkOrderType(const OrderFields& order, CheckResult& result)
{
    // An empty type gets its own message instead of OE6. Any other type must be a stop loss or one
    // that takes no trigger.
    if (order.sOrderType.isEmpty())
        result.refuse(OE62);
    else
        result.refuseIf(!order.isStopLoss() && !takesNoTrigger(order), OE6);
    checkCallAuction(order, result);
    if (order.sOrderType == C_S_ORDER_CALLAUCTION2_TEXT) {
        result.refuseIf(order.oScrip->getMarketSegmentId() != C_V_NSE_CASH, OE6);
        result.refuseIf(order.sValidity != C_S_VALUE_DAY, u"Only DAY validity supported for CA2 order type"_s);
    }
    result.refuseIf(isCallAuctionSeries(*order.oScrip) && order.isMarginPlus(),
                    u"MarginPlus product type not allowed for auction scrips"_s);
}

qint64 lotOf(const Scrip& scrip)
{
    // A market lot that is not a number counts as 0.
    return IsNumeric(scrip.getMarketLot()) ? toInt64(scrip.getMarketLot()) : 0;
}

void checkLot(qint64 quantity, const Scrip& scrip, const QString& message, CheckResult& result)
{
    // Serves the ordered and the disclosed quantity alike. A lot must be present in every segment,
    // but only MSX cash demands a multiple of it: with a lot of 50, 100 passes and 120 is refused
    // there.
    if (scrip.getMarketLot().isEmpty())
        result.refuse(OE67);
    else if (scrip.getMarketSegmentId() == C_V_MSX_CASH)
        result.refuseIf(!isMultipleOf(quantity, lotOf(scrip)), message);
}

void checkDisclosed(const OrderFields& order, CheckResult& result)
{
    const Scrip& scrip = *order.oScrip;
    checkDisclosedRange(order, result);
    checkLot(order.iDiscQty, scrip, OE42 + QString::number(lotOf(scrip)), result);
    result.refuseIf(order.iDiscQty > order.iQuantity, OE18);
    // A disclosed quantity of 0 discloses nothing, so the lower bound does not apply to it, nor to
    // any order in ADX cash.
    if (order.iDiscQty > 0 && scrip.getMarketSegmentId() != C_V_ADX_CASH)
        result.refuseIf(disclosesLessThan(order, 10), OE19);
}

void checkDays(const OrderFields& order, CheckResult& result)
{
    if (order.sDays.isEmpty())
        return;
    // With EOTODY the days must come to 0, so "3" is refused. With any other validity only Gulf
    // instruments may carry days at all, and elsewhere even "0" is refused.
    if (order.sValidity == C_S_VALUE_EOTODY)
        result.refuseIf(leadingInteger(order.sDays) != 0, OE73);
    else
        result.refuseIf(!isGulf(*order.oScrip), OE74);
}

void checkStopLoss(const OrderFields& order, CheckResult& result)
{
    if (!order.isStopLoss())
        return;
    // A trigger of 0 is tested by its value and a missing one by its text, each with its own
    // message.
    result.refuseIf(valueOf(order.sTriggerPrice) == 0, OE25);
    result.refuseIf(order.sTriggerPrice.isEmpty(), OE26);
    result.refuseIf(order.isIOC(), OE27);
}

} // namespace

std::optional<CheckResult> CashNSpotOrder::isValidOrder()
{
    // The checks further on use the instrument without testing it, so a null one has to end here.
    const ScripPtr scrip = getScripDetails();
    if (!scrip)
        return CheckResult::refused(OE_VALIDATION_ERROR);

    switch (instrumentClass(scrip->getInstrumentId())) {
    case InstrumentClass::Equity:
        return isValidEquityOrder();
    case InstrumentClass::Spot:
        return CheckResult::refused(OE29);
    default:
        // Neither a pass nor a refusal: the caller must tell an empty result from an accepted
        // order.
        return std::nullopt;
    }
}

CheckResult CashNSpotOrder::isValidEquityOrder()
{
    const OrderFields& order = fields();
    const Scrip& scrip = *order.oScrip;
    // This changes the order itself: a call auction order without a price keeps the price of 0
    // after the check. It has to happen before checkPrice runs.
    if (scrip.getMarketSegmentId() == C_V_NSE_CASH && isCallAuctionSeries(scrip) && order.sPrice.isEmpty())
        setPrice(C_S_ZERO);

    // Worked out once, so that the price and the trigger are held to the same limit and tick.
    const PriceRules prices{locatorLimit(scrip), shownTick(scrip)};
    CheckResult result;
    checkInstrumentAndSide(order, result);
    checkOrderType(order, result);
    checkQuantityRange(order, result);
    checkLot(order.iQuantity, scrip, OE41 + scrip.getMarketLot(), result);
    checkPrice(order, prices, result);
    checkDisclosed(order, result);
    result.refuseIf(!checkProductType(order.sProductType), OE2);
    result.refuseIf(!checkValidity(order.sValidity), OE3);
    checkTrigger(order, prices, result);
    // The counterpart of checkStopLoss: a type that takes no trigger must leave the field empty,
    // and "0" is not empty.
    result.refuseIf(!order.sTriggerPrice.isEmpty() && takesNoTrigger(order), OE28);
    checkTriggerSide(order, result);
    checkDays(order, result);
    checkStopLoss(order, result);
    // An IOC order may carry a disclosed quantity of 0, but none above it.
    result.refuseIf(order.isIOC() && order.iDiscQty > 0, OE31);
    // Orders of any other type skip the MarginPlus validity check.
    if (isAnyOf(order.sOrderType, {C_S_ORDER_REGULARLOT_TEXT, C_S_ORDER_CALLAUCTION_TEXT}))
        checkMarginPlusValidity(order, result);
    checkRequest(order, result);
    return result;
}
