#include "bl/trading/marketdata/LiveBars.h"

#include "bl/trading/marketdata/FeedRecords.h"
#include "common/Numbers.h"
#include "common/Tags.h"

using namespace Constants;
using namespace Utilities;

namespace LiveBars {
namespace {

constexpr int interval = ChartBar::interval;

/// Reads "YYYY-MM-DD hhmmss".
std::optional<qint64> readTradeTime(QStringView stamp)
{
    constexpr QStringView layout = u"0000-00-00 000000";
    const auto fits = [](QChar sent, QChar wanted) { return wanted == u'0' ? isDigit(sent) : sent == wanted; };
    if (!std::ranges::equal(stamp, layout, fits))
        return std::nullopt;

    const auto number = [stamp](int position, int length) { return toInt(stamp.sliced(position, length)); };
    const QDate day(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(13, 2), number(15, 2));
    if (!day.isValid() || !time.isValid())
        return std::nullopt;
    return ChartBar::secondsAt(day, time);
}

/// Straight after the last bar or, after a pause, at the first whole interval from its end that reaches the trade.
qint64 nextStart(const ChartBar& last, qint64 time)
{
    const qint64 pause = time - last.date;
    return pause <= interval ? last.dateO + interval : last.date + (pause + interval - 1) / interval * interval;
}

} // namespace

bool applyQuote(ChartBars& bars, QStringView record)
{
    const auto [priceText, stamp] = FeedRecords::values(record, C_V_TAG_LTP, C_V_TAG_LTT);
    const qint64 price = toInt64(priceText);
    const auto time = readTradeTime(stamp);
    if (bars.size() < 2 || price <= 0 || price > ChartBar::priceLimit || !time)
        return false;

    ChartBar& last = bars.last();
    // A bar opened after a pause has its first trades before its nominal start.
    if (*time < std::min(last.dateO, last.date))
        return false;

    if (last.date - last.dateO <= interval && *time - last.dateO <= interval) {
        last.date = *time;
        last.high = std::max(last.high, price);
        last.low = std::min(last.low, price);
        last.close = price;
    } else {
        const qint64 start = nextStart(last, *time);
        last.date = last.dateO + interval;
        bars.append({start, *time, price, price, price, price});
    }
    return true;
}

} // namespace LiveBars
