#include "common/Clock.h"

#include <QTimer>

#include <ctime>

namespace {

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    // The time since boot goes on while the computer sleeps, as the broker's clock and its trading day do.
    std::chrono::milliseconds steady() const override
    {
#ifdef CLOCK_BOOTTIME
        timespec sinceBoot{};
        if (clock_gettime(CLOCK_BOOTTIME, &sinceBoot) == 0)
            return std::chrono::seconds(sinceBoot.tv_sec)
                   + std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::nanoseconds(sinceBoot.tv_nsec));
#endif
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }

    void schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> action) override
    {
        QTimer::singleShot(delay, Qt::PreciseTimer, context, std::move(action));
    }
};

Clock* installedClock = nullptr;

} // namespace

Clock& Clock::current()
{
    static SystemClock systemClock;
    return installedClock ? *installedClock : systemClock;
}

void Clock::install(Clock* clock)
{
    installedClock = clock;
}

// In both forms the action runs last, because it may stop, restart or destroy the timer.

void Timer::once(std::chrono::milliseconds delay, std::function<void()> action)
{
    m_run = std::make_unique<QObject>();
    Clock::current().schedule(delay, m_run.get(), [this, action = std::move(action)] {
        stop();
        action();
    });
}

void Timer::repeat(std::chrono::milliseconds interval, std::function<void()> action)
{
    once(interval, [this, interval, action = std::move(action)] {
        repeat(interval, action);
        action();
    });
}
