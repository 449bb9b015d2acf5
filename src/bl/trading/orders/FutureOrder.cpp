/*
 * Checks orders for futures, commodity contracts and currency contracts. Each of the three checks
 * starts from the result of isValidFutureOrder, adds the quantity rules of its family, if it has
 * some here, and ends with checkPrices, so price messages come after quantity messages. What
 * differs most in the price step is the decimal limit that is handed to it. The instrument is
 * dereferenced untested, which relies on DerivativeOrder::isValidOrder having refused an order
 * without one.
 */
#include "bl/trading/orders/FutureOrder.h"

#include "bl/trading/instruments/ScripDecimals.h"
#include "bl/trading/orders/OrderRules.h"
#include "bl/trading/orders/WireUnits.h"
#include "common/Instruments.h"
#include "common/OrderCheckTexts.h"
#include "common/Prices.h"
#include "common/Segments.h"

using namespace Constants;
using namespace OrderRules;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

void checkPrices(const OrderFields& order, const DecimalLimit& limit, CheckResult& result, bool capped = false)
{
    // Where the wire has more decimals than the screens show, the tick is cut like any price.
    const DecimalDetails details = decimalsOf(*order.oScrip);
    // With 7 decimals on the wire and 4 shown, kept is 4; with 2 and 2 it is 0, so a count is
    // passed on only when there are decimals to cut.
    const int kept = details.RoundOffDecimalDigits < details.DecimalDigits ? details.RoundOffDecimalDigits : 0;

    const PriceRules rules{limit, shownTick(*order.oScrip, kept), capped};
    checkPrice(order, rules, result);
    checkTrigger(order, rules, result);
    checkTriggerSide(order, result);
}

void checkDisclosedLots(const OrderFields& order, CheckResult& result)
{
    switch (order.oScrip->getMarketSegmentId()) {
    case C_V_NSX_DERIVATIVES:
        // Zero is let through first, since nothing is disclosed then. The threshold is 10 in this
        // segment and 25 in the default case.
        result.refuseIf(order.iDiscQty != 0 && disclosesLessThan(order, 10), OE91);
        break;
    case C_V_DGCX_DERIVATIVES:
        result.refuseIf(order.iQuantity < order.iDiscQty, u"Disclosed Lot cannot be less than Total Lot"_s);
        break;
    // Without this case the segment would fall into the default and be held to its threshold of
    // 25. The caller's general limits on the disclosed quantity still apply.
    case C_V_BSECDX_DERIVATIVES:
        break;
    default:
        result.refuseIf(order.iDiscQty != 0 && disclosesLessThan(order, 25), OE37);
    }
}

} // namespace

std::optional<CheckResult> FutureOrder::isValidCurrencyOrder() const
{
    const OrderFields& order = fields();
    const Scrip& scrip = *order.oScrip;

    CheckResult result = isValidFutureOrder();
    result.refuseIf(order.iQuantity <= 0, OE50);
    result.refuseIf(order.iQuantity > maxQuantity, OE77);
    result.refuseIf(order.iDiscQty < 0, OE78);
    result.refuseIf(order.iDiscQty > maxQuantity, OE79);
    result.refuseIf(order.iDiscQty > order.iQuantity, OE80);
    checkDisclosedLots(order, result);
    result.refuseIf(order.isIOC() && order.iDiscQty > 0, OE81);
    // Only this segment asks for a capped price check; the other two callers of checkPrices leave
    // the flag false.
    const bool capped = scrip.getMarketSegmentId() == C_V_NSX_DERIVATIVES;
    checkPrices(order, {decimalsOf(scrip).RoundOffDecimalDigits, OE40, OE76}, result, capped);
    return result;
}

std::optional<CheckResult> FutureOrder::isValidCommodityOrder() const
{
    const OrderFields& order = fields();
    DecimalLimit limit = locatorLimit(*order.oScrip);
    // Only the number of places is replaced; the rest of the limit stays as locatorLimit gave it.
    limit.places = decimalsOf(*order.oScrip).RoundOffDecimalDigits;

    CheckResult result = isValidFutureOrder();
    checkPrices(order, limit, result);
    return result;
}

std::optional<CheckResult> FutureOrder::isValidIDXnSTKOrder() const
{
    const OrderFields& order = fields();

    CheckResult result = isValidFutureOrder();
    checkContractQuantity(order, result);
    checkContractDisclosed(order, result);
    result.refuseIf(order.iDiscQty > order.iQuantity, OE18);
    checkFullDisclosure(order, result);
    checkPrices(order, locatorLimit(*order.oScrip), result);
    return result;
}

CheckResult FutureOrder::isValidFutureOrder() const
{
    const OrderFields& order = fields();
    const Scrip& scrip = *order.oScrip;

    CheckResult result;
    // Currency options are checked by this class too, and they carry a strike price and an option
    // type. Without the exception these two rules would refuse them.
    if (scrip.getInstrumentName() != C_S_INSTRUMENT_OPTCUR_TEXT) {
        result.refuseIf(!scrip.getStrikePrice().isEmpty(), OE57);
        result.refuseIf(!scrip.getOptionType().isEmpty(), OE58);
    }
    result.refuseIf(order.iDiscQty > order.iQuantity, OE18);
    return result;
}
