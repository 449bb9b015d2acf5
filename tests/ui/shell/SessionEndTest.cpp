/*
 * Tests the ways a session ends: logout, expiry, a log-off by the server and closing the window.
 * endInsideAListener() ends it at the hardest moment, while a message is being handled and another
 * waits, with pop-ups open. expectLoggedOut() then checks that user, channel, alerts and old
 * screens are gone. The tests also count log-off requests, since the server is told of a logout or
 * an expiry but not of its own log-off.
 */
#include "common/MessageCodes.h"
#include "communication/Communicator.h"
#include "support/BusRecorder.h"
#include "ui/components/Callout.h"
#include "ui/components/ViewStack.h"
#include "ui/shell/ShellFixture.h"

using namespace Constants;
using namespace std::chrono_literals;

namespace {

constexpr int logoffRequest = 108;

class SessionEnd : public ShellFixture {
protected:
    // Queues the message and handles the queue at once, along with anything that was waiting in
    // it.
    static void deliver(const QString& message)
    {
        DataManager::addResponse(message);
        DataManager::handleResponse();
    }

    /// Runs `ending` inside a bus listener, with pop-ups of every kind open and another message waiting.
    void endInsideAListener(const std::function<void()>& ending)
    {
        logOn(VAL_MODE_STREAMING);
        // A pending alert and automatic refresh are set up only so that their clearing can be seen
        // afterwards.
        session().setPendingAlerts({PendingAlert{}});
        bAutoRefresh = true;
        (new Callout)->open(activeView());
        zuno->displayConfirmation("Send it?");
        zuno->displayIndicator("Please wait");
        zuno->displayPopup("Connection broken", ALERTYPE_INFO);

        listener.emplace(std::initializer_list<int>{209});
        listener->onMessage = [&](const QString&) {
            // The ending runs for the first message alone. A second entry in the record would show
            // that the waiting message was still delivered.
            if (listener->messages.size() == 1)
                ending();
        };
        // This one is only queued. deliver() adds the second and then handles both in one go.
        DataManager::addResponse("64=209|first");
        deliver("64=209|second");
        settle();
    }

    void expectLoggedOut()
    {
        EXPECT_FALSE(session().user || session().Comm);
        EXPECT_TRUE(session().aPendingAlerts().isEmpty());
        EXPECT_FALSE(bAutoRefresh);
        EXPECT_EQ(shown(), Screen::Login);
        // One screen is left, so there is no way back into the ended session.
        EXPECT_EQ(zuno->navigator().length(), 1);
    }

