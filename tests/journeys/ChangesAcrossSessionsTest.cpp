// Requests of a position or of a resting order that are open when the session ends, or behind which the user sends
// another: a careful user who does only what the screens say ends with what it meant at the broker, once, and with
// rows and marks that tell the truth all the while.

#include "bl/trading/requests/RequestKeeper.h"
#include "bl/trading/requests/RequestLife.h"
#include "journeys/FaultFixture.h"
#include "standin/WebLink.h"
#include "ui/components/Alerts.h"
#include "ui/components/DrawerList.h"
#include "ui/components/TextInput.h"
#include "ui/trading/reports/NetPositionG.h"

using namespace std::chrono_literals;

namespace {

// After LogOut the same run logs in again, while CloseAndRestart needs a new run first, so that
// whatever is still known of an open request has to come from outside the old run's memory.
enum class Leaving { LogOut, CloseAndRestart };

// Tests that leave follow one order: send a request that the broker holds, leave(), let time pass,
// comeBack(). serveHeld() may come before or after comeBack(), but not before leave(), which takes
// the copy of the request that it serves.
class ChangesAcrossSessions : public FaultFixture, public testing::WithParamInterface<std::tuple<Road, Leaving>> {
protected:
    const Road& road() const { return std::get<Road>(GetParam()); }
    Leaving leaving() const { return std::get<Leaving>(GetParam()); }

    void readOpenBoxes() { readSettledBoxes(); }

    /// Ends the session as the user chooses, saying Yes to the question, and leaves the program at the login screen
    /// of the same run or of a new one.
    void leave()
    {
        // Both ways wait for the question before its text is noted, as the text can't be read once
        // Yes has closed it. An ASSERT here ends just this function, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        if (leaving() == Leaving::LogOut) {
            chooseFromMenu("Log Out");
            ASSERT_TRUE(eventually([this] { return topPopUp(zuno) != nullptr; }));
            questions << popUpText(zuno);
            tapButton(zuno, "Yes");
            ASSERT_TRUE(eventually([this] { return atLoginScreen(); }));
            readOpenBoxes();
        } else {
            zuno->close();
            ASSERT_TRUE(eventually([this] { return topPopUp(zuno) != nullptr; }));
            questions << popUpText(zuno);
            tapButton(zuno, "Yes");
            // A closed program has no login screen to wait for, so the window's going is the sign
            // that Yes was taken.
            ASSERT_TRUE(eventually([this] { return !zuno->isVisible(); }));
        }
        // The post of a session that has gone is answered to nobody; the broker keeps the request all the same.
        m_toServe = heldRequest();
        // A request that came without a post has a null `web`, and there is nothing to drop. After
        // the drop the pointer is cleared in this copy, so that serveHeld() acts on the request
        // without reaching for the dead post.
        if (m_toServe.web) {
            m_toServe.drop();
            m_toServe.web = nullptr;
        }
    }

    /// The broker acts on the held request, whose session may have gone.
    void serveHeld() { broker.handToDesk(m_toServe); }

    // Boxes that the login itself raises are read at the end, so that `boxes` already holds them
    // when the test goes on.
    void comeBack()
    {
        if (leaving() == Leaving::CloseAndRestart)
            restart();
        logInBy(road());
        readOpenBoxes();
    }

    // Asks for the positions of one product group and waits for the answer, so that the caller
    // reads rows and marks that have arrived. It gives null if the panel can't be reached, and the
    // QPointer turns null by itself if the panel is deleted; callers assert it before use and call
    // again after a login.
    QPointer<NetPositionG> showPositions(const QString& group)
    {
        auto* panel = reveal<NetPositionG>(Holder::NetPositions);
        if (!panel)
            return nullptr;
        pick(named(panel, "ddlProductrType"), group);
        tapButton(panel, "Submit");
        EXPECT_TRUE(webIsIdle());
        return panel;
    }

    // The texts of the questions that leave() answered, so that a test can check what the user was
    // told before going.
    QStringList questions;

private:
    // Filled by leave(); until then it is an empty request that serveHeld() must not be given to
    // serve.
    standin::Request m_toServe;
};

