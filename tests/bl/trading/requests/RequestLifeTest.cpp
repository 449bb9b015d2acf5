/*
 * Drives one request through its timed turns on a hand-moved clock and checks when it is reported
 * overdue, when it is looked up and what puts an end to both. The callbacks handed to a life write
 * into the fixture's list of events, stamped with the seconds passed. Those stamps equal the time
 * since sending only if the life is made while elapsed is still zero.
 */
#include "bl/trading/requests/RequestLife.h"
#include "common/Segments.h"
#include "support/ManualClock.h"
#include "support/SampleOrders.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

/// Records each turn of one request, by the time since sending.
class RequestLifeTurns : public testing::Test {
protected:
    RequestLife::Turns turns()
    {
        return {.overdue = [this](RequestLife& /*life*/) { events.push_back("overdue " + at()); },
                .lookUp =
                    [this](RequestLife& life) {
                        events.push_back((life.isWindowClosed() ? "closing look-up " : "look-up ") + at());
                    }};
    }

    std::string at() const { return std::to_string(elapsed.count()) + "s"; }

    void pass(std::chrono::seconds duration)
    {
        for (auto step = 0s; step < duration; step += 1s) {
            // Counted before the clock moves, because turns fire inside advance() and at() must
            // already give the second they fall due; the other way round, the first would read
            // 29s.
            ++elapsed;
            clock.advance(1s);
        }
    }

    ManualClock clock;
    std::chrono::seconds elapsed{0};
    std::vector<std::string> events;
};

TEST_F(RequestLifeTurns, AnUnknownOutcomeIsLookedUpAtOneTwoAndFiveMinutesFromSendingAndEachMinuteAfter)
{
    RequestLife life(1, *sampleOrder(Constants::C_V_NSE_CASH), turns());
    pass(30s);
    ASSERT_EQ(events, std::vector<std::string>{"overdue 30s"});
    EXPECT_TRUE(life.markUnknown(RequestLife::Doubt::NoAnswer));
    // A second doubt is refused and the first one kept, as the check of doubt() below confirms.
    EXPECT_FALSE(life.markUnknown(RequestLife::Doubt::ConnectionLost));
    pass(7min);
    // 30s and 7min end at 450s, so the turn due at 480s is still ahead. At 300s the window already
    // counts as closed inside the callback.
    EXPECT_EQ(events, (std::vector<std::string>{"overdue 30s", "look-up 60s", "look-up 120s", "closing look-up 300s",
                                                "closing look-up 360s", "closing look-up 420s"}));
    EXPECT_TRUE(life.isWindowClosed());
    EXPECT_EQ(life.doubt(), RequestLife::Doubt::NoAnswer);

    // Its keeper ends it when a whole book has come back.
    life.markNotPlaced();
    pass(10min);
    EXPECT_EQ(events.size(), 6u);
}

TEST_F(RequestLifeTurns, ASettledRequestHasNoMoreTurns)
{
    for (const bool isUnknown : {false, true}) {
        events.clear();
        RequestLife life(1, *sampleOrder(Constants::C_V_NSE_CASH, "EQUITIES", "request=2, gateway=G1"), turns());
        EXPECT_EQ(life.kind(), RequestLife::Kind::Modification);
        EXPECT_EQ(life.gatewayOrderId(), "G1");
        if (isUnknown)
            life.markUnknown(RequestLife::Doubt::UnclearAnswer);
        // 20s is short of the 30s at which a request is overdue, so no turn has fired in either
        // round.
        pass(20s);
        EXPECT_TRUE(life.hearFromStream());
        // Word from the stream has settled it already, so settle() changes nothing and returns
        // false.
        EXPECT_FALSE(life.settle());
        pass(10min);
        EXPECT_TRUE(events.empty());
        EXPECT_TRUE(life.isHeardFromStream());
        EXPECT_EQ(life.stage(), RequestLife::Stage::Settled);
    }
}

TEST_F(RequestLifeTurns, AnAwaitedRequestIsNotLookedUp)
{
    RequestLife life(7, RequestLife::ConversionSent{.clientOrderId = 42}, turns());
    EXPECT_EQ(life.kind(), RequestLife::Kind::Conversion);
    EXPECT_EQ(life.clientOrderId(), 42);
    pass(10min);
    // Its keeper makes it unknown when it is overdue; one that nobody doubts waits for its answer alone.
    EXPECT_EQ(events, std::vector<std::string>{"overdue 30s"});
}

} // namespace
