/*
 * Tests an order against the rules shared by the exchanges and gathers the refusals in one
 * CheckResult. The table `segmentTerms` gives a segment's product family and validities, and the
 * product and validity tests read it through `termsOf`. `checkCommonExchangeRules` hands the same
 * result from check to check and does not stop at a refusal, so a later check must cope with
 * values that an earlier one has refused. Nothing here changes the order.
 */
#include "bl/trading/exchanges/CommonRules.h"

#include "bl/trading/orders/InstrumentClass.h"
#include "bl/trading/orders/OrderRules.h"
#include "common/Instruments.h"
#include "common/OrderCheckTexts.h"
#include "common/OrderVocabulary.h"
#include "common/Segments.h"

#include <array>
#include <cmath>

using namespace Constants;
using namespace OrderRules;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

enum class Products { Cash, Derivative, OfferForSale };

// One row of the table. A row that names fewer than five validities leaves the other places as
// empty views, and a sixth validity would need a larger array.
struct SegmentTerms {
    int segmentId;
    Products products;
    std::array<QLatin1StringView, 5> validities;
};

// A segment without validities, or without a row, takes no orders.
constexpr auto segmentTerms = std::to_array<SegmentTerms>({
    {C_V_NSE_CASH, Products::Cash, {C_S_VALUE_DAY, C_S_VALUE_IOC}},
    {C_V_NSE_DERIVATIVES, Products::Derivative, {C_S_VALUE_DAY, C_S_VALUE_IOC}},
    {C_V_BSE_CASH, Products::Cash, {C_S_VALUE_EOSESS, C_S_VALUE_EOTODY, C_S_VALUE_EOSTLM, C_S_VALUE_IOC}},
    {C_V_BSE_DERIVATIVES, Products::Derivative, {C_S_VALUE_DAY, C_S_VALUE_GTD, C_S_VALUE_GTC}},
    {C_V_MCX_DERIVATIVES, Products::Derivative, {C_S_VALUE_DAY, C_S_VALUE_IOC, C_S_VALUE_GTD, C_S_VALUE_GTC}},
    {C_V_MCX_SPOT, Products::Derivative, {}},
    {C_V_NCDEX_DERIVATIVES, Products::Derivative, {C_S_VALUE_DAY, C_S_VALUE_IOC, C_S_VALUE_GTD, C_S_VALUE_GTC}},
    {C_V_NSEL_DERIVATIVES, Products::Derivative, {C_S_VALUE_DAY, C_S_VALUE_IOC, C_S_VALUE_GTD, C_S_VALUE_GTC}},
    {C_V_NSEL_SPOT, Products::Derivative, {}},
    {C_V_MSX_DERIVATIVES, Products::Derivative, {C_S_VALUE_DAY, C_S_VALUE_IOC, C_S_VALUE_GTD, C_S_VALUE_GTC}},
    {C_V_MSX_SPOT, Products::Derivative, {}},
    {C_V_NSX_DERIVATIVES, Products::Derivative, {C_S_VALUE_DAY, C_S_VALUE_IOC}},
    {C_V_NSX_SPOT, Products::Derivative, {}},
    {C_V_MSX_CASH, Products::Cash, {C_S_VALUE_DAY, C_S_VALUE_IOC, C_S_VALUE_EOS}},
    {C_V_MSX_FAO, Products::Derivative, {C_S_VALUE_DAY, C_S_VALUE_IOC, C_S_VALUE_EOS}},
    {C_V_NMCE_DERIVATIVES, Products::Derivative, {C_S_VALUE_DAY, C_S_VALUE_IOC, C_S_VALUE_GTD, C_S_VALUE_GTC}},
    {C_V_DGCX_DERIVATIVES,
     Products::Derivative,
     {C_S_VALUE_DAY, C_S_VALUE_GTD, C_S_VALUE_GTC, C_S_VALUE_IOC, C_S_VALUE_GTT}},
    {C_V_BFX_DERIVATIVES,
     Products::Derivative,
     {C_S_VALUE_DAY, C_S_VALUE_GTD, C_S_VALUE_GTC, C_S_VALUE_IOC, C_S_VALUE_GTT}},
    {C_V_GBOT_DERIVATIVES, Products::Derivative, {C_S_VALUE_DAY, C_S_VALUE_IOC, C_S_VALUE_EOS, C_S_VALUE_FOK_TEXT}},
    {C_V_GBOT_SPOT, Products::Derivative, {}},
    {C_V_DFM_CASH, Products::Cash, {C_S_VALUE_DAY, C_S_VALUE_GTD, C_S_VALUE_GTC, C_S_VALUE_GTW, C_S_VALUE_GTM}},
    {C_V_ADX_CASH, Products::Cash, {C_S_VALUE_DAY, C_S_VALUE_GTD, C_S_VALUE_GTC, C_S_VALUE_GTW, C_S_VALUE_GTM}},
    {C_V_OFS_IPO_BONDS, Products::OfferForSale, {C_S_VALUE_DAY}},
    {C_V_BSECDX_DERIVATIVES, Products::Derivative, {C_S_VALUE_DAY, C_S_VALUE_IOC}},
    {C_V_BSECDX_SPOT, Products::Derivative, {}},
});