// GoogleTest wants names of letters, digits and underscores, unique within a suite: the road's
// name followed by "_LogOut" or "_CloseAndRestart". Both suites below share it, as the derived one
// has the same parameter type.
std::string cellName(const testing::TestParamInfo<ChangesAcrossSessions::ParamType>& cell)
{
    return std::string(std::get<Road>(cell.param).name)
           + (std::get<Leaving>(cell.param) == Leaving::LogOut ? "_LogOut" : "_CloseAndRestart");
}

INSTANTIATE_TEST_SUITE_P(Every, ChangesAcrossSessions,
                         testing::Combine(testing::ValuesIn(roads),
                                          testing::Values(Leaving::LogOut, Leaving::CloseAndRestart)),
                         cellName);

// The change happens between the two sessions, so the second one can learn of it just from what
// the broker's book shows at login. The mark must go then, and not at the end of the settling
// window.
TEST_P(ChangesAcrossSessions, AModificationThatTheBrokerMakesWhileNobodyIsLoggedInIsShownMadeAtTheNextLogin)
{
    openDay();
    logInBy(road());
    openDetails(restingOrder);
    changeHeldBack(true);
    noteSending();
    readOpenBoxes();
    ASSERT_NO_FATAL_FAILURE(leave());
    // The user is warned once, before leaving, that a request is still open.
    EXPECT_EQ(questions.filter("not confirmed").size(), 1) << questions.join('\n').toStdString();

    // The old price is kept to prove that the broker really made the change; without this, the
    // check for 100.25 after the login could pass on an order that never moved.
    const qint64 before = broker.orders.order(restingOrder).price;
    serveHeld();
    ASSERT_NE(broker.orders.order(restingOrder).price, before);
    ASSERT_NO_FATAL_FAILURE(comeBack());
    EXPECT_TRUE(eventually([this] { return orderBook().row(restingOrder).price == "100.25"; }))
        << orderBook().row(restingOrder).price.toStdString();
    EXPECT_FALSE(showsUnconfirmed()) << orderBook().row(restingOrder).status.toStdString();
    EXPECT_TRUE(session().requests.open().isEmpty());

    // Going past the window shows that nothing happens late: no second request, and no box saying
    // that the modification was not made.
    waitUntil(RequestLife::settlingWindow + 2min);
    EXPECT_EQ(broker.count(121), 1);
    EXPECT_EQ(shownBooks(), brokersBooks());
    EXPECT_TRUE(boxes.filter("not").isEmpty()) << boxes.join('\n').toStdString();
}

// serveHeld() is never called, so the broker's order stays as it was. The request must survive the
// login as one open, marked change, and then end by itself when its window does.
TEST_P(ChangesAcrossSessions, AModificationNeverMadeIsMarkedAtTheNextLoginAndToldAtItsWindowsEnd)
{
    openDay();
    logInBy(road());
    openDetails(restingOrder);
    changeHeldBack(true);
    noteSending();
    readOpenBoxes();
    ASSERT_NO_FATAL_FAILURE(leave());

    waitUntil(2min);
    ASSERT_NO_FATAL_FAILURE(comeBack());
    EXPECT_EQ(orderBook().row(restingOrder).status, "MODIFY NOT CONFIRMED");
    EXPECT_EQ(session().requests.open().size(), 1);

    // Two minutes beyond the window leave room for the closing look at the book. By then the mark
    // has gone, and one box has told the user of it.
    waitUntil(RequestLife::settlingWindow + 2min);
    EXPECT_FALSE(showsUnconfirmed()) << orderBook().row(restingOrder).status.toStdString();
    EXPECT_TRUE(session().requests.open().isEmpty());
    EXPECT_EQ(shownBooks(), brokersBooks());
    EXPECT_EQ(boxes.filter("modif").size(), 1) << boxes.join('\n').toStdString();
    EXPECT_EQ(broker.count(121), 1);
}

