#pragma once

#include "bl/trading/marketdata/ChartBar.h"

/// What a chart's axes span, and where their labels stand.
struct ChartScale {
    /// Spans the closes of the bars, or their whole `ranges`, with some air. The time axis runs on past the last bar,
    /// which could not be touched otherwise. `unit` is the smallest step of a shown price.
    static ChartScale of(const ChartBars& bars, bool ranges, qint64 unit);

    /// Round prices, no more than about `most`.
    QList<qint64> priceTicks(int most) const;
    /// Round times of day.
    QList<qint64> timeTicks(int most) const;
    /// First days of months.
    QList<qint64> monthTicks(int most) const;

    qint64 from = 0;
    qint64 to = 1;
    qint64 low = 0;
    qint64 high = 1;
    qint64 unit = 1;
};
