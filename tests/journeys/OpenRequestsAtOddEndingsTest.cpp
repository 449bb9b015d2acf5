// A careful user whose change or conversion is open when the session ends by expiry or by the dealer's log-off, who
// sends two conversions at once, who hands the terminal to another user id in between, and whose book look-ups meet a
// server that fails them: what reaches the broker is what the user meant, once, and rows, marks and boxes tell the
// truth all the while.

#include "bl/trading/requests/RequestKeeper.h"
#include "bl/trading/requests/RequestLife.h"
#include "journeys/ConversionFixture.h"
#include "journeys/EndedSessionFixture.h"
#include "standin/WebLink.h"
#include "ui/components/Alerts.h"

using namespace std::chrono_literals;

namespace {

// The two ways reach the terminal differently. An expiry is met by the next web request, while a
// log-off is pushed to a streaming terminal, so cut() decides from both the value and the mode
// whether it has to tap Refresh.
enum class Cut { TheSessionExpires, TheDealerLogsTheClientOff };

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Cut. Its
// text becomes part of the test names below, which allow letters, digits and underscores.
void PrintTo(Cut cut, std::ostream* out)
{
    *out << (cut == Cut::TheSessionExpires ? "TheSessionExpires" : "TheDealerLogsTheClientOff");
}

/// A change or conversion held by the broker while the session is cut from outside.
class ACutSession : public ConversionFixture, public testing::WithParamInterface<std::tuple<Road, Cut>> {
protected:
    const Road& road() const { return std::get<Road>(GetParam()); }

    void readOpenBoxes() { readSettledBoxes(); }

    /// Cuts the session as the parameter says, and reads the boxes until the login screen shows.
    void cut()
    {
        // Expiring the account at the broker sends nothing to the terminal. Refreshing the order
        // book makes it ask, and the answer then tells it that the session is over.
        if (std::get<Cut>(GetParam()) == Cut::TheSessionExpires) {
            broker.accounts.expire();
            tapButton(reveal(Holder::OrderBook), "Refresh");
        } else {
            // A streaming terminal hears of the log-off by itself. Without streaming it has to ask
            // first, as after an expiry.
            broker.accounts.logOff(standin::usualClient, "Closed by the dealer");
            if (!session().user->isStreaming())
                tapButton(reveal(Holder::OrderBook), "Refresh");
        }
        // Either the session has already gone or an alert about its end lies on top. Reading the
        // boxes before one of these holds could find nothing to read.
        EXPECT_TRUE(eventually([this] { return !session().user || dynamic_cast<Alerts*>(topPopUp(zuno)); }));
        // Closing one box can bring up another, so the boxes are read in rounds. Five is a bound:
        // a terminal that never gets to the login screen fails the assertion below with the texts
        // read so far, instead of looping without end.
        for (int round = 0; round < 5 && !atLoginScreen(); ++round) {
            readOpenBoxes();
            settle();
        }
        ASSERT_TRUE(atLoginScreen()) << boxes.join('\n').toStdString();
        // The held request is copied before anyone logs in again. If it came by web, its
        // connection is dropped so that the terminal gets no answer, and the pointer is cleared so
        // that serveHeld() later hands over a request without that connection. A request that came
        // by socket is kept as it is.
        m_toServe = heldRequest();
        if (m_toServe.web) {
            m_toServe.drop();
            m_toServe.web = nullptr;
        }
        // Boxes read up to here belong to the session that was cut. boxesSinceComingBack() starts
        // at this index, so a notice about the log-off itself does not count against the next
        // session.
        beforeComingBack = boxes.size();
    }

    // Lets the broker carry out the request after its session has gone. It must follow cut(),
    // which fills m_toServe.
    void serveHeld() { broker.handToDesk(m_toServe); }

    void comeBack()
    {
        logInBy(road());
        readOpenBoxes();
    }

    QStringList boxesSinceComingBack() const { return boxes.mid(beforeComingBack); }