// The login at 40 s comes before the broker acts at 90 s, so here the new session must notice the
// change while it runs, with the old session's post already gone.
TEST_P(ChangesAcrossSessions, ACancellationLeftOpenThatTheBrokerMakesLaterEndsTheOrderOnce)
{
    openDay();
    logInBy(road());
    openDetails(restingOrder);
    changeHeldBack(false);
    noteSending();
    readOpenBoxes();
    ASSERT_NO_FATAL_FAILURE(leave());

    waitUntil(40s);
    ASSERT_NO_FATAL_FAILURE(comeBack());
    EXPECT_EQ(orderBook().row(restingOrder).status, "CANCEL NOT CONFIRMED");
    waitUntil(90s);
    serveHeld();
    waitUntil(RequestLife::settlingWindow + 2min);
    EXPECT_EQ(broker.count(121), 1);
    EXPECT_FALSE(showsUnconfirmed());
    EXPECT_TRUE(session().requests.open().isEmpty());
    EXPECT_EQ(shownBooks(), brokersBooks());
    EXPECT_TRUE(boxes.filter("not").isEmpty()) << boxes.join('\n').toStdString();
}

// A square-off leaves two traces, a row in the order book and a mark on the position. Both must
// come back at the login, and both must go once the order is booked.
TEST_P(ChangesAcrossSessions, ASquareOffLeftOpenIsMarkedAtTheNextLoginAndBookedOnce)
{
    openDay();
    logInBy(road());
    QPointer<NetPositionG> panel = showPositions("MARGIN / INTRADAY");
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->positions().size(), 1);
    finishAnimations();
    // The tap goes to a fixed point of the row, so the row has to be at rest first.
    tapRow(panel->findChild<DrawerList*>(), 0, QPoint(20, 10));
    tapButton(panel, "Square Off");
    holdBack(121, [this] {
        ASSERT_TRUE(eventually([this] { return ticket() != nullptr; }));
        enter({.type = "RL MKT"});
        submit();
    });
    noteSending();
    readOpenBoxes();
    ASSERT_EQ(panel->marks().value(0), QStringList{"SQUARE-OFF NOT CONFIRMED: SELL 10"});
    ASSERT_NO_FATAL_FAILURE(leave());

    waitUntil(40s);
    ASSERT_NO_FATAL_FAILURE(comeBack());
    EXPECT_EQ(orderBook().row("").status, "NOT CONFIRMED");
    panel = showPositions("MARGIN / INTRADAY");
    ASSERT_TRUE(panel);
    // The mark reads as it did before leaving, side and quantity included, although the panel was
    // asked for afresh.
    EXPECT_EQ(panel->marks().value(0), QStringList{"SQUARE-OFF NOT CONFIRMED: SELL 10"});

    waitUntil(90s);
    serveHeld();
    waitUntil(RequestLife::settlingWindow + 2min);
    // Lite mode hears of no trade: the user asks for both books.
    if (!session().user->isStreaming()) {
        tapButton(reveal(Holder::OrderBook), "Refresh");
        readBoxes();
        tapButton(reveal(Holder::TradeBook), "Refresh");
    }
    readBoxes();
    EXPECT_EQ(broker.count(121), 1);
    // One order stood at the broker before, so two now mean that the square-off was booked once.
    EXPECT_EQ(broker.orders.orders().size(), 2u);
    EXPECT_FALSE(showsUnconfirmed());
    EXPECT_TRUE(session().requests.open().isEmpty());
    EXPECT_EQ(shownBooks(), brokersBooks());
    panel = showPositions("MARGIN / INTRADAY");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->marks().value(0).isEmpty()) << panel->marks().value(0).join('\n').toStdString();
    EXPECT_TRUE(boxes.filter("not placed").isEmpty()) << boxes.join('\n').toStdString();
}

