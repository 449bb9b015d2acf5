#include "common/Clock.h"
#include "support/Eventually.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(Timers, RestartReplacesTheEarlierRun)
{
    ManualClock clock;
    Timer timer;
    int ticks = 0;
    timer.once(1s, [&] { ticks += 100; });
    timer.repeat(2s, [&] { ++ticks; });
    clock.advance(7s);
    EXPECT_EQ(ticks, 3);
    timer.stop();
    clock.advance(7s);
    EXPECT_EQ(ticks, 3);
}

TEST(Timers, AnActionMayDestroyItsTimer)
{
    auto timer = std::make_unique<Timer>();
    timer->repeat(1ms, [&] { timer.reset(); });
    EXPECT_TRUE(eventually([&] { return !timer; }));
}
