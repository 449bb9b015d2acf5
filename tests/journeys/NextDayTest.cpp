#include "bl/trading/requests/RequestLife.h"
#include "journeys/EndedSessionFixture.h"

using namespace std::chrono_literals;

namespace {

const QDateTime lastSending{QDate(2026, 12, 28), QTime(15, 10, 5)};
const QDateTime nextMorning{QDate(2026, 12, 29), QTime(9, 20, 0)};

/// How the night comes between the evening's session and the morning's.
enum class Night {
    /// The program stays at the login screen, and every delay that falls due runs.
    WithinOneRun,
    /// The program stays at the login screen of a computer that sleeps: the time of day moves on, and its delays stand
    /// still until it wakes.
    WithinOneRunAsleep,
    /// The program is closed, and started again in the morning.
    AcrossARestart,
};

void PrintTo(Night night, std::ostream* out)
{
    switch (night) {
    case Night::WithinOneRun:
        *out << "WithinOneRun";
        break;
    case Night::WithinOneRunAsleep:
        *out << "WithinOneRunAsleep";
        break;
    case Night::AcrossARestart:
        *out << "AcrossARestart";
        break;
    }
}

/// An order left open at the end of a trading day, which the broker booked that evening and whose day is over when the
/// same user id logs in the next morning.
class TheNextDay : public AnEndedSession {
protected:
    void SetUp() override
    {
        clock.setNow(lastSending);
        AnEndedSession::SetUp();
    }

    /// Sends the evening's held orders on `road`, one for each quantity, a minute apart, and ends the session by
    /// logging out or, across a restart, by closing the window. The broker books the last of them that evening, and
    /// it may well be filled before the day is over.
    void leaveOrdersOpen(const Road& road, Night night, std::initializer_list<int> quantities)
    {
        logInBy(road);
        for (const int quantity : quantities) {
            if (firstSentAt.isValid())
                letTimePass(1min, [this] { readOpenBoxes(); });
            ASSERT_NO_FATAL_FAILURE(sendAnOrderThatIsHeld(quantity));
            if (!firstSentAt.isValid())
                firstSentAt = sentAt;
        }
        ASSERT_EQ(firstSentAt, lastSending);
        ASSERT_NO_FATAL_FAILURE(
            end(night == Night::AcrossARestart ? Ending::TheUserClosesTheWindow : Ending::TheUserLogsOut));
        bookHeldOrder();
    }

    /// Lets the night pass with nobody logged in, and the broker opens the next day.
    void passTheNight(Night night)
    {
        if (night == Night::WithinOneRun)
            clock.advance(std::chrono::milliseconds(clock.now().msecsTo(nextMorning)));
        else
            clock.setNow(nextMorning);
        broker.orders.newDay();
        if (night == Night::AcrossARestart)
            restart();
        ASSERT_EQ(clock.now(), nextMorning);
    }

