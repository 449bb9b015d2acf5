/*
 * Answers questions about an order or instrument by comparing one field, such as the segment,
 * series or status, with fixed values, so that callers share the same lists.
 */
#include "bl/trading/orders/OrderTerms.h"

#include "bl/trading/orders/OrderDetails.h"
#include "bl/trading/orders/OrderRules.h"
#include "common/Instruments.h"
#include "common/OrderVocabulary.h"
#include "common/Segments.h"
#include "common/Texts.h"

using namespace Constants;
using OrderRules::isAnyOf;

namespace OrderTerms {

bool isGulf(const Scrip& scrip)
{
    return isAnyOf(scrip.getMarketSegmentId(), {C_V_ADX_CASH, C_V_DFM_CASH});
}

bool carriesProtection(const Scrip& scrip)
{
    return isAnyOf(scrip.getMarketSegmentId(), {C_V_MCX_DERIVATIVES, C_V_MSX_CASH, C_V_MSX_FAO});
}

bool carriesCOL(const Scrip& scrip)
{
    return isAnyOf(scrip.getMarketSegmentId(), {C_V_NSE_DERIVATIVES, C_V_NSX_DERIVATIVES, C_V_BSECDX_DERIVATIVES});
}

bool isCallAuctionSeries(const Scrip& scrip)
{
    return scrip.getSeries() == C_S_SHORT_INST_CALLAUCTION_SERIES_TEXT;
}

bool isPrivate(const OrderFields& order)
{
    // noLongerPrivate is left out, so an order whose privacy was withdrawn counts as public.
    return isAnyOf(order.sPrivateOrder, {madePrivate, privateAgain});
}

bool isChangeable(const OrderDetails& row)
{
    return isAnyOf(row.iOrderStatus, {C_V_ORDERSTATUS_PENDING, C_V_ORDERSTATUS_AMOSUBMITTED});
}

void dropZeroStrike(Scrip& scrip)
{
    // The instrument is changed in place, so everyone holding the same object sees the empty
    // strike.
    if (scrip.getStrikePrice() == C_S_ZERO)
        scrip.setStrikePrice({});
}

} // namespace OrderTerms
