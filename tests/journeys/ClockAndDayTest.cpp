/*
 * Shifts the device's clock, or lets its date change, under an order that the broker holds, and
 * checks that the order's row, boxes and waiting times stay right. The tests log in by a road,
 * send the held order, then move time on or set the clock, with or without a restart between.
 * Times given to passUntil() count from the sending, so 70 s after 23:58:00 is 23:59:10. Fixtures
 * that need a certain date set the clock before the base's SetUp(), so that the day is opened on
 * that date.
 */
#include "bl/trading/orders/OrderListManager.h"
#include "bl/trading/requests/RequestLife.h"
#include "journeys/EndedSessionFixture.h"

using namespace std::chrono_literals;

namespace {

/// When the time of day is set on or back under an order that the broker holds.
enum class When { AtARestart10sAfterSending, WithinTheSession40sAfterSending };

// GoogleTest finds this by argument lookup and prints these words in place of a bare number.
void PrintTo(When when, std::ostream* out)
{
    *out << (when == When::AtARestart10sAfterSending ? "AtARestart" : "WithinTheSession");
}

// `by` has a sign: 3h sets the clock on, -3h sets it back.
struct Jump {
    const char* name;
    std::chrono::hours by;
};

void PrintTo(const Jump& jump, std::ostream* out)
{
    *out << jump.name;
}

class AClockChange : public AnEndedSession, public testing::WithParamInterface<std::tuple<Road, When, Jump>> {};
INSTANTIATE_TEST_SUITE_P(Every, AClockChange,
                         testing::Combine(testing::ValuesIn(roads),
                                          testing::Values(When::AtARestart10sAfterSending,
                                                          When::WithinTheSession40sAfterSending),
                                          testing::Values(Jump{"On3h", 3h}, Jump{"Back3h", -3h})),
                         CellName());

// An order's age must not be taken from the time of day: set on 3 h at 40 s, the clock would make
// it seem 3 h 40 s old and past its times, and set back, not yet sent.
TEST_P(AClockChange, NeitherShortensNorStretchesTheTimesOfAnOrderThatTheBrokerBooksAt90s)
{
    const auto& [road, when, jump] = GetParam();
    logInBy(road);
    ASSERT_NO_FATAL_FAILURE(sendAnOrderThatIsHeld());
    // Shifts what the clock reads now, so the time already passed stays in it: 3 h adds 10800 s,
    // and -3 h takes them off.
    const auto setTheClock = [this, jump = jump] {
        clock.setNow(clock.now().addSecs(std::chrono::seconds(jump.by).count()));
    };
    // The clock is set between the restart and the login, so the new run meets the kept order with
    // the clock already changed.
    if (when == When::AtARestart10sAfterSending) {
        passUntil(10s);
        ASSERT_NO_FATAL_FAILURE(end(Ending::TheUserClosesTheWindow));
        restart();
        setTheClock();
        logInBy(road);
        readOpenBoxes();
    } else {
        passUntil(40s);
        setTheClock();
    }
    // Five seconds before the broker books the order, its row must still stand and nobody may have
    // been told that it failed.
    passUntil(85s);
    EXPECT_EQ(orderBook().rows.size(), 1) << "the row of the order that the broker holds has gone";
    EXPECT_EQ(orderBook().row("").status, QStringLiteral("NOT CONFIRMED"));
    EXPECT_TRUE(boxes.filter("not placed").isEmpty()) << boxes.join('\n').toStdString();

    // Only the look-ups can find it: nothing that the broker sends of it arrives.
    passUntil(90s);
    // Booked at 90 s, the order has to be found by the look-up at index 1 of the list.
    expectOneOrderOnceBooked(RequestLife::lookUpTimes.at(1), BrokersWord::Lost);
}

const QDateTime beforeMidnight{QDate(2026, 12, 28), QTime(23, 58, 0)};

/// An order sent two minutes before midnight, whose user stays logged in into the next day; the broker opens its new
/// day at midnight.
class ADayChange : public AnEndedSession, public testing::WithParamInterface<std::tuple<Road, bool>> {
protected:
    // The base sets up its day by this clock, so the date has to be in place first.
    void SetUp() override
    {
        clock.setNow(beforeMidnight);
        AnEndedSession::SetUp();
    }
};
INSTANTIATE_TEST_SUITE_P(Every, ADayChange, testing::Combine(testing::ValuesIn(roads), testing::Bool()),
                         [](const testing::TestParamInfo<ADayChange::ParamType>& cell) {
                             return testing::PrintToString(std::get<Road>(cell.param))
                                    + (std::get<bool>(cell.param) ? "_BookedAt235910WithItsMessagesLost"
                                                                  : "_NeverBooked");
                         });

// The new day's book can't tell whether yesterday's order was booked, so both cases must end in
// the same words: never confirmed, and not "not placed".
TEST_P(ADayChange, WhileLoggedInLetsTheOrderLapseWithOneBoxThatNoBookOfTheNewDayContradicts)
{
    const auto& [road, booked] = GetParam();
    logInBy(road);
    ASSERT_NO_FATAL_FAILURE(sendAnOrderThatIsHeld());
    // The box below quotes the sending time to the second, so the login must not have used up any
    // of the clock's time.
    ASSERT_EQ(sentAt, beforeMidnight);
    if (booked) {
        passUntil(70s);
        bookHeldOrderInSilence();
    }
    // 115 s is 23:59:55, so the broker has its new day open just before the device's date changes,
    // and what is asked after midnight meets the new book.
    passUntil(115s);
    broker.orders.newDay();
    passUntil(RequestLife::settlingWindow + 3min);

    // Comparing the whole list also proves that there is one box about the order, not two.
    EXPECT_EQ(boxes.filter("25 ALPHA"),
              QStringList{"Your order to BUY 25 ALPHA sent on 28 Dec 2026 at 23:58:00 was never confirmed. The "
                          "broker's order book of that day has its outcome."})
        << boxes.join('\n').toStdString();
    EXPECT_TRUE(boxes.filter("not placed").isEmpty()) << boxes.join('\n').toStdString();
    EXPECT_TRUE(orderBook().rows.isEmpty()) << "the new day's book shows a row of yesterday's order";
    EXPECT_FALSE(showsUnconfirmed());
    EXPECT_TRUE(session().requests.open().isEmpty());
}

/// The clock is set back across midnight while the program is closed: the device's date is then earlier than the
/// order's.
class ASetBackClock : public AnEndedSession, public testing::WithParamInterface<Road> {
protected:
    void SetUp() override
    {
        // Sent at 00:00:30 on the 29th, the order gets a date that the clock, set back 3 h after
        // 10 s, no longer reaches: it then shows about 21:00:40 on the 28th.
        clock.setNow({QDate(2026, 12, 29), QTime(0, 0, 30)});
        AnEndedSession::SetUp();
    }
};
INSTANTIATE_TEST_SUITE_P(Every, ASetBackClock, testing::ValuesIn(roads), testing::PrintToStringParamName());

// A date that differs from the order's must not be read as its day having ended: the order is
// later than today here, and its row has to come back and wait for the booking.
TEST_P(ASetBackClock, AcrossMidnightAtARestartKeepsTheOrderAndSettlesItByItsOwnBooking)
{
    logInBy(GetParam());
    ASSERT_NO_FATAL_FAILURE(sendAnOrderThatIsHeld());
    passUntil(10s);
    ASSERT_NO_FATAL_FAILURE(end(Ending::TheUserClosesTheWindow));
    restart();
    clock.setNow(clock.now().addSecs(-3 * 3600));
    ASSERT_EQ(clock.now().date(), QDate(2026, 12, 28));

    logInBy(GetParam());
    readOpenBoxes();
    EXPECT_TRUE(boxes.filter("never confirmed").isEmpty()) << boxes.join('\n').toStdString();
    EXPECT_EQ(orderBook().rows.size(), 1) << "the row of the order that the broker holds is not back";
    EXPECT_EQ(orderBook().row("").status, QStringLiteral("NOT CONFIRMED"));
    passUntil(90s);
    expectOneOrderOnceBooked(RequestLife::lookUpTimes.at(1), BrokersWord::Lost);
    EXPECT_TRUE(boxes.filter("never confirmed").isEmpty()) << boxes.join('\n').toStdString();
}

class ARowBroughtBack : public AnEndedSession, public testing::WithParamInterface<Road> {};
INSTANTIATE_TEST_SUITE_P(Every, ARowBroughtBack, testing::ValuesIn(roads), testing::PrintToStringParamName());

// The row is built anew after the restart, and must take its time from the sending and not from
// the login.
TEST_P(ARowBroughtBack, ByARestartKeepsItsSendingTime)
{
    // The broker's clock is the device's, so that the row's time reads as the sending's.
    logInBy(GetParam());
    ASSERT_NO_FATAL_FAILURE(sendAnOrderThatIsHeld());
    // Copied now, as the list belongs to a session that is about to end.
    const QString sentRow = session().oOrderList->getOrderList().at(0)->sSentTime;
    passUntil(10s);
    ASSERT_NO_FATAL_FAILURE(end(Ending::TheUserClosesTheWindow));
    restart();
    // The two minutes set the login well apart from the sending, so a row stamped at the login
    // would show a different time.
    passUntil(2min);

    logInBy(GetParam());
    readOpenBoxes();
    ASSERT_EQ(orderBook().rows.size(), 1);
    // The book sorts a row sent from here by its sending.
    EXPECT_EQ(session().oOrderList->getOrderList().at(0)->sSentTime, sentRow);
    openDetails("");
    EXPECT_EQ(detail("Time"), sentAt.toString("yyyy-MM-dd HH:mm:ss"));
}

} // namespace