    // Kept in the fixture, because the tests read its record after endInsideAListener() has
    // returned.
    std::optional<BusRecorder> listener;
};

TEST_F(SessionEnd, LogoutTellsTheServerAndLeavesOnlyMessageBoxes)
{
    endInsideAListener([&] { zuno->sendLogoutRequest(); });

    expectLoggedOut();
    EXPECT_EQ(listener->messages.size(), 1);
    // Of the open pop-ups only the message box stays, since the user may not have read it yet. The
    // question, the indicator and the callout belonged to the session.
    EXPECT_EQ(openPopUps(), 1);
    EXPECT_EQ(popUpText(zuno), "Connection broken");
    ASSERT_TRUE(received(logoffRequest));
    EXPECT_THAT(broker.last(logoffRequest).text.toStdString(),
                testing::EndsWith("|67=TRADER|396=HO|4=TOKEN|-100=PROFILE|-102=QUEUE"));

    logOn();
    deliver("64=109");
    EXPECT_EQ(popUpText(zuno), "User successfully logout") << "the next session is not listened for";
}

TEST_F(SessionEnd, ExpiryEndsTheSessionAtOnceAndSaysSoOnce)
{
    endInsideAListener([] {
        // Two requests may fail with the same expired session, but the user is told once and the
        // server gets one log-off.
        DataManager::addHTTPResponse("-100");
        DataManager::addHTTPResponse("-100");
    });

    expectLoggedOut();
    EXPECT_EQ(listener->messages.size(), 1);
    EXPECT_EQ(openPopUps(), 1);
    EXPECT_EQ(popUpText(zuno), "Your Session Expired");

    // The pointer clears itself when the screen is deleted, which proves that OK puts a fresh
    // login screen in place of the one behind the box.
    const QPointer behind = activeView();
    tapButton(zuno, "OK");
    EXPECT_FALSE(behind);
    expectLoggedOut();
    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(broker.count(logoffRequest), 1);
}

TEST_F(SessionEnd, TheServersLogOffWaitsForOkAndIsNotAnswered)
{
    endInsideAListener([] { deliver("64=109|19=Logged in elsewhere"); });

    EXPECT_EQ(openPopUps(), 1);
    EXPECT_EQ(popUpText(zuno), "Your Session Expired. Logged in elsewhere");
    // Until OK is pressed the session and its screen stay as they are.
    EXPECT_TRUE(session().isLoggedOn());
    EXPECT_EQ(shown(), Screen::MarketWatch);

    tapButton(zuno, "OK");
    expectLoggedOut();
    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(broker.count(logoffRequest), 0);
}

TEST_F(SessionEnd, TheLogOffTextDependsOnModeReasonAndEdition)
{
    const auto textFor = [&](int mode, const QString& message) {
        logOn(mode);
        deliver(message);
        return popUpText(zuno);
    };
    // The reason is shown only in streaming mode and only if it is not empty. In the edition
    // below, its own text goes before any reason.
    EXPECT_EQ(textFor(VAL_MODE_LITE, "64=109|19=Why"), "User successfully logout");
    EXPECT_EQ(textFor(VAL_MODE_STREAMING, "64=109|19="), "User successfully logout");

    environment().edition = CLIENT_TOLMAR;
    restart();
    EXPECT_TRUE(MsgSessionExpired.startsWith("Your trading session"));
    EXPECT_EQ(textFor(VAL_MODE_STREAMING, "64=109|19=Why"), MsgSessionExpired);
}

TEST_F(SessionEnd, NothingEndsBeforeALoginHasSucceeded)
{
    logOn();
    // There is a user, but the login is not complete, so logout, expiry and the server's log-off
    // must all be ignored.
    session().user->bLogonSuccess = false;
    zuno->sendLogoutRequest();
    zuno->sessionExpired();
    deliver("64=109");
    EXPECT_TRUE(session().user);
    EXPECT_EQ(openPopUps(), 0);
}

TEST_F(SessionEnd, LogoutNeedsNoChannel)
{
    logOn();
    session().Comm.reset();
    zuno->sendLogoutRequest();
    expectLoggedOut();
}

TEST_F(SessionEnd, ALateAnswerDoesNotEndTheNextSession)
{
    // The empty handler takes the request and answers nothing, so that the test can answer it by
    // hand later.
    broker.next(C_V_MSGCODES_GET_HELP_FILE).run([](const standin::Request&) {});
    logOn();
    zuno->displayHelp();
    ASSERT_TRUE(received(C_V_MSGCODES_GET_HELP_FILE));
    zuno->sendLogoutRequest();
    logOn();

    // The answer belongs to the first session. Taken for the present one, it would log the new
    // user off.
    broker.last(C_V_MSGCODES_GET_HELP_FILE).answer("-100");
    ASSERT_TRUE(webIsIdle());
    EXPECT_TRUE(session().isLoggedOn());
}

TEST_F(SessionEnd, AFailureTakesTheIndicatorsPlace)
{
    const std::pair<int, QString> cases[]{
        {-101, "Failed to process request at server. Please try after sometime."},
        {-102, "Network connection is not available."},
        {-103, "Failed to connect to Streaming mode."},
        {404, "Server Not Found."},
        {500, ""},
    };
    for (const auto& [code, text] : cases) {
        zuno->displayIndicator("Please wait");
        zuno->handleHTTPException(code);
        EXPECT_EQ(popUpText(zuno), text);
        EXPECT_EQ(openPopUps(), text.isEmpty() ? 0 : 1);
        zuno->closeAllOpenPopup();
    }
}

TEST_F(SessionEnd, CloseAppLeavesWithoutALogoff)
{
    logOn();
    zuno->closeApp();
    EXPECT_FALSE(zuno->isVisible());
    EXPECT_FALSE(session().user);
    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(broker.count(logoffRequest), 0);
}

TEST_F(SessionEnd, ClosingTheWindowInASessionAsksAndLogsOffFirst)
{
    logOn();
    zuno->close();
    // A second close must not stack a second question, so one "No" leaves nothing open.
    zuno->close();
    EXPECT_EQ(popUpText(zuno), "Do you want to logout?");
    tapButton(zuno, "No");
    EXPECT_EQ(openPopUps(), 0);
    EXPECT_TRUE(zuno->isVisible() && session().isLoggedOn());

    zuno->close();
    tapButton(zuno, "Yes");
    // The window goes only after the log-off has been dealt with, so the test has to wait for it.
    EXPECT_TRUE(eventually([&] { return !zuno->isVisible(); }));
    EXPECT_EQ(broker.count(logoffRequest), 1);
}

TEST_F(SessionEnd, ASilentServerDoesNotKeepTheWindowOpen)
{
    broker.next(logoffRequest).withhold();
    logOn();
    zuno->close();
    tapButton(zuno, "Yes");
    ASSERT_TRUE(received(logoffRequest));
    EXPECT_TRUE(zuno->isVisible());
    // The answer never comes, and after three seconds the window closes without it.
    clock.advance(3s);
    EXPECT_FALSE(zuno->isVisible());
}

} // namespace