    qsizetype beforeComingBack = 0;

private:
    standin::Request m_toServe;
};

// Every road is combined with both cuts. The generator joins the two printed values with an
// underscore, as in a name ending in "_TheSessionExpires", and these names must be unique within
// the suite.
INSTANTIATE_TEST_SUITE_P(Every, ACutSession,
                         testing::Combine(testing::ValuesIn(roads),
                                          testing::Values(Cut::TheSessionExpires, Cut::TheDealerLogsTheClientOff)),
                         [](const testing::TestParamInfo<ACutSession::ParamType>& cell) {
                             return testing::PrintToString(std::get<Road>(cell.param)) + "_"
                                    + testing::PrintToString(std::get<Cut>(cell.param));
                         });

// The change is made between the two sessions, so no answer to it can reach the terminal. The next
// login has to find the new price in the broker's book and take that as the outcome.
TEST_P(ACutSession, WithAModificationThatTheBrokerMakesMeanwhileShowsItMadeAtTheNextLogin)
{
    openDay();
    logInBy(road());
    openDetails(restingOrder);
    changeHeldBack(true);
    noteSending();
    readOpenBoxes();
    // An ASSERT inside a helper returns from that helper only. This wrapper stops the test as
    // well, which would otherwise go on with a session that was never cut.
    ASSERT_NO_FATAL_FAILURE(cut());

    // The price is read on both sides of serveHeld() to prove that the broker really changed the
    // order. Otherwise the later checks might pass on an order that was never touched.
    const qint64 before = broker.orders.order(restingOrder).price;
    serveHeld();
    ASSERT_NE(broker.orders.order(restingOrder).price, before);
    ASSERT_NO_FATAL_FAILURE(comeBack());
    EXPECT_TRUE(eventually([this] { return orderBook().row(restingOrder).price == "100.25"; }))
        << orderBook().row(restingOrder).price.toStdString();
    EXPECT_FALSE(showsUnconfirmed()) << orderBook().row(restingOrder).status.toStdString();

    // Past the settling window a late notice of failure or a second sending would have shown
    // itself. The count of 121 must still be one, which proves that the login did not send the
    // change again.
    waitUntil(RequestLife::settlingWindow + 2min);
    EXPECT_TRUE(session().requests.open().isEmpty());
    EXPECT_EQ(broker.count(121), 1);
    EXPECT_EQ(shownBooks(), brokersBooks());
    // The filter is a case-sensitive substring match, so a box with "not" anywhere in its text
    // fails the test, whatever its exact wording.
    EXPECT_TRUE(boxesSinceComingBack().filter("not").isEmpty()) << boxes.join('\n').toStdString();
}

// Here serveHeld() is never called, so the broker's book keeps the old price. The terminal has to
// carry the doubt over the login and may resolve it only when the window ends.
TEST_P(ACutSession, WithAModificationNeverMadeMarksTheRowAtTheNextLoginAndTellsOnceAtTheWindowsEnd)
{
    openDay();
    logInBy(road());
    openDetails(restingOrder);
    changeHeldBack(true);
    noteSending();
    readOpenBoxes();
    ASSERT_NO_FATAL_FAILURE(cut());

    waitUntil(40s);
    ASSERT_NO_FATAL_FAILURE(comeBack());
    // The new session must take over the open request of the old one: the row is marked again and
    // the request counts as open, although this session sent nothing.
    EXPECT_EQ(orderBook().row(restingOrder).status, "MODIFY NOT CONFIRMED");
    EXPECT_EQ(session().requests.open().size(), 1);

    waitUntil(RequestLife::settlingWindow + 2min);
    EXPECT_FALSE(showsUnconfirmed()) << orderBook().row(restingOrder).status.toStdString();
    EXPECT_TRUE(session().requests.open().isEmpty());
    EXPECT_EQ(shownBooks(), brokersBooks());
    // Exactly one box may speak of the modification after the login. None would leave the user
    // without an outcome, and two would tell it twice.
    EXPECT_EQ(boxesSinceComingBack().filter("modif").size(), 1) << boxes.join('\n').toStdString();
    EXPECT_EQ(broker.count(121), 1);
}

// Unlike a modified order, a conversion shows its doubt as a mark on a position. The mark must be
// there before the cut and gone after the login, once the conversion is found to be made.
TEST_P(ACutSession, WithAConversionThatTheBrokerMakesMeanwhileShowsItMadeAndUnmarked)
{
    openDay();
    // Gives the account a delivery position to convert. It has to be booked before the login and
    // before the panel is shown.
    broker.orders.place(alpha, standin::Buy, held, 0, "D");
    logInBy(road());
    ASSERT_NO_FATAL_FAILURE(showDeliveryPositions());
    holdBack(250, [this] { convert(); });
    noteSending();
    readOpenBoxes();
    // Checks the exact list, so a second mark on the same position would fail as well. The mark
    // names the quantity and the target: 40 to margin.
    ASSERT_EQ(m_panel->marks().value(0), QStringList{"CONVERSION NOT CONFIRMED: 40 TO MARGIN"});
    ASSERT_NO_FATAL_FAILURE(cut());

    waitUntil(20s);
    serveHeld();
    waitUntil(40s);
    ASSERT_NO_FATAL_FAILURE(comeBack());
    ASSERT_NO_FATAL_FAILURE(showDeliveryPositions());
    EXPECT_TRUE(eventually([this] { return m_panel->marks().value(0).isEmpty(); }))
        << m_panel->marks().value(0).join('\n').toStdString();
    EXPECT_TRUE(session().requests.open().isEmpty());
    // The marks are read once soon after the login and again after the window, so a mark that
    // comes back late is caught. One request and one conversion at the broker show that nothing
    // was sent twice.
    waitUntil(RequestLife::settlingWindow + 2min);
    EXPECT_EQ(broker.count(250), 1);
    EXPECT_EQ(conversionsAtTheBroker(), 1);
    EXPECT_EQ(shownPositions(), brokersPositions());
    EXPECT_TRUE(m_panel->marks().value(0).isEmpty()) << m_panel->marks().value(0).join('\n').toStdString();
}

/// Two conversions of one position, the second sent on Yes while the first is open.
class TwoConversionsAtOnce : public ConversionFixture, public testing::WithParamInterface<Road> {
protected:
    // Leaves two conversions held by the broker. The first is reached through heldRequest(), the
    // second through the member named second, so a test can serve them in either order.
    void sendBoth()
    {
        openDay();
        broker.orders.place(alpha, standin::Buy, held, 0, "D");
        // The routing flag is part of the broker's login answer, so it has to be set before
        // logIn().
        broker.loginAnswer.tail[standin::LoginAnswer::OrderRouting] = GetParam().bySocket;
        logIn(GetParam().mode);
        ASSERT_NO_FATAL_FAILURE(showDeliveryPositions());
        holdBack(250, [this] { convert(); });
        settle();
        readOpenBoxes();
        // The second convert() meets a question, because the first is still open, and is sent on
        // Yes. The tap belongs inside the action, so that holdAnother() is waiting for the request
        // that Yes sets free.
        second = holdAnother(250, [this] {
            convert();
            ASSERT_TRUE(eventually([this] { return popUpText(zuno).endsWith("Do you want to send another?"); }))
                << popUpText(zuno).toStdString();
            tapButton(zuno, "Yes");
        });
        // An ASSERT in the lambda above leaves the lambda alone. Counting both requests here
        // catches the case in which the question never came.
        ASSERT_EQ(broker.count(250), 2);
        ASSERT_FALSE(m_panel->marks().value(0).isEmpty());
    }

