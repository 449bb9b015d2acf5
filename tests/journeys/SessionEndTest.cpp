#include "bl/trading/requests/RequestLife.h"
#include "common/Settings.h"
#include "journeys/EndedSessionFixture.h"

using namespace std::chrono_literals;

namespace {

class TheSessionTable : public AnEndedSession, public testing::WithParamInterface<std::tuple<Road, Ending>> {};
INSTANTIATE_TEST_SUITE_P(Every, TheSessionTable,
                         testing::Combine(testing::ValuesIn(roads),
                                          testing::Values(Ending::TheUserLogsOut, Ending::TheSessionExpires,
                                                          Ending::TheDealerLogsTheClientOff)),
                         [](const testing::TestParamInfo<TheSessionTable::ParamType>& cell) {
                             return testing::PrintToString(std::get<Road>(cell.param)) + "_"
                                    + testing::PrintToString(std::get<Ending>(cell.param));
                         });

TEST_P(TheSessionTable, AnOrderThatTheBrokerBooksAfterTheEndIsShownByTheNextLogin)
{
    const auto& [road, ending] = GetParam();
    logInBy(road);
    sendAnOrderThatIsHeld();
    ASSERT_FALSE(HasFatalFailure());
    end(ending);
    ASSERT_FALSE(HasFatalFailure());
    if (ending != Ending::TheUserLogsOut) {
        EXPECT_EQ(boxes
                      .filter("Your order to BUY 25 ALPHA sent at " + sentAt.toString("HH:mm:ss")
                              + " is not confirmed yet and may still be placed. The order book will show it when you "
                                "log in again.")
                      .size(),
                  1)
            << boxes.join('\n').toStdString();
    }

    logInBy(road);
    readOpenBoxes();
    ASSERT_EQ(orderBook().rows.size(), 1);
    EXPECT_EQ(orderBook().row("").quantity, "25");
    EXPECT_EQ(orderBook().row("").status, "NOT CONFIRMED");

    passUntil(60s);
    expectOneOrderOnceBooked(RequestLife::lookUpTimes.at(1));
}

TEST_F(AnEndedSession, ASecondUserIdSeesNoRowOfTheFirst)
{
    logInBy(roads.front());
    sendAnOrderThatIsHeld();
    ASSERT_FALSE(HasFatalFailure());
    end(Ending::TheUserLogsOut);

    logInBy(roads.front(), "TOKEN");
    readOpenBoxes();
    EXPECT_TRUE(orderBook().rows.isEmpty());
    passUntil(60s);
    bookHeldOrder();
    passUntil(RequestLife::settlingWindow + 1min);
    EXPECT_TRUE(orderBook().rows.isEmpty());
    EXPECT_EQ(boxes.filter("BUY 25 ALPHA").size(), 0) << boxes.join('\n').toStdString();

    // The broker booked it for the user id that sent it, whose next login lists it.
    chooseFromMenu("Log Out");
    tapButton(zuno, "Yes");
    ASSERT_TRUE(atLoginScreen());
    logInBy(roads.front());
    EXPECT_EQ(shownBooks(), brokersBooks());
    EXPECT_EQ(orderBook().rows.size(), 1);
}

/// When the user logs in again, and whether the settling window is still open then.
struct Return {
    const char* name;
    std::chrono::seconds after;
};

void PrintTo(const Return& back, std::ostream* out)
{
    *out << back.name;
}

class AnOrderNeverBooked : public AnEndedSession, public testing::WithParamInterface<Return> {};
INSTANTIATE_TEST_SUITE_P(AcrossARelogin, AnOrderNeverBooked,
                         testing::Values(Return{"WithinItsWindow", 2min}, Return{"AfterItsWindow", 7min}),
                         testing::PrintToStringParamName());

TEST_P(AnOrderNeverBooked, IsToldAsNotPlacedFiveMinutesAfterItsSending)
{
    const QString notPlaced = "Your order to BUY 25 ALPHA was not placed";
    logInBy(roads.front());
    sendAnOrderThatIsHeld();
    ASSERT_FALSE(HasFatalFailure());
    passUntil(30s);
    end(Ending::TheUserLogsOut);
    passUntil(GetParam().after);
    ASSERT_TRUE(boxes.filter(notPlaced).isEmpty());

    logInBy(roads.front());
    readOpenBoxes();
    if (GetParam().after > RequestLife::settlingWindow) {
        // Its last look-up fell due while nobody was logged in, and is made at once.
        EXPECT_TRUE(eventually([&] {
            readOpenBoxes();
            return !boxes.filter(notPlaced).isEmpty();
        }));
        EXPECT_TRUE(orderBook().rows.isEmpty());
        return;
    }
    EXPECT_EQ(orderBook().row("").status, "NOT CONFIRMED");
    passUntil(RequestLife::settlingWindow - 5s);
    EXPECT_TRUE(boxes.filter(notPlaced).isEmpty()) << boxes.join('\n').toStdString();
    EXPECT_EQ(orderBook().rows.size(), 1);
    passUntil(RequestLife::settlingWindow + 5s);
    EXPECT_EQ(boxes.filter(notPlaced).size(), 1) << boxes.join('\n').toStdString();
    EXPECT_TRUE(orderBook().rows.isEmpty());
}

} // namespace

