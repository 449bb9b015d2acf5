#include "bl/trading/requests/RequestLife.h"
#include "journeys/EndedSessionFixture.h"

using namespace std::chrono_literals;

namespace {

/// How long after its sending the broker books the held order: before the answer is given up on, or after the first
/// look-up of the book.
struct Booking {
    const char* name;
    std::chrono::seconds at;
};

void PrintTo(const Booking& booking, std::ostream* out)
{
    *out << booking.name;
}

QString unconfirmed(const QDateTime& sentAt)
{
    return "Your order to BUY 25 ALPHA sent at " + sentAt.toString("HH:mm:ss")
           + " is not confirmed yet and may still be placed.";
}

class ARestart : public AnEndedSession, public testing::WithParamInterface<std::tuple<Road, Ending, Booking>> {};
INSTANTIATE_TEST_SUITE_P(Every, ARestart,
                         testing::Combine(testing::ValuesIn(roads),
                                          testing::Values(Ending::TheUserLogsOut, Ending::TheUserClosesTheWindow,
                                                          Ending::TheSessionExpires),
                                          testing::Values(Booking{"BookedAt20s", 20s}, Booking{"BookedAt90s", 90s})),
                         [](const testing::TestParamInfo<ARestart::ParamType>& cell) {
                             return testing::PrintToString(std::get<Road>(cell.param)) + "_"
                                    + testing::PrintToString(std::get<Ending>(cell.param)) + "_"
                                    + std::get<Booking>(cell.param).name;
                         });

TEST_P(ARestart, CarriesAnOrderThatTheBrokerBooksLaterIntoTheNextRun)
{
    const auto& [road, ending, booking] = GetParam();
    logInBy(road);
    sendAnOrderThatIsHeld();
    ASSERT_FALSE(HasFatalFailure());
    end(ending);
    ASSERT_FALSE(HasFatalFailure());
    if (ending == Ending::TheSessionExpires) {
        EXPECT_EQ(boxes.filter(unconfirmed(sentAt) + " The order book will show it when you log in again.").size(), 1)
            << boxes.join('\n').toStdString();
    } else {
        EXPECT_EQ(questions, QStringList{unconfirmed(sentAt) + " Do you want to logout?"});
    }

    restart();
    logInBy(road);
    readOpenBoxes();
    EXPECT_EQ(orderBook().rows.size(), 1) << "the row of the order that the broker holds is not back";
    EXPECT_EQ(orderBook().row("").status, QStringLiteral("NOT CONFIRMED"));

    passUntil(booking.at);
    const auto bookedAt = booking.at;
    expectOneOrderOnceBooked(
        *std::ranges::find_if(RequestLife::lookUpTimes, [bookedAt](auto time) { return time > bookedAt; }));
}

class ARestartWithinTheWindow : public AnEndedSession, public testing::WithParamInterface<Road> {};
INSTANTIATE_TEST_SUITE_P(Every, ARestartWithinTheWindow, testing::ValuesIn(roads), testing::PrintToStringParamName());

TEST_P(ARestartWithinTheWindow, TellsOnceAtTheWindowsEndOfAnOrderNeverBooked)
{
    const QString notPlaced = "Your order to BUY 25 ALPHA was not placed";
    logInBy(GetParam());
    sendAnOrderThatIsHeld();
    ASSERT_FALSE(HasFatalFailure());
    passUntil(30s);
    end(Ending::TheUserClosesTheWindow);
    ASSERT_FALSE(HasFatalFailure());
    restart();
    passUntil(2min);

    logInBy(GetParam());
    readOpenBoxes();
    EXPECT_EQ(orderBook().rows.size(), 1) << "the row of the order that the broker may hold is not back";
    EXPECT_EQ(orderBook().row("").status, QStringLiteral("NOT CONFIRMED"));
    // The window goes on from the 30 seconds that the first run followed the order: the 90 until the login took it
    // over again do not count.
    const auto windowsEnd = RequestLife::settlingWindow + 90s;
    passUntil(windowsEnd - 5s);
    EXPECT_TRUE(boxes.filter(notPlaced).isEmpty()) << boxes.join('\n').toStdString();
    passUntil(windowsEnd + 5s);
    EXPECT_EQ(boxes.filter(notPlaced).size(), 1) << boxes.join('\n').toStdString();
    EXPECT_TRUE(orderBook().rows.isEmpty());
    passUntil(windowsEnd + 3min);
    EXPECT_EQ(boxes.filter(notPlaced).size(), 1) << boxes.join('\n').toStdString();
    EXPECT_TRUE(broker.orders.orders().empty());
}

} // namespace