    standin::Request second;
};

// In Lite mode the panel sends no second conversion while the post of the first is unanswered.
INSTANTIATE_TEST_SUITE_P(Every, TwoConversionsAtOnce, testing::Values(roads[0], roads[1]),
                         testing::PrintToStringParamName());

// The second conversion is served before the first. One answer must close one request and leave
// the mark standing for the other, so the mark may not be cleared merely because some conversion
// of that position was made.
TEST_P(TwoConversionsAtOnce, AnsweredInTurnMoveTwiceAndKeepTheMarkUntilTheLast)
{
    ASSERT_NO_FATAL_FAILURE(sendBoth());
    broker.handToDesk(second);
    settle();
    readOpenBoxes();
    EXPECT_EQ(conversionsAtTheBroker(), 1);
    // The first is still open, and its mark with it.
    EXPECT_TRUE(eventually([this] { return session().requests.open().size() == 1; }))
        << session().requests.open().size() << " open";
    EXPECT_FALSE(m_panel->marks().value(0).isEmpty()) << "no mark while the first conversion is open";

    // heldRequest() still gives the first conversion. With it served, nothing is open and the mark
    // has to go without waiting for the window.
    broker.handToDesk(heldRequest());
    readBoxes();
    EXPECT_TRUE(eventually([this] { return m_panel->marks().value(0).isEmpty(); }))
        << m_panel->marks().value(0).join('\n').toStdString();
    EXPECT_TRUE(session().requests.open().isEmpty());
    EXPECT_EQ(conversionsAtTheBroker(), 2);
    letTimePass(RequestLife::settlingWindow + 1min, [this] { readOpenBoxes(); });
    readBoxes();
    EXPECT_EQ(broker.count(250), 2);
    EXPECT_TRUE(eventually([this] { return shownPositions() == brokersPositions(); }))
        << shownPositions().join('\n').toStdString();
    EXPECT_TRUE(m_panel->marks().value(0).isEmpty());
    EXPECT_TRUE(boxes.filter("not").isEmpty()) << boxes.join('\n').toStdString();
}

// The first conversion is never handed to the desk, so its doubt can end by time alone.
TEST_P(TwoConversionsAtOnce, OfWhichOnlyTheSecondIsMadeKeepTheMarkOfTheFirstUntilItsWindowEnds)
{
    ASSERT_NO_FATAL_FAILURE(sendBoth());
    broker.handToDesk(second);
    settle();
    readOpenBoxes();
    EXPECT_EQ(conversionsAtTheBroker(), 1);
    // Passing the time limit for an answer does not settle the matter: the request stays open and
    // the mark stays, since the broker may still have made the conversion.
    letTimePass(RequestLife::answerTimeLimit + 5s, [this] { readOpenBoxes(); });
    EXPECT_FALSE(m_panel->marks().value(0).isEmpty()) << "no mark while the first conversion is open";
    EXPECT_EQ(session().requests.open().size(), 1);
    letTimePass(RequestLife::settlingWindow + 1min, [this] { readOpenBoxes(); });
    readBoxes();
    // The window closes the request without sending it again, so two were sent and one was made,
    // and the positions shown must agree with the broker's.
    EXPECT_TRUE(session().requests.open().isEmpty());
    EXPECT_TRUE(m_panel->marks().value(0).isEmpty()) << m_panel->marks().value(0).join('\n').toStdString();
    EXPECT_EQ(broker.count(250), 2);
    EXPECT_EQ(conversionsAtTheBroker(), 1);
    EXPECT_TRUE(eventually([this] { return shownPositions() == brokersPositions(); }))
        << shownPositions().join('\n').toStdString();
}

/// An order left open by one user id, while another user id logs in on the same terminal.
class AnotherUserInBetween : public AnEndedSession, public testing::WithParamInterface<std::tuple<Road, bool>> {
protected:
    const Road& road() const { return std::get<Road>(GetParam()); }
    bool restarts() const { return std::get<bool>(GetParam()); }

