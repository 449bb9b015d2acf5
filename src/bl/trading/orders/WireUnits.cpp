/*
 * Turns typed prices into the whole units sent on the wire and tests them against the price tick.
 * All of it rests on wireFactor, which decides whether the instrument's own locator or that of its
 * segment applies, so a change there moves the sending, the tick test and the tick shown together.
 */
#include "bl/trading/orders/WireUnits.h"

#include "bl/trading/instruments/Scrip.h"
#include "common/Numbers.h"
#include "common/Prices.h"
#include "common/Segments.h"

using namespace Constants;
using namespace Utilities;

int locatorOf(const Scrip& scrip)
{
    // A factor of 0 would turn every price into 0 and a negative one would flip its sign, hence
    // the fallback.
    const int locator = toInt(scrip.getDecimalLocator());
    return locator > 0 ? locator : C_V_NORMAL_DECIMALlOCATOR;
}

int wireFactor(const Scrip& scrip)
{
    const int segment = scrip.getMarketSegmentId();
    const int locator = locatorOf(scrip);
    const int ofSegment = getExchangeDecimalDetails(segment, scrip.getInstrumentId()).DecimalLocator;
    switch (segment) {
    case C_V_MSX_CASH:
    case C_V_MSX_FAO:
    case C_V_BFX_DERIVATIVES:
    case C_V_GBOT_DERIVATIVES:
    case C_V_DFM_CASH:
    case C_V_ADX_CASH:
    case C_V_OFS_IPO_BONDS:
        return locator;
    // A locator of 10000 is used as it is, while one of 100 gives way to the segment's.
    case C_V_MSX_DERIVATIVES:
    case C_V_BSECDX_DERIVATIVES:
        // 100 is what a missing locator is stored as, and would cut a currency price to two decimals.
        return locator == C_V_NORMAL_DECIMALlOCATOR ? ofSegment : locator;
    default:
        return ofSegment;
    }
}

std::optional<qint64> wireUnits(const QString& price, const Scrip& scrip)
{
    // An empty price counts as 0 and so passes the tick test wherever the tick is not 0.
    if (price.isEmpty())
        return 0;
    const auto value = leadingReal(price);
    return value ? ConvertPriceToPaise(*value, wireFactor(scrip)) : std::nullopt;
}

bool isMultipleOf(qint64 value, qint64 step)
{
    // The zero test must come first, as a remainder by 0 is undefined.
    return step != 0 && value % step == 0;
}

bool isOnTick(const QString& price, const Scrip& scrip)
{
    const auto units = wireUnits(price, scrip);
    // The tick is already in wire units. With a factor of 100 and a tick of 5, 12.35 becomes 1235
    // and passes, while 12.37 becomes 1237 and fails.
    return units && isMultipleOf(*units, toInt64(scrip.getPriceTick()));
}

QString shownTick(const Scrip& scrip, int keptDecimals)
{
    return ConvertToDecimal(scrip.getPriceTick(), locatorDecimals(wireFactor(scrip)), keptDecimals);
}
