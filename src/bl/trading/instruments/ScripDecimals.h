#pragma once

#include "bl/trading/instruments/Scrip.h"
#include "common/Prices.h"

/// The scale at which an instrument's prices arrive, and the decimals that they are shown with.
inline DecimalDetails decimalsOf(const Scrip& scrip)
{
    return Utilities::getExchangeDecimalDetails(scrip.getMarketSegmentId(), scrip.getInstrumentId(),
                                                scrip.getDecimalLocator());
}