namespace {

struct Booking {
    const char* name;
    /// Whether the broker books the order before the new login, or after it.
    bool beforeTheLogin;
};

void PrintTo(const Booking& booking, std::ostream* out)
{
    *out << booking.name;
}

class AnOrderToldNotPlaced : public AnEndedSession, public testing::WithParamInterface<std::tuple<Road, Booking>> {
protected:
    /// Tells the user that the held order was not placed, ends the session this way (closing the window ends the run,
    /// and a new one starts), and has the broker book the order before or after the next login.
    void bookAfterTheVerdict(Ending ending)
    {
        const auto& [road, booking] = GetParam();
        logInBy(road);
        sendAnOrderThatIsHeld();
        ASSERT_FALSE(HasFatalFailure());
        passUntil(RequestLife::settlingWindow + 10s);
        ASSERT_EQ(boxes.filter("Your order to BUY 25 ALPHA was not placed").size(), 1)
            << boxes.join('\n').toStdString();
        end(ending);
        ASSERT_FALSE(HasFatalFailure());
        if (ending == Ending::TheUserClosesTheWindow)
            restart();

        if (booking.beforeTheLogin)
            bookHeldOrder();
        logInBy(road);
        if (!booking.beforeTheLogin)
            bookHeldOrder();
        if (road.mode == Mode::Lite)
            tapButton(reveal(Holder::OrderBook), "Refresh");
        ASSERT_TRUE(webIsIdle());
        readOpenBoxes();
        EXPECT_EQ(boxes.filter("Your order to BUY 25 ALPHA has been placed after all").size(), 1)
            << boxes.join('\n').toStdString();
        EXPECT_EQ(orderBook().rows.size(), 1);
    }
};
INSTANTIATE_TEST_SUITE_P(AcrossARelogin, AnOrderToldNotPlaced,
                         testing::Combine(testing::ValuesIn(roads),
                                          testing::Values(Booking{"BookedBeforeTheLogin", true},
                                                          Booking{"BookedAfterTheLogin", false})),
                         [](const auto& cell) {
                             return testing::PrintToString(std::get<Road>(cell.param)) + "_"
                                    + std::get<Booking>(cell.param).name;
                         });

TEST_P(AnOrderToldNotPlaced, IsToldAsPlacedAfterAllWhenTheBrokerListsItInTheNextSession)
{
    bookAfterTheVerdict(Ending::TheUserLogsOut);
}

// The verdict is kept with the requests, so a restart forgets it no more than a log-out does.
TEST_P(AnOrderToldNotPlaced, IsToldAsPlacedAfterAllWhenTheBrokerListsItAfterARestart)
{
    bookAfterTheVerdict(Ending::TheUserClosesTheWindow);
}

} // namespace