    // Runs the whole stretch up to the first user's return. An order is left held, the session is
    // ended by log-out or by closing the window, and TOKEN logs in, spends otherSession and leaves
    // the same way. The tests then only have to log the first user in again.
    void leaveAnOrderOpenAndLetAnotherIn()
    {
        logInBy(road());
        ASSERT_NO_FATAL_FAILURE(sendAnOrderThatIsHeld());
        ASSERT_NO_FATAL_FAILURE(end(restarts() ? Ending::TheUserClosesTheWindow : Ending::TheUserLogsOut));
        if (restarts())
            restart();
        // The first user's own boxes may name ALPHA, so the check below looks only at boxes read
        // from here on.
        const qsizetype before = boxes.size();
        logInBy(road(), "TOKEN");
        readOpenBoxes();
        EXPECT_TRUE(orderBook().rows.isEmpty()) << "another user id sees the order's row";
        EXPECT_FALSE(showsUnconfirmed());
        EXPECT_TRUE(session().requests.open().isEmpty());
        ASSERT_NO_FATAL_FAILURE(otherSession());
        EXPECT_TRUE(boxes.mid(before).filter("ALPHA").isEmpty()) << boxes.join('\n').toStdString();
        ASSERT_NO_FATAL_FAILURE(end(restarts() ? Ending::TheUserClosesTheWindow : Ending::TheUserLogsOut));
        if (restarts())
            restart();
    }

