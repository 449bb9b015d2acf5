/*
 * Holds actions by their due time and runs them, earliest first, while a test advances the clock.
 */
#include "support/ManualClock.h"

void ManualClock::schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> action)
{
    m_due.emplace(m_elapsed + delay, Entry{context, std::move(action)});
}

void ManualClock::advance(std::chrono::milliseconds duration)
{
    const auto end = m_elapsed + duration;
    while (!m_due.empty() && m_due.begin()->first <= end) {
        // The entry leaves the map before it runs, so an action may schedule another, even one due
        // within this same advance.
        const auto next = m_due.extract(m_due.begin());
        m_elapsed = next.key();
        // An action whose context is null or already destroyed is dropped.
        if (next.mapped().context)
            next.mapped().action();
    }
    m_elapsed = end;
}
