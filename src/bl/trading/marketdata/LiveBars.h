#pragma once

#include "bl/trading/marketdata/ChartBar.h"

/// Carries an intraday chart on from the quotes of its instrument.
namespace LiveBars {

/// Extends the last bar with the trade of one quote record, or opens the next. False, with no effect, for a record
/// without a price above 0 or a readable time, for a trade older than the last bar, and with fewer than two bars.
bool applyQuote(ChartBars& bars, QStringView record);

} // namespace LiveBars