    // A test that wants another length for TOKEN's session must assign this before it calls
    // leaveAnOrderOpenAndLetAnotherIn(). The default is short enough for the first user to find
    // the order still open.
    std::function<void()> otherSession = [this] { passUntil(20s); };
};

INSTANTIATE_TEST_SUITE_P(Every, AnotherUserInBetween, testing::Combine(testing::ValuesIn(roads), testing::Bool()),
                         [](const testing::TestParamInfo<AnotherUserInBetween::ParamType>& cell) {
                             return testing::PrintToString(std::get<Road>(cell.param))
                                    + (std::get<bool>(cell.param) ? "_AcrossARestart" : "_WithinOneRun");
                         });

TEST_P(AnotherUserInBetween, LeavesTheFirstUsersOrderToItsNextLoginAndBooksItOnce)
{
    ASSERT_NO_FATAL_FAILURE(leaveAnOrderOpenAndLetAnotherIn());
    logInBy(road());
    readOpenBoxes();
    EXPECT_EQ(orderBook().rows.size(), 1) << "the row of the order that the broker holds is not back";
    EXPECT_EQ(orderBook().row("").status, QStringLiteral("NOT CONFIRMED"));
    // Across restarts the order is followed only while its user id is logged in, so its first look-up comes later.
    expectOneOrderOnceBooked(RequestLife::lookUpTimes.at(restarts() ? 1 : 0));
}

// That the other user hears nothing is checked in leaveAnOrderOpenAndLetAnotherIn(), whose filter
// on ALPHA covers TOKEN's session. This test adds that the notice is kept for the first user and
// given once.
TEST_P(AnotherUserInBetween, WhoseSessionOutlastsTheWindowTellsTheFirstUserAloneThatTheOrderWasNotPlaced)
{
    otherSession = [this] { passUntil(RequestLife::settlingWindow + 1min); };
    ASSERT_NO_FATAL_FAILURE(leaveAnOrderOpenAndLetAnotherIn());
    const qsizetype before = boxes.size();
    // Within one run the window has already ended, so the notice may come up during the login
    // itself. The boxes are therefore read from the login on, after the index was taken.
    logInReadingEveryBox(road());
    // Across restarts the window counts only the time that its user id was logged in, and closes in this session.
    letTimePass(restarts() ? RequestLife::settlingWindow + 1min : 1min, [this] { readOpenBoxes(); });
    readOpenBoxes();
    EXPECT_TRUE(orderBook().rows.isEmpty());
    EXPECT_FALSE(showsUnconfirmed());
    EXPECT_EQ(boxes.mid(before).filter("Your order to BUY 25 ALPHA was not placed").size(), 1)
        << boxes.join('\n').toStdString();
    EXPECT_TRUE(broker.orders.orders().empty());
}

/// The book look-ups of an order whose outcome is not known meet a server that fails them.
enum class BadBook { Http500, Garbage };

// The enum value is the index into the names, so both lists must keep the same order: Http500 is 0
// and Garbage is 1. An enumerator without a name makes at() throw instead of reading past the end.
void PrintTo(BadBook bad, std::ostream* out)
{
    constexpr std::array names{"Http500", "Garbage"};
    *out << names.at(std::size_t(bad));
}

class FailedLookUps : public AnEndedSession, public testing::WithParamInterface<std::tuple<Road, BadBook>> {
protected:
    // Both failures last until restore(-23), so every later look-up meets them and not just the
    // first.
    void failEveryDownload()
    {
        switch (std::get<BadBook>(GetParam())) {
        case BadBook::Http500:
            broker.every(-23).status(500);
            break;
        // The status says success, but the body is a web page with bytes that are not valid UTF-8.
        // The terminal cannot tell this failure by the status and has to judge the content.
        case BadBook::Garbage:
            broker.every(-23).run([](const standin::Request& request) {
                request.answerRaw(200, "<html>\xff\xfe<b>Sign in to use this network</b></html>");
            });
            break;
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Every, FailedLookUps,
                         testing::Combine(testing::ValuesIn(roads),
                                          testing::Values(BadBook::Http500, BadBook::Garbage)),
                         [](const testing::TestParamInfo<FailedLookUps::ParamType>& cell) {
                             return testing::PrintToString(std::get<Road>(cell.param)) + "_"
                                    + testing::PrintToString(std::get<BadBook>(cell.param));
                         });

TEST_P(FailedLookUps, NeverCallTheOrderNotPlacedAndLetALaterWholeBookShowIt)
{
    logInBy(std::get<Road>(GetParam()));
    ASSERT_NO_FATAL_FAILURE(sendAnOrderThatIsHeld());
    // The failures start after the login and the sending, so that both of these meet a sound
    // server.
    failEveryDownload();
    passUntil(RequestLife::settlingWindow + 1min);
    // A look-up that failed is no evidence that the order is missing. Even past the window the
    // terminal may not say "not placed", and the row has to keep its mark.
    EXPECT_TRUE(boxes.filter("not placed").isEmpty()) << boxes.join('\n').toStdString();
    EXPECT_EQ(orderBook().rows.size(), 1) << "the row went without a whole book";
    EXPECT_EQ(orderBook().row("").status, QStringLiteral("NOT CONFIRMED"));

    // The broker did book it; the server comes right, and the user asks for the book.
    bookHeldOrder();
    // The download must work again before the tap, or this refresh would fail like the ones before
    // it.
    broker.restore(-23);
    tapButton(reveal(Holder::OrderBook), "Refresh");
    readOpenBoxes();
    // The texts of messages closed here are added to boxes, so that the last check for "not
    // placed" covers them too.
    boxes += dismissMessages();
    ASSERT_EQ(broker.orders.orders().size(), 1u);
    EXPECT_TRUE(eventually([this] { return !showsUnconfirmed(); }));
    EXPECT_EQ(orderBook().rows.size(), 1);
    EXPECT_EQ(shownBooks(), brokersBooks());
    EXPECT_TRUE(boxes.filter("not placed").isEmpty()) << boxes.join('\n').toStdString();
    EXPECT_EQ(broker.count(121), 1);
}

} // namespace