// Null for a segment without a row, so callers test the pointer before they read it. The row lies
// in the constant table and outlives every order.
const SegmentTerms* termsOf(const Scrip& scrip)
{
    const auto row = std::ranges::find(segmentTerms, scrip.getMarketSegmentId(), &SegmentTerms::segmentId);
    return row == segmentTerms.end() ? nullptr : &*row;
}

// `exchangeAllowed` holds mapped ids while `segmentId` is the unmapped one, so a plain `contains`
// here would compare two different numberings.
bool isAllowedSegment(const QList<int>& exchangeAllowed, int segmentId)
{
    return validateLoginAllowed(QString::number(segmentId), exchangeAllowed);
}

// A segment without a row allows no product. The family picks the test: C_S_PRODUCTTYPE_MTF_TEXT
// passes in C_V_NSE_CASH, but C_V_OFS_IPO_BONDS takes C_S_PRODUCTTYPE_OFS_TEXT alone.
bool isAllowedProduct(const QString& product, const Scrip& scrip)
{
    const SegmentTerms* terms = termsOf(scrip);
    if (!terms)
        return false;
    if (terms->products == Products::Derivative)
        return isDerivativeProduct(product, terms->segmentId);
    if (terms->products == Products::OfferForSale)
        return product == C_S_PRODUCTTYPE_OFS_TEXT;
    return isAnyOf(product, {C_S_PRODUCTTYPE_MARGIN_TEXT, C_S_PRODUCTTYPE_DELIVERY_TEXT, C_S_PRODUCTTYPE_MTF_TEXT,
                             C_S_PRODUCTTYPE_MP_TEXT, C_S_PRODUCTTYPE_PTST_TEXT});
}

// The auction test comes before the row is used, so an auction instrument takes EOS and nothing
// else, even where the row has no EOS, as in C_V_NSEL_DERIVATIVES. For other instruments an empty
// validity has to be turned away first, as it would equal the unused places of the row.
bool isAllowedValidity(const QString& validity, const Scrip& scrip)
{
    const SegmentTerms* terms = termsOf(scrip);
    if (isAuctionInstrument(scrip.getInstrumentId()))
        return validity == C_S_VALUE_EOS;
    // The unused places of a row are empty.
    return terms && !validity.isEmpty()
           && std::ranges::any_of(terms->validities, [&validity](QLatin1StringView each) { return validity == each; });
}

bool hasKnownSide(const OrderFields& order)
{
    return isAnyOf(order.sOrderSide, {C_S_ORDER_BUY_TEXT, C_S_ORDER_SELL_TEXT});
}

void checkAfterMarket(const OrderFields& order, CheckResult& result)
{
    if (!order.isAfterMarket())
        return;
    // The two MSX segments are left out of this validity test; for them `isAllowedValidity` still
    // applies.
    if (!isAnyOf(order.oScrip->getMarketSegmentId(), {C_V_MSX_CASH, C_V_MSX_FAO}))
        result.refuseIf(!isAnyOf(order.sValidity, {C_S_VALUE_DAY, C_S_VALUE_EOSESS}), OE5);
    result.refuseIf(order.sProductType == C_S_PRODUCTTYPE_MTF_TEXT, OE82);
    result.refuseIf(order.sProductType == C_S_PRODUCTTYPE_PTST_TEXT, OE83);
    result.refuseIf(order.isMarginPlus(), OE84);
}

// Only a request that changes a placed order must carry the time and ids it got when it was
// placed. The client id is tested on new orders too, and 0 passes.
void checkOrderNumbers(const OrderFields& order, CheckResult& result)
{
    if (order.changesPlacedOrder()) {
        result.refuseIf(order.sOrderTime.isEmpty(), OE9);
        checkGatewayOrderId(order, result);
        checkExchangeOrderId(order, result);
    }
    result.refuseIf(order.iClientOrderId < 0, OE13);
}

