/*
 * Puts each exchange's rules together from shared steps and maps segments to exchanges. The
 * helpers return lists of steps that `operator+` joins, and each constructor hands the finished
 * lists to `Exchange` as hooks. The order within a list is the order in which the steps run and
 * report. A hook that a constructor does not name stays empty, so instruments of that kind meet
 * the common rules only.
 */
#include "bl/trading/exchanges/Exchanges.h"

#include "bl/trading/exchanges/ExchangeSteps.h"
#include "common/OrderCheckTexts.h"
#include "common/Segments.h"

#include <algorithm>
#include <array>

using namespace Constants;
using namespace ExchangeSteps;

namespace {

using Steps = Exchange::Steps;

// The first list is taken by value, so a list such as `cash` can be extended without being changed
// itself.
Steps operator+(Steps first, const Steps& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Steps prices(Decimals decimals, TickText tickText)
{
    return {price(decimals, tickText), trigger(decimals, tickText)};
}

// All three depend on `withLot`: without a market lot, even disclosing more than the quantity is
// not tested here.
Steps lots()
{
    return {withLot({disclosedAtMostAll(OE18), quantityInLots, disclosedInLots})};
}

// With 1000 ordered, 0 and 250 to 1000 pass and 200 is refused. The parameter only changes the
// message for disclosing too much.
Steps quarterDisclosed(QLatin1StringView aboveQuantity = OE48)
{
    return {disclosedAtMostAll(aboveQuantity), disclosedAtLeast(25, OE37)};
}

// Does not use `prices`, because the price and the trigger show their ticks differently in the
// messages.
Steps currencyContract()
{
    return {disclosedAtMostAll(OE48), disclosedAtLeast(10, OE19), price(Decimals::Four, TickText::CutToFour),
            trigger(Decimals::Four, TickText::Whole)};
}

/// A stock exchange's derivatives follow its cash rules, and disclose all or nothing.
Exchange::Hooks stockExchange(const Steps& cash, const Steps& currency = {})
{
    // For a quantity of 100 in lots of 50, disclosing 50 passes the cash rules, but the added step
    // refuses it for a derivative. The commodity hooks stay empty.
    return {.equity = cash, .derivative = cash + Steps{disclosedInFull}, .currency = currency};
}

bool isDisclosed(const OrderFields& order)
{
    return order.iDiscQty > 0;
}

// C_V_MSX_CASH and C_V_MSX_FAO share the rules of `MCXSX` with other segments, yet skip its lot
// tests.
bool isOutsideCashAndFao(const OrderFields& order)
{
    const int segment = order.oScrip->getMarketSegmentId();
    return segment != C_V_MSX_CASH && segment != C_V_MSX_FAO;
}

// Gives every exchange a maker of the same function type, which is what lets the table hold them.
template <typename Rules>
std::unique_ptr<Exchange> make()
{
    return std::make_unique<Rules>();
}

struct SegmentExchange {
    int segmentId;
    std::unique_ptr<Exchange> (*make)();
};

// Holds functions and not exchanges, so that the table can be constant. A row alone does not open
// a segment to orders: C_V_NCDEX_SPOT has one here but none in `segmentTerms`, so its orders are
// refused with OE2.
constexpr auto exchanges = std::to_array<SegmentExchange>({
    {C_V_NSE_CASH, make<NSE>},
    {C_V_NSE_DERIVATIVES, make<NSE>},
    {C_V_BSE_CASH, make<BSE>},
    {C_V_BSE_DERIVATIVES, make<BSE>},
    {C_V_MCX_DERIVATIVES, make<MCX>},
    {C_V_MCX_SPOT, make<MCX>},
    {C_V_NCDEX_DERIVATIVES, make<NCDEX>},
    {C_V_NCDEX_SPOT, make<NCDEX>},
    {C_V_NSEL_DERIVATIVES, make<NSEL>},
    {C_V_NSEL_SPOT, make<NSEL>},
    {C_V_MSX_DERIVATIVES, make<MCXSX>},
    {C_V_MSX_SPOT, make<MCXSX>},
    {C_V_NSX_DERIVATIVES, make<NSX>},
    {C_V_NSX_SPOT, make<NSX>},
    {C_V_MSX_CASH, make<MCXSX>},
    {C_V_MSX_FAO, make<MCXSX>},
    {C_V_NMCE_DERIVATIVES, make<NMCE>},
    {C_V_DGCX_DERIVATIVES, make<DGCX>},
    {C_V_BFX_DERIVATIVES, make<BFX>},
    {C_V_GBOT_DERIVATIVES, make<GBOT>},
    {C_V_DFM_CASH, make<DFM>},
    {C_V_ADX_CASH, make<ADX>},
    {C_V_OFS_IPO_BONDS, make<NSEOTS>},
    {C_V_BSECDX_DERIVATIVES, make<BSX>},
    {C_V_BSECDX_SPOT, make<BSX>},
});

} // namespace

// Builds a new exchange on each call, and the caller owns it. The result must be tested for null
// before use.
std::unique_ptr<Exchange> exchangeFor(int segmentId)
{
    const auto row = std::ranges::find(exchanges, segmentId, &SegmentExchange::segmentId);
    return row == exchanges.end() ? nullptr : row->make();
}

NSE::NSE()
    : Exchange(stockExchange(prices(Decimals::Two, TickText::Whole) + lots()))
{
}

// Written out step by step instead of with `prices`, because the protection percentage comes first
// and the IOC test stands between price and trigger.
BSE::BSE()
    : Exchange(stockExchange(Steps{protectionPercentage, price(Decimals::Two, TickText::Whole), iocAtMarketOnly,
                                   trigger(Decimals::Two, TickText::Whole)}
                             + lots()))
{
}

MCX::MCX()
    : Exchange({.commodity = quarterDisclosed() + prices(Decimals::Two, TickText::Whole)})
{
}

// The lot test for the disclosed quantity runs only when something is disclosed. The floor of 10
// percent sits inside `withLot`, so it too needs a market lot.
NCDEX::NCDEX()
    : Exchange({.commodity = prices(Decimals::Two, TickText::Whole)
                             + Steps{withLot({quantityInLots, disclosedAtMostAll(OE18),
                                              when(isDisclosed, disclosedInLots), disclosedAtLeast(10, OE19)})}})
{
}

// The first argument serves cash and F&O, the second currencies. Currencies get no lot test, but
// must disclose at least 10 percent if anything.
MCXSX::MCXSX()
    : Exchange(stockExchange(prices(Decimals::Four, TickText::TenThousandths)
                                 + Steps{withLot({disclosedAtMostAll(OE18), when(isOutsideCashAndFao, quantityInLots),
                                                  when(isOutsideCashAndFao, disclosedInLots)})},
                             Steps{disclosedAtMostAll(OE48), disclosedAtLeast(10, OE91)}
                                 + prices(Decimals::Four, TickText::TenThousandths)))
{
}

// `stepsFor` sends both spot commodities and NSEL auctions to this hook.
NSEL::NSEL()
    : Exchange({.spotCommodity = quarterDisclosed() + prices(Decimals::Two, TickText::Whole)})
{
}

NSX::NSX()
    : Exchange({.currency = currencyContract()})
{
}

NMCE::NMCE()
    : Exchange({.commodity = quarterDisclosed(OE18) + prices(Decimals::Two, TickText::Whole)})
{
}

DGCX::DGCX()
    : Exchange({.commodity = quarterDisclosed() + prices(Decimals::Two, TickText::None)})
{
}

// The places follow the instrument's locator: "10000" allows four. A missed tick is refused
// without being named.
BFX::BFX()
    : Exchange({.commodity = quarterDisclosed() + prices(Decimals::OfLocator, TickText::None)})
{
}

ADX::ADX()
    : Exchange(stockExchange(prices(Decimals::OfWire, TickText::Whole) + lots()))
{
}

DFM::DFM()
    : Exchange(stockExchange(prices(Decimals::OfLocator, TickText::None) + lots()))
{
}

NSEOTS::NSEOTS()
    : Exchange({.equity = prices(Decimals::Two, TickText::Whole) + lots()})
{
}

// Sets no lower limit for the disclosed quantity, unlike the other commodity exchanges here.
GBOT::GBOT()
    : Exchange({.commodity = Steps{disclosedAtMostAll(OE48)} + prices(Decimals::OfLocator, TickText::None)})
{
}

BSX::BSX()
    : Exchange({.currency = currencyContract()})
{
}