// The broker converts at 20 s, between the sessions, and the login follows at 40 s. The positions
// it fetches already show the result, and the mark must not outlive that.
TEST_P(ChangesAcrossSessions, AConversionThatTheBrokerMakesWhileNobodyIsLoggedInIsShownMadeAndUnmarked)
{
    openDay();
    // Placed before the login, so that the first positions fetched hold the 100 of which 40 are
    // converted.
    broker.orders.place(alpha, standin::Buy, 100, 0, "D");
    logInBy(road());
    QPointer<NetPositionG> panel = showPositions("DELIVERY / CARRYFORWARD");
    ASSERT_TRUE(panel);
    holdBack(250, [&] {
        finishAnimations();
        tapRow(panel->findChild<DrawerList*>(), 0, QPoint(20, 10));
        tapButton(panel, "Convert Net");
        typeInto(named<TextInput>(panel, "txtQty"), "40");
        tapButton(panel, "Convert");
    });
    noteSending();
    readOpenBoxes();
    ASSERT_EQ(panel->marks().value(0), QStringList{"CONVERSION NOT CONFIRMED: 40 TO MARGIN"});
    ASSERT_NO_FATAL_FAILURE(leave());

    waitUntil(20s);
    serveHeld();
    waitUntil(40s);
    ASSERT_NO_FATAL_FAILURE(comeBack());
    panel = showPositions("DELIVERY / CARRYFORWARD");
    ASSERT_TRUE(panel);
    // first() on an empty list is undefined, so the test must stop here if no position came.
    ASSERT_FALSE(panel->positions().isEmpty());
    // 100 bought less the 40 converted leaves 60 in this group.
    EXPECT_EQ(panel->positions().first().buy.quantity(), 60);
    EXPECT_TRUE(eventually([&] { return panel->marks().value(0).isEmpty(); }))
        << panel->marks().value(0).join('\n').toStdString();
    EXPECT_TRUE(session().requests.open().isEmpty());
    waitUntil(RequestLife::settlingWindow + 2min);
    EXPECT_EQ(broker.count(250), 1);
    EXPECT_TRUE(panel->marks().value(0).isEmpty()) << panel->marks().value(0).join('\n').toStdString();
}

// This test never leaves its session, so a second way of leaving would just repeat it; the suite
// fixes LogOut and has one cell for each road.
class ACancellationAfterAModification : public ChangesAcrossSessions {};
INSTANTIATE_TEST_SUITE_P(Roads, ACancellationAfterAModification,
                         testing::Combine(testing::ValuesIn(roads), testing::Values(Leaving::LogOut)), cellName);

// Two requests on one order are open together, and the older is answered last. Its refusal must
// neither bring the order back nor leave a mark or an open request behind.
TEST_P(ACancellationAfterAModification, LeavesTheOrderCancelledWhateverTheLateAnswerToTheModificationSays)
{
    openDay();
    logInBy(road());
    openDetails(restingOrder);
    changeHeldBack(true);
    noteSending();
    readOpenBoxes();
    // Past the time limit the modification is marked as unconfirmed, which is the state in which
    // the user is asked about sending a cancellation beside it.
    waitUntil(RequestLife::answerTimeLimit + 5s);
    ASSERT_EQ(orderBook().row(restingOrder).status, "MODIFY NOT CONFIRMED");

    // The user gives up on the order, answering Yes to sending the cancellation beside the open modification.
    openDetails(restingOrder);
    tapButton(zuno, "Cancel");
    ASSERT_TRUE(eventually([this] { return popUpText(zuno).endsWith("send a cancellation all the same?"); }))
        << popUpText(zuno).toStdString();
    tapButton(zuno, "Yes");
    // Yes to the first question brings up a second pop-up, the cancellation's own, which confirm()
    // answers.
    ASSERT_TRUE(eventually([this] { return topPopUp(zuno) != nullptr; }));
    confirm();
    // The modification was the first 121 request and the cancellation is the second.
    ASSERT_TRUE(eventually([this] { return broker.count(121) == 2; }));
    readOpenBoxes();
    if (!session().user->isStreaming())
        tapButton(reveal(Holder::OrderBook), "Refresh");
    ASSERT_TRUE(eventually([this] { return orderBook().row(restingOrder).status == "CANCELLED"; }))
        << orderBook().row(restingOrder).status.toStdString();

    // The broker now gets to the modification, which it refuses, as the order has gone.
    waitUntil(50s);
    // The session has not ended, so the held request is still the fixture's own and its answer can
    // reach the client; serveHeld() has no copy here.
    broker.handToDesk(heldRequest());
    readOpenBoxes();
    waitUntil(RequestLife::settlingWindow + 2min);
    // A session that doesn't stream needs to ask for the book again before it is compared with the
    // broker's.
    if (!session().user->isStreaming())
        tapButton(reveal(Holder::OrderBook), "Refresh");
    readBoxes();
    EXPECT_EQ(broker.orders.order(restingOrder).status, standin::Order::Cancelled);
    EXPECT_EQ(orderBook().row(restingOrder).status, "CANCELLED");
    EXPECT_EQ(shownBooks(), brokersBooks());
    EXPECT_FALSE(showsUnconfirmed());
    EXPECT_TRUE(session().requests.open().isEmpty());
}

} // namespace
