/*
 * Runs an order through the common rules and then through the steps that its exchange adds for
 * that kind of instrument. Only when both leave the result clean does `finish` rewrite the order
 * into the form that is sent. The hooks are fixed at construction and the check is const, so what
 * changes is the order and its instrument.
 */
#include "bl/trading/exchanges/Exchange.h"

#include "bl/trading/exchanges/CommonRules.h"
#include "bl/trading/orders/InstrumentClass.h"
#include "bl/trading/orders/OrderRules.h"
#include "bl/trading/orders/WireUnits.h"
#include "common/Instruments.h"
#include "common/Numbers.h"
#include "common/OrderCheckTexts.h"
#include "common/OrderVocabulary.h"
#include "common/Segments.h"
#include "common/Texts.h"

using namespace Constants;
using namespace OrderRules;
using namespace Utilities;

namespace {

// Products outside the two pairs keep their name. This must follow the checks, because the cash
// list of `isAllowedProduct` knows the typed names and not these.
QString afterMarketProduct(const QString& product)
{
    if (isAnyOf(product, {C_S_PRODUCTTYPE_MARGIN_TEXT, C_S_PRODUCTTYPE_INTRADAY_TEXT}))
        return C_S_PRODUCTTYPE_AMO_MARGIN_TEXT;
    if (isAnyOf(product, {C_S_PRODUCTTYPE_DELIVERY_TEXT, C_S_PRODUCTTYPE_CARRYFORWARD_TEXT}))
        return C_S_PRODUCTTYPE_AMO_DELIVERY_TEXT;
    return product;
}

/// Some exchanges write "all of it is disclosed" as 0, others as the whole quantity.
qint64 wireDisclosedQty(const OrderFields& order)
{
    // A real part goes out as typed: 300 of 1000 stays 300. What is left is 0 or the whole, as the
    // checks allow. With 1000 ordered, C_V_MCX_DERIVATIVES turns 0 into 1000, and the default case
    // turns 1000 into 0.
    if (order.iDiscQty > 0 && order.iDiscQty < order.iQuantity)
        return order.iDiscQty;

    switch (order.oScrip->getMarketSegmentId()) {
    case C_V_MCX_DERIVATIVES:
    case C_V_MSX_DERIVATIVES:
    case C_V_NMCE_DERIVATIVES:
    case C_V_DGCX_DERIVATIVES:
    case C_V_BFX_DERIVATIVES:
    case C_V_BSECDX_DERIVATIVES:
        return order.iQuantity;
    case C_V_NSEL_DERIVATIVES:
        return order.oScrip->getInstrumentId() == C_V_INSTRUMENT_SPTCOM ? order.iQuantity : order.iDiscQty;
    default:
        return 0;
    }
}

/// Nothing for a price that is no number, or finer than the wire's scale: rounded to 0, it would go at market.
std::optional<qint64> exactUnits(const QString& price, const Scrip& scrip)
{
    // Dividing the units back shows whether rounding lost anything. With a factor of 100, "12.34"
    // gives 1234 and 12.34 again, but "12.345" cannot come back from whole units and yields
    // nothing. Multiplying the price instead could miss a whole number through floating-point
    // error. An empty text skips the comparison.
    const auto units = wireUnits(price, scrip);
    const bool exact = units && (price.isEmpty() || static_cast<double>(*units) / wireFactor(scrip) == valueOf(price));
    return exact ? units : std::nullopt;
}

// Both conversions come before the first setter, so a refusal here leaves the order untouched. The
// trigger text of an order that is no stop loss is not read.
CheckResult finish(IOrder& order)
{
    Scrip& scrip = *order.fields().oScrip;
    const auto price = exactUnits(order.getPrice(), scrip);
    const auto trigger = exactUnits(order.fields().isStopLoss() ? order.getTriggerPrice() : QString(), scrip);
    // Not every instrument meets a test of its decimals at the scale that is sent.
    if (!price || !trigger)
        return CheckResult::refused(price ? OE70 : OE15);

    // Changes the instrument that the order points to, not a copy: a strike of -1 becomes zero.
    if (toInt64(scrip.getStrikePrice()) < 0)
        scrip.setStrikePrice(C_S_ZERO);
    if (order.fields().isAfterMarket())
        order.setProductType(afterMarketProduct(order.getProductType()));
    if (order.getOrderRequestType() == C_V_ORDER_REQUEST_ENTRY)
        order.setOrderTime(C_S_ZERO);
    order.setDisclosedQty(wireDisclosedQty(order.fields()));
    order.setPrice(QString::number(*price));
    order.setTriggerPrice(QString::number(*trigger));
    return {};
}

} // namespace

Exchange::Exchange(Hooks hooks)
    : m_hooks(std::move(hooks))
{
}

// The null test must come first, since the common rules and the steps dereference the instrument.
// The steps run even after a common rule has refused, so that their refusals are added too.
CheckResult Exchange::isValidOrder(IOrder& order, const QList<int>& exchangeAllowed) const
{
    const ScripPtr scrip = order.getScripDetails();
    if (!scrip)
        return CheckResult::refused(OE_VALIDATION_ERROR);

    CheckResult result = checkCommonExchangeRules(order.fields(), exchangeAllowed);
    for (const Step& step : stepsFor(*scrip))
        step(order.fields(), result);
    return result.isClean() ? finish(order) : result;
}

// The id is worked out from the name and segment, not read from the instrument. Spot commodities
// and NSEL auctions are picked before the class is looked at. A hook that an exchange left empty
// yields no steps, and then the common rules alone decide.
Exchange::Steps Exchange::stepsFor(const Scrip& scrip) const
{
    const QString name = scrip.getInstrumentName();
    const int segment = scrip.getMarketSegmentId();
    const int id = getInstrumentId(name, segment);
    if (id == C_V_INSTRUMENT_SPTCOM || (isAuctionInstrument(id) && segment == C_V_NSEL_DERIVATIVES))
        return m_hooks.spotCommodity;

    switch (instrumentClass(id)) {
    case InstrumentClass::Equity:
        // Unknown names have the id of an equity too.
        return name == C_S_INSTRUMENT_EQUITIES_TEXT ? m_hooks.equity : Steps();
    case InstrumentClass::Future:
    case InstrumentClass::Option:
        // A commodity option is classed with the other options but follows the commodity rules.
        return id == C_V_INSTRUMENT_OPTCOM ? m_hooks.commodity : m_hooks.derivative;
    case InstrumentClass::Commodity:
        return m_hooks.commodity;
    case InstrumentClass::Currency:
        return m_hooks.currency;
    default:
        return {};
    }
}