    QDateTime firstSentAt;
};

class TheNextDayTable : public TheNextDay, public testing::WithParamInterface<std::tuple<Road, Night>> {};
INSTANTIATE_TEST_SUITE_P(Every, TheNextDayTable,
                         testing::Combine(testing::Values(roads[0], roads[2]),
                                          testing::Values(Night::WithinOneRun, Night::WithinOneRunAsleep,
                                                          Night::AcrossARestart)),
                         [](const testing::TestParamInfo<TheNextDayTable::ParamType>& cell) {
                             return testing::PrintToString(std::get<Road>(cell.param)) + "_"
                                    + testing::PrintToString(std::get<Night>(cell.param));
                         });

INSTANTIATE_TEST_SUITE_P(Posted, TheNextDayTable,
                         testing::Combine(testing::Values(roads[1]),
                                          testing::Values(Night::WithinOneRun, Night::WithinOneRunAsleep,
                                                          Night::AcrossARestart)),
                         [](const testing::TestParamInfo<TheNextDayTable::ParamType>& cell) {
                             return testing::PrintToString(std::get<Night>(cell.param));
                         });

TEST_P(TheNextDayTable, TellsOfYesterdaysOrderOnceAndTradesAfreshByTheDaysNumbers)
{
    const auto& [road, night] = GetParam();
    ASSERT_NO_FATAL_FAILURE(leaveOrdersOpen(road, night, {25}));
    ASSERT_NO_FATAL_FAILURE(passTheNight(night));
    boxes.clear();

    logInReadingEveryBox(road);
    const QString neverConfirmed = "Your order to BUY 25 ALPHA sent on 28 Dec 2026 at 15:10:05 was never confirmed. "
                                   "The broker's order book of that day has its outcome.";
    EXPECT_EQ(boxes.filter("25 ALPHA"), QStringList{neverConfirmed}) << boxes.join('\n').toStdString();
    EXPECT_TRUE(boxes.filter("not placed").isEmpty()) << boxes.join('\n').toStdString();
    EXPECT_TRUE(orderBook().rows.isEmpty()) << "the new day's book shows a row of yesterday's order";

    openTicket("ALPHA");
    enter({.quantity = "10", .price = "85.05"});
    submitAndConfirm();
    boxes += dismissMessages();
    EXPECT_TRUE(boxes.contains("New Order request sent")) << boxes.join('\n').toStdString();
    // The day's client order numbers start again, so that its first order carries the number of yesterday's.
    EXPECT_EQ(broker.last(121).number(10), 1);
    ASSERT_EQ(broker.orders.orders().size(), 1u);
    const standin::Order& first = broker.orders.orders().front();
    EXPECT_EQ(orderBook().rows.size(), 1);
    EXPECT_EQ(orderBook().row(first.gatewayNo).quantity, "10");
    EXPECT_FALSE(showsUnconfirmed());

    letTimePass(RequestLife::settlingWindow + 1min, [this] { readOpenBoxes(); });
    boxes += dismissMessages();
    EXPECT_EQ(boxes.filter("25 ALPHA"), QStringList{neverConfirmed}) << boxes.join('\n').toStdString();
    EXPECT_EQ(shownBooks(), brokersBooks());
    EXPECT_FALSE(showsUnconfirmed());
    EXPECT_EQ(broker.orders.orders().size(), 1u);
}

TEST_F(TheNextDay, TellsOfSeveralOfYesterdaysOrdersInOneBox)
{
    ASSERT_NO_FATAL_FAILURE(leaveOrdersOpen(roads.front(), Night::WithinOneRun, {25, 30}));
    ASSERT_NO_FATAL_FAILURE(passTheNight(Night::WithinOneRun));
    boxes.clear();

    logInReadingEveryBox(roads.front());
    letTimePass(1min, [this] { readOpenBoxes(); });
    EXPECT_EQ(boxes.filter("2 orders"),
              QStringList{"Your 2 orders sent on 28 Dec 2026 since 15:10:05 were never confirmed. The broker's order "
                          "book of that day has their outcome."});
    EXPECT_TRUE(boxes.filter("not placed").isEmpty()) << boxes.join('\n').toStdString();
    EXPECT_TRUE(orderBook().rows.isEmpty()) << "the new day's book shows a row of yesterday's orders";
}

TEST_F(TheNextDay, TellsOfAnOrderLeftOpenInLiteModeAtAStreamingLoginOnTheSocket)
{
    ASSERT_NO_FATAL_FAILURE(leaveOrdersOpen(roads[2], Night::AcrossARestart, {25}));
    ASSERT_NO_FATAL_FAILURE(passTheNight(Night::AcrossARestart));
    boxes.clear();

    logInReadingEveryBox(roads[0]);
    letTimePass(RequestLife::settlingWindow + 1min, [this] { readOpenBoxes(); });
    boxes += dismissMessages();
    EXPECT_EQ(boxes.filter("25 ALPHA"),
              QStringList{"Your order to BUY 25 ALPHA sent on 28 Dec 2026 at 15:10:05 was never confirmed. The "
                          "broker's order book of that day has its outcome."})
        << boxes.join('\n').toStdString();
    EXPECT_TRUE(orderBook().rows.isEmpty());
    EXPECT_FALSE(showsUnconfirmed());
    EXPECT_TRUE(broker.orders.orders().empty());
}

} // namespace
