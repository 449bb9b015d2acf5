#include "bl/trading/orders/OrderListManager.h"
#include "communication/Communicator.h"
#include "support/ui/Terminal.h"

#include <QGuiApplication>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using standin::Channel;

namespace {

const QString lost = u"Connection lost."_s;
const QString back = u"Connection available. Re-establishing connection."_s;
const QString broken = u"Connection broken. Kindly re-login"_s;

class Reconnecting : public Terminal {
protected:
    // Emitting the signal by hand tells the listeners of a suspension and a return without
    // changing the real state of the application.
    static void leaveAndReturn()
    {
        emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    }

    // With two sockets the broadcast one is awaited, otherwise the interactive one. The user is
    // fetched anew on each try because the session can end meanwhile.
    bool socketsLogIn() const
    {
        return eventually([&] {
            const User* user = session().user.get();
            return user && (broker.loginAnswer.twoSockets ? user->bBroadcastPortConnect : user->bIntractivePortConnect);
        });
    }

    /// The screen shows a price and an order that are newer than the loss, and the prices go on moving.
    void expectCurrent(const QString& gatewayNo)
    {
        ASSERT_TRUE(socketsLogIn());
        EXPECT_TRUE(eventually([&] { return session().oOrderList->findOrder(gatewayNo) != nullptr; }));
        // Two different prices are needed. The first could come from a single snapshot, while the
        // second shows that updates keep flowing.
        for (const qint64 price : {10300, 10350}) {
            broker.market.setPrice(alpha, price);
            EXPECT_TRUE(eventually([&] { return rows().first()->sLTP == alpha.priceText(price); }));
        }
        EXPECT_TRUE(eventually([&] { return named(zuno, "ownIndex")->isVisible(); }));
        // Tests that end the session expect a 108 at the broker. None here means that the session
        // survived and was not replaced.
        EXPECT_EQ(broker.count(108), 0);
    }

    // Exactly one pop-up may be left, and both the market watch and the user must be gone.
    void expectLoggedOutWith(const QString& text)
    {
        EXPECT_TRUE(shows(text));
        EXPECT_EQ(zuno->popUpLayer().popUps().size(), 1);
        EXPECT_FALSE(marketWatch() || session().user);
    }

    // Sends the event directly instead of tapping a row, so a ticket can be opened for an
    // instrument that is in no list on the screen.
    void openTicket(const standin::Instrument& instrument)
    {
        const ScripPtr scrip = Scrip::createScrip(instrument.record().joined(u'$'), "$");
        session().root.dispatchEvent({.type = CustomEvent::NEW_ORDER, .oData = scrip, .oSource = u"BUY"_s});
    }

    // Counts the requests that ask for several instruments at once. One with a single "$7=" is
    // left out, so a quote for one instrument does not pass for a start of the list.
    qsizetype listStarts() const
    {
        return std::ranges::count_if(broker.requests(206), [](const standin::Request& request) {
            return request.number(230) == 1 && request.text.count("$7=") > 1;
        });
    }

    /// Once a later socket request is in, all that was sent before it has arrived.
    void drainSockets()
    {
        // Earlier calls have left their own 999 at the broker, so the wait is for one more than
        // the present count: the second call waits for two.
        const int expected = int(broker.count(999)) + 1;
        session().comm().sendBroadcastRequest("63=CV3.0|64=999|");
        ASSERT_TRUE(received(999, expected));
    }

    // The order goes straight to the broker, so the terminal can learn of it only from what the
    // broker sends.
    QString placeElsewhere() { return broker.orders.place(alpha, standin::Side::Buy, 10, 9000); }

