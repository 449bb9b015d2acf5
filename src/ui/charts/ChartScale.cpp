/*
 * Works out the span of a chart's axes and the values to label on them. of() widens the span of
 * the bars so that neither axis has zero length. The tick methods divide that span by the number
 * of labels wanted and choose a round step from the result.
 */
#include "ui/charts/ChartScale.h"

#include <algorithm>

namespace {

QList<qint64> multiples(qint64 step, qint64 from, qint64 to)
{
    QList<qint64> ticks;
    // With step 50 and a span of 120 to 260 this starts at 100, skips it and keeps 150, 200 and
    // 250.
    for (qint64 tick = from / step * step; tick <= to; tick += step) {
        if (tick >= from)
            ticks.append(tick);
    }
    return ticks;
}

} // namespace

ChartScale ChartScale::of(const ChartBars& bars, bool ranges, qint64 unit)
{
    if (bars.isEmpty())
        return {};
    ChartScale scale{bars.first().date, bars.first().date, bars.first().close, bars.first().close, unit};
    for (const ChartBar& bar : bars) {
        scale.from = std::min(scale.from, bar.date);
        scale.to = std::max(scale.to, bar.date);
        scale.low = std::min(scale.low, ranges ? bar.low : bar.close);
        scale.high = std::max(scale.high, ranges ? bar.high : bar.close);
    }
    scale.to += std::max<qint64>((scale.to - scale.from) / 25, 1);
    // A flat price still gets some height: closes that are all 500, with a unit of 5, span 495 to
    // 505.
    const qint64 air = std::max((scale.high - scale.low) / 10, unit);
    scale.low -= air;
    scale.high += air;
    return scale;
}

QList<qint64> ChartScale::priceTicks(int most) const
{
    // A span of 1000 with `most` 5 and `unit` 1 needs a step of at least 200, and the walk 1, 2,
    // 5, 10 and so on stops there. `unit` must be above 0 for the walk to end.
    const qint64 least = (high - low) / std::max(most, 2);
    for (qint64 power = unit;; power *= 10) {
        for (const int factor : {1, 2, 5}) {
            if (factor * power >= least)
                return multiples(factor * power, low, high);
        }
    }
}

QList<qint64> ChartScale::timeTicks(int most) const
{
    const qint64 least = (to - from) / std::max(most, 2);
    for (const qint64 minutes : {1, 2, 5, 10, 15, 30}) {
        if (minutes * 60 >= least)
            return multiples(minutes * 60, from, to);
    }
    constexpr int hour = 3600;
    // A least step of 4500 seconds rounds up to 7200, two hours.
    return multiples((least + hour - 1) / hour * hour, from, to);
}

QList<qint64> ChartScale::monthTicks(int most) const
{
    constexpr qint64 month = 30LL * 24 * 3600;
    const auto step = static_cast<int>((to - from) / month / std::max(most, 2)) + 1;
    // Stepping back one second lets a span that starts exactly on the first of a month keep that
    // month.
    const QDate start = ChartBar::timeAt(from - 1).date();
    QList<qint64> ticks;
    for (QDate day = QDate(start.year(), start.month(), 1).addMonths(1);
         day.isValid() && ChartBar::secondsAt(day) <= to; day = day.addMonths(step))
        ticks.append(ChartBar::secondsAt(day));
    return ticks.isEmpty() ? QList{from} : ticks;
}