void checkAmounts(const OrderFields& order, CheckResult& result)
{
    const Scrip& scrip = *order.oScrip;
    result.refuseIf(order.sPrice.isEmpty(), OE14);
    result.refuseIf(valueOf(order.sPrice) < 0, OE15);
    result.refuseIf(order.iQuantity <= 0, OE16);
    result.refuseIf(order.iDiscQty < 0, OE17);
    // A disclosed quantity of 0 is exempt. With a quantity of 200, disclosing 15 is 7.5 percent
    // and is refused, while 20 is exactly 10 percent and passes.
    if (scrip.getInstrumentName() == C_S_INSTRUMENT_EQUITIES_TEXT && scrip.getMarketSegmentId() != C_V_ADX_CASH)
        result.refuseIf(order.iDiscQty > 0 && disclosesLessThan(order, 10), OE19);
}

// The trigger is compared with the price only when both are above 0 and the side is known: a price
// of 0 means at market and gives nothing to compare with. For a trigger of 105 and a price of 100
// the comparison is `greater`, and `checkTriggerSide` judges that by the order's side. A missing
// trigger is refused further down.
void checkStopLoss(const OrderFields& order, CheckResult& result)
{
    if (!order.isStopLoss())
        return;
    const double price = valueOf(order.sPrice);
    const double trigger = valueOf(order.sTriggerPrice);
    if (price > 0 && trigger > 0 && hasKnownSide(order))
        checkTriggerSide(order, trigger <=> price, result);
    result.refuseIf(order.sPrice.isEmpty(), OE14);
    result.refuseIf(trigger <= 0, OE25);
    result.refuseIf(order.sTriggerPrice.isEmpty(), OE26);
    checkStopLossValidity(order, result);
}

// Goes by the instrument's name, not its id. Both the name that `InstrumentInfo::renameSpot`
// replaces and the one it sets are listed, so a renamed instrument is still recognised.
bool isSpot(const Scrip& scrip)
{
    return isAnyOf(scrip.getInstrumentName(), {C_S_INSTRUMENT_FUTSPT_TEXT, C_S_INSTRUMENT_CUR_TEXT,
                                               C_S_INSTRUMENT_MCXFUTSPT_TEXT, C_S_INSTRUMENT_NCDEXSPOT_TEXT});
}

// Applies to auctions in C_V_NSEL_DERIVATIVES only. `isAllowedValidity` already holds auctions in
// any segment to EOS; this adds the ban on a disclosed quantity.
void checkAuction(const OrderFields& order, CheckResult& result)
{
    const Scrip& scrip = *order.oScrip;
    if (scrip.getMarketSegmentId() != C_V_NSEL_DERIVATIVES || !isAuctionInstrument(scrip.getInstrumentId()))
        return;
    result.refuseIf(order.iDiscQty > 0, u"Disclosed Qty not allowed for Auction order"_s);
    result.refuseIf(order.sValidity != C_S_VALUE_EOS, u"Only EOS Validity allowed for Auction Market"_s);
}

} // namespace

// The instrument is dereferenced at once, here and in the helpers, so the caller must have ruled
// out a null one, as `Exchange::isValidOrder` does.
CheckResult checkCommonExchangeRules(const OrderFields& order, const QList<int>& exchangeAllowed)
{
    const Scrip& scrip = *order.oScrip;

    CheckResult result;
    result.refuseIf(!isAllowedSegment(exchangeAllowed, scrip.getMarketSegmentId()), OE1);
    result.refuseIf(!isAllowedProduct(order.sProductType, scrip), OE2);
    result.refuseIf(!isAllowedValidity(order.sValidity, scrip), OE3);
    checkAfterMarket(order, result);
    // An order must be either a stop loss or of a type that takes no trigger; any other type is
    // unknown here.
    result.refuseIf(!order.isStopLoss() && !takesNoTrigger(order), OE6);
    result.refuseIf(!order.hasKnownRequestType(), OE7);
    result.refuseIf(!hasKnownSide(order), OE8);
    checkOrderNumbers(order, result);
    checkAmounts(order, result);
    checkStopLoss(order, result);
    // The absolute value makes a negative trigger count as well: -5 is refused like 5, and 0
    // passes.
    result.refuseIf(takesNoTrigger(order) && std::abs(valueOf(order.sTriggerPrice)) > 0, OE28);
    result.refuseIf(isSpot(scrip), OE29);
    checkMarginPlusValidity(order, result);
    // The ban on disclosing part of an IOC order is tied to these two order types; other types
    // skip it.
    if (isAnyOf(order.sOrderType, {C_S_ORDER_REGULARLOT_TEXT, C_S_ORDER_CALLAUCTION_TEXT}))
        result.refuseIf(order.isIOC() && order.iDiscQty > 0, OE31);
    checkAuction(order, result);
    checkCallAuction(order, result);
    checkGoodTillDays(order, result);
    return result;
}