    standin::Instrument& alpha = broker.market.instrument("ALPHA");
};

TEST_F(Reconnecting, ADroppedSocketIsToldAndComesBackWithTheTicketsQuote)
{
    logIn();
    // This instrument is in no watch list, so the open ticket is what calls for its quote. The
    // quote streaming again at the end shows that the ticket was remembered.
    const standin::Instrument& unlisted = broker.market.instrument("ALPHA", standin::NseDerivatives, "OPTSTK");
    openTicket(unlisted);
    // Holding back the answer to the next socket login keeps the gap open until release(), so that
    // an order can be placed within it.
    broker.next(255).withhold();
    // Only the broadcast socket is closed, yet the interactive one must be given up too, as the
    // check of its flag shows.
    broker.closeSockets(Channel::Broadcast);
    EXPECT_TRUE(acknowledge(lost));
    EXPECT_FALSE(session().user->bIntractivePortConnect);

    // After the first download, and before any socket could hear of it.
    ASSERT_TRUE(received(255, 2) && webIsIdle());
    const QString gatewayNo = placeElsewhere();
    broker.release();
    expectCurrent(gatewayNo);
    EXPECT_TRUE(eventually([&] { return broker.feeds.isStreaming(standin::FeedDesk::Quotes, unlisted); }));
}

TEST_F(Reconnecting, ASingleSocketCarriesEverythingAgainAfterOneLogin)
{
    broker.loginAnswer.twoSockets = false;
    logIn();
    // Clears the requests of the first login, so that the counts below speak of the reconnection
    // alone.
    broker.forgetRequests();
    broker.closeSockets(Channel::Interactive);
    const QString gatewayNo = placeElsewhere();
    EXPECT_TRUE(acknowledge(lost));
    expectCurrent(gatewayNo);
    EXPECT_EQ(broker.count(255), 1);
    EXPECT_EQ(broker.count(101), 0);
}

TEST_F(Reconnecting, AnOrderBetweenTheWebLoginAndTheSocketLoginIsNotMissed)
{
    broker.next(255).withhold();
    tapLogin(Mode::Streaming);
    // The web login is done once 255 arrives, and its answer is still withheld. The order placed
    // now falls exactly between the two logins.
    ASSERT_TRUE(received(255));
    const QString gatewayNo = placeElsewhere();
    broker.release();
    ASSERT_TRUE(atMarketWatch());
    expectCurrent(gatewayNo);
}

TEST_F(Reconnecting, AServerThatKeepsClosingTheSocketsIsGivenTimeUnderOneNoticeAndThenGivenUp)
{
    logIn();
    // Closes the socket and checks the wait before the next attempt from both sides. For a pause
    // of 4s the clock moves 3s and no -19 may have been sent, then 1s more and the login must
    // follow. A pause of zero expects it at once.
    const auto closeAndExpectLoginAfter = [this](std::chrono::seconds pause) {
        broker.forgetRequests();
        broker.closeSockets(Channel::Interactive);
        if (pause > 0s) {
            // The terminal must have noticed the loss before the clock moves, or the advance would
            // pass before its pause has begun.
            ASSERT_TRUE(eventually([&] { return !session().user->bIntractivePortConnect; }));
            clock.advance(pause - 1s);
            ASSERT_TRUE(webIsIdle());
            EXPECT_EQ(broker.count(-19), 0);
            clock.advance(1s);
        }
        ASSERT_TRUE(received(255) && socketsLogIn() && webIsIdle());
        EXPECT_EQ(zuno->popUpLayer().popUps().size(), 1);
    };
    for (const auto pause : {0s, 2s})
        closeAndExpectLoginAfter(pause);

    // Sockets that have lasted wipe the slate.
    clock.advance(10s);
    // After the quiet 10s the pauses start again at zero and grow to 8s. The sixth close in this
    // row brings no further attempt but the end of the session.
    for (const auto pause : {0s, 2s, 4s, 6s, 8s})
        closeAndExpectLoginAfter(pause);
    broker.closeSockets(Channel::Interactive);
    expectLoggedOutWith(broken);
}

TEST_F(Reconnecting, AStoppedBrokerIsWaitedForWhetherOrNotTheMonitorNotices)
{
    logIn();
    for (const bool noticed : {true, false}) {
        broker.stop();
        EXPECT_TRUE(acknowledge(lost));
        // Six retries of 2s make 12s without a broker, and the session must still not be given up.
        for (int retry = 0; retry < 6; ++retry) {
            ASSERT_TRUE(webIsIdle());
            clock.advance(2s);
        }
        ASSERT_TRUE(webIsIdle());
        if (noticed)
            setNetworkAvailable(false);
        EXPECT_FALSE(topPopUp(zuno));

        const QString gatewayNo = placeElsewhere();
        ASSERT_TRUE(broker.start());
        // If the monitor reported the loss, its report of the return starts the reconnection.
        // Otherwise the next retry, 2s later, has to find the broker by itself.
        if (noticed)
            setNetworkAvailable(true);
        else
            clock.advance(2s);
        EXPECT_TRUE(acknowledge(back));
        expectCurrent(gatewayNo);
    }
}

TEST_F(Reconnecting, ALostNetworkEndsTheCheckAndItsReturnKeepsUnsavedEdits)
{
    logIn();
    marketWatch()->watchList().setEditMode(true);
    marketWatch()->watchList().oMWList.removeRows(1, 2);
    // The first check fails, which leaves a retry due. The loss of the network has to cancel it,
    // so 10s later no further box may have come.
    broker.next(-19).drop();
    leaveAndReturn();
    ASSERT_TRUE(received(-19) && webIsIdle());
    setNetworkAvailable(false);
    // The loss is reported twice and must be told once. After one acknowledgement no pop-up may
    // remain.
    setNetworkAvailable(false);
    EXPECT_TRUE(acknowledge(lost));
    clock.advance(10s);
    EXPECT_FALSE(topPopUp(zuno));

    setNetworkAvailable(true);
    EXPECT_TRUE(acknowledge(back));
    ASSERT_TRUE(socketsLogIn());
    // The list still has the rows removed and is still in edit mode, so reconnecting did not load
    // the saved list over the user's unsaved changes.
    EXPECT_EQ(rows().size(), 10);
    EXPECT_TRUE(marketWatch()->watchList().bProfileEditMode());
    const standin::Instrument& selected = broker.market.instrument("ALPHA");
    EXPECT_TRUE(eventually([&] { return broker.feeds.isStreaming(standin::FeedDesk::Depth, selected); }));
}

TEST_F(Reconnecting, AReturnWithoutANetworkWaitsForIt)
{
    logIn();
    emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
    EXPECT_TRUE(eventually([&] { return broker.sockets(Channel::Interactive).isEmpty(); }));
    setNetworkAvailable(false);
    const QString gatewayNo = placeElsewhere();
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    // The notice is looked at but left open. It has to disappear by itself when the network
    // returns, which the check after the next acknowledgement proves.
    EXPECT_TRUE(shows(lost));
    setNetworkAvailable(true);
    EXPECT_TRUE(acknowledge(back));
    EXPECT_FALSE(topPopUp(zuno)) << "the notice of the loss is no longer true";
    expectCurrent(gatewayNo);
}

TEST_F(Reconnecting, AWebServerThatFailsTwiceEndsTheSessionAndItsTicket)
{
    // The second attempt fails in two ways: its connection is dropped at once, or it gets no
    // answer. The silent case needs 2s more on the clock until the terminal stops waiting.
    for (const bool silent : {false, true}) {
        logIn();
        openTicket(alpha);
        broker.forgetRequests();
        broker.next(-19).status(503);
        silent ? broker.next(-19).withhold() : broker.next(-19).drop();
        leaveAndReturn();
        ASSERT_TRUE(received(-19) && webIsIdle());
        clock.advance(2s);
        ASSERT_TRUE(received(-19, 2));
        if (silent)
            clock.advance(2s);
        expectLoggedOutWith(broken);
        EXPECT_TRUE(received(108) && acknowledge(broken));
        broker.release();
    }
}

TEST_F(Reconnecting, AServerErrorOrAnExpiryEndsTheSession)
{
    logIn(Mode::Lite);
    // "-101" ends the session with a message, while for "-100" the test asks only that the user be
    // gone.
    broker.next(-19).answer("-101");
    leaveAndReturn();
    expectLoggedOutWith("Failed to process request at server. Please try after sometime.");
    pressKey(zuno, Qt::Key_Return);
    ASSERT_TRUE(received(108));

    logIn(Mode::Lite);
    broker.next(-19).answer("-100");
    leaveAndReturn();
    EXPECT_TRUE(eventually([&] { return !session().user; }));
}

TEST_F(Reconnecting, ASocketThatIsRefusedOrCannotConnectEndsTheSession)
{
    logIn();
    // A refusal comes as an answer to the socket login, while further down the connection itself
    // cannot be made. Both must end the session at once.
    broker.next(255).answer(standin::message(102, {{70, 10001}}));
    leaveAndReturn();
    expectLoggedOutWith(broken);
    EXPECT_TRUE(received(108, 2) && acknowledge(broken));

    logIn();
    broker.refuse(Channel::Interactive);
    leaveAndReturn();
    expectLoggedOutWith(broken);
}

TEST_F(Reconnecting, NothingRevivesASessionThatTheServerLoggedOff)
{
    logIn();
    broker.accounts.logOff("TRADER", "Closed for the day");
    ASSERT_TRUE(eventually([&] { return topPopUp(zuno) != nullptr; }));
    broker.forgetRequests();
    broker.closeSockets(Channel::Interactive);
    // The user still exists while the notice of the log-off is open. Neither the lost socket nor
    // the return to the application may start a check then, so no -19 is sent and no second box
    // appears.
    ASSERT_TRUE(eventually([&] { return !session().user->bIntractivePortConnect; }));
    leaveAndReturn();
    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(broker.count(-19), 0);
    EXPECT_EQ(zuno->popUpLayer().popUps().size(), 1);
}

TEST_F(Reconnecting, QuotesThatDoNotComeAreAskedForOnceMore)
{
    broker.every(206).withhold();
    broker.every(127).withhold();
    submitLogin(Mode::Streaming);
    // The list is asked for once at login and once more after 17s without quotes. After another
    // 17s the count must still be two, so there is no endless asking.
    for (const int starts : {1, 2, 2}) {
        drainSockets();
        EXPECT_EQ(listStarts(), starts);
        ASSERT_TRUE(webIsIdle());
        clock.advance(17s);
    }
}

TEST_F(Reconnecting, FlowingQuotesAreNotAskedForAgain)
{
    logIn();
    // The clock may move only after quotes have come in. Otherwise the 17s would find a terminal
    // still waiting, and it would rightly ask again.
    ASSERT_TRUE(eventually([&] { return zuno->dataReceived == 2; }));
    clock.advance(17s);
    drainSockets();
    EXPECT_EQ(listStarts(), 1);
}

} // namespace
