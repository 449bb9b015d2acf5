// The keeper's clocks: the look-ups of each request, and the trading day that its requests live in.

#include "bl/trading/requests/RequestKeeper.h"
#include "bl/trading/requests/RequestNotices.h"
#include "bl/trading/requests/TradingDay.h"

#include <algorithm>

using RequestFlow::Sign;
using Stage = RequestLife::Stage;

namespace {

/// While anything is followed, so that a request lapses at the end of its day even when nothing else is heard.
constexpr std::chrono::minutes dayCheckInterval{1};

} // namespace

// One timer walks the look-up times, as a timer holds one run at a time. Once the window has closed, a request that is
// still unknown, because no whole book has come back since, is looked up again each `lookUpAfterWindow`.
void RequestKeeper::scheduleLookUp(Kept& kept)
{
    const RequestLife& life = kept.life;
    const auto upcoming = std::ranges::find_if(RequestLife::lookUpTimes,
                                               [&life](std::chrono::seconds at) { return at > life.lookedUpTo(); });
    const bool awaitsWholeBook = life.isUnknown() || (life.stage() == Stage::Accepted && life.placesOrder());
    if (upcoming == RequestLife::lookUpTimes.end() && !awaitsWholeBook)
        return;
    const std::chrono::seconds at =
        upcoming != RequestLife::lookUpTimes.end() ? *upcoming : life.lookedUpTo() + RequestLife::lookUpAfterWindow;
    const auto left = std::max(std::chrono::milliseconds(at) - life.followed(), std::chrono::milliseconds(0));
    kept.lookUp.once(left, [this, &kept, at] {
        checkDay();
        if (!kept.life.isFollowed())
            return;
        kept.life.lookUpTo(at);
        scheduleLookUp(kept);
        step(kept, Sign::LookUpDue);
    });
}

// The day is the broker's, once a login has read its clock; the record's numbers keep a later day of their own. Before,
// the device's, unless the record's numbers or a request followed are of a later one: the clock has been set back, and
// that day has not ended.
QDate RequestKeeper::currentDay() const
{
    QDate day = TradingDay::today();
    if (TradingDay::isBrokers())
        return day;
    if (const QDate recorded = m_record.day(); recorded.isValid())
        day = std::max(day, recorded);
    for (const Kept& kept : m_kept) {
        if (kept.life.isFollowed() || kept.life.isWatched())
            day = std::max(day, kept.life.day());
    }
    return day;
}

// Before any sign of a session is applied, so that no book, message or number of a new day settles a request of the
// last. Without a session the next login checks it.
void RequestKeeper::checkDay()
{
    if (!m_rows)
        return;
    const QDate today = currentDay();
    enterDay(today);
    for (Kept& kept : m_kept) {
        if ((kept.life.isFollowed() || kept.life.isWatched()) && kept.life.day() < today)
            step(kept, Sign::NewDay);
    }
}

void RequestKeeper::enterDay(QDate today)
{
    // A verdict is of its day's book. A day that only seems earlier, because the clock has been set back, keeps them.
    if (const QDate last = std::exchange(m_day, today); !last.isValid() || today > last)
        m_notices->forgetVerdicts();
}

void RequestKeeper::checkDayWhileFollowed()
{
    if (!m_rows || m_dayCheck.isActive()
        || std::ranges::none_of(m_kept, [](const Kept& kept) { return kept.life.isFollowed(); }))
        return;
    m_dayCheck.repeat(dayCheckInterval, [this] {
        checkDay();
        if (!m_rows || std::ranges::none_of(m_kept, [](const Kept& kept) { return kept.life.isFollowed(); }))
            m_dayCheck.stop();
    });
}
