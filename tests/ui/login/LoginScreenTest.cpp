#include "bl/user/StoredSettings.h"
#include "common/Settings.h"
#include "common/Tags.h"
#include "support/ui/Terminal.h"
#include "ui/components/Logo.h"
#include "ui/components/RowList.h"
#include "ui/components/TextInput.h"
#include "ui/login/ChangePassword.h"

#include <QScrollArea>

using namespace Constants;
using namespace std::chrono_literals;

namespace {

constexpr auto settingsPage = "BrokerSettings.aspx";

class LoginScreen : public Terminal {
protected:
    // The empty override keeps the base set-up from running, so that a test can choose the
    // edition, the settings and the answers before it calls start() itself.
    void SetUp() override {}

    // The widget has to exist in the active view even when it is hidden. One inside a hidden
    // parent counts as not shown.
    bool isShown(const char* name) const { return activeView()->findChild<QWidget*>(name)->isVisible(); }
};

} // namespace

TEST_F(LoginScreen, AMissingSettingsPageIsTriedFourTimesBeforeTheDefaultsAreStored)
{
    broker.every(settingsPage).status(404);
    start();
    // Rounds 1 to 3 each see one more request and then move the clock to the next try. The fourth
    // 404 ends the series, so the store has to be empty in all three rounds and filled only
    // afterwards.
    for (int tries = 1; tries < 4; ++tries) {
        ASSERT_TRUE(received(settingsPage, tries) && webIsIdle());
        EXPECT_EQ(popUpText(zuno), "Initializing Application");
        EXPECT_TRUE(StoredSettings::isEmpty());
        clock.advance(2500ms);
    }
    ASSERT_TRUE(atLoginScreen());
    EXPECT_EQ(broker.count(settingsPage), 4);
    EXPECT_FALSE(StoredSettings::isEmpty());
    logIn(Mode::Lite);
}

TEST_F(LoginScreen, ARefusedBrokenOrDroppedDownloadFallsBackAtOnce)
{
    // Runs 0 to 2 use up the three next() answers in order, and run 3 meets the dropped
    // connection. That works only because a run asks once: a repeated request would take the
    // answer meant for the following run. The clock stands still here, so a delayed retry would
    // also keep the login screen away.
    broker.next(settingsPage).answer("1|Invalid broker code");
    broker.next(settingsPage).answer("0|http://127.0.0.1:1/|OFF");
    broker.next(settingsPage).status(500);
    broker.every(settingsPage).drop();
    for (int run = 0; run < 4; ++run) {
        restart();
        ASSERT_TRUE(atLoginScreen()) << run;
        EXPECT_EQ(C_S_WEBSERVER_URL, broker.webServerUrl()) << run;
        EXPECT_FALSE(zuno->bAutoSettingsDownloaded) << run;
    }
}

TEST_F(LoginScreen, TheDownloadWaitsForTheNetworkAndALaterLossKeepsItsAddress)
{
    // The suffix makes the downloaded address differ from the default one, so the checks below can
    // tell which of the two is in force.
    const QString downloaded = broker.webServerUrl() + "?second";
    broker.settings.set(1, downloaded);
    start(false);
    EXPECT_EQ(popUpText(zuno), "Checking for network");
    setNetworkAvailable(false);
    EXPECT_EQ(popUpText(zuno), "Network not available");
    EXPECT_EQ(C_S_WEBSERVER_URL, broker.webServerUrl());
    // After two seconds the first notice is gone, so an empty text proves that the repeated report
    // of the same loss raised no second one.
    clock.advance(2s);
    setNetworkAvailable(false);
    EXPECT_EQ(popUpText(zuno), "") << "one notice for each loss";

    setNetworkAvailable(true);
    ASSERT_TRUE(atLoginScreen());
    setNetworkAvailable(false);
    EXPECT_EQ(popUpText(zuno), "Network not available");
    // Before the download a loss left the default address in force. Now it must not bring that
    // default back over the downloaded one.
    EXPECT_EQ(C_S_WEBSERVER_URL, downloaded);
    clock.advance(2s);
    tapLogin(Mode::Lite);
    EXPECT_TRUE(shows("Network connection is not available."));
}

TEST_F(LoginScreen, ARestoredAddressOutlivesALossOfTheNetwork)
{
    environment().edition = CLIENT_CV;
    const QString downloaded = broker.webServerUrl() + "?second";
    broker.settings.set(1, downloaded);
    start();
    ASSERT_TRUE(atLoginScreen());
    // The second run hears of no network before the check, so the address can only come from what
    // the first run stored.
    restart(false);
    setNetworkAvailable(false);
    EXPECT_EQ(C_S_WEBSERVER_URL, downloaded);
}

TEST_F(LoginScreen, AnEditionThatDownloadsOnceKeepsAskingUntilItHasItsSettings)
{
    environment().edition = CLIENT_DGCX;
    const QString downloaded = broker.webServerUrl() + "?second";
    broker.settings.set(1, downloaded);
    // The first run gets only this failure, so it ends with defaults that must not count as
    // downloaded settings.
    broker.next(settingsPage).status(500);
    start(false);
    setNetworkAvailable(false);
    setNetworkAvailable(true);
    ASSERT_TRUE(received(settingsPage) && atLoginScreen());
    logIn(Mode::Lite);

    // Run 0 asks again and gets the address, which makes two requests with the failed one. Run 1
    // has to restore that address without asking, so the count stays at 2.
    for (int run = 0; run < 2; ++run) {
        restart();
        ASSERT_TRUE(atLoginScreen());
        EXPECT_EQ(C_S_WEBSERVER_URL, downloaded);
        EXPECT_EQ(broker.count(settingsPage), 2);
    }
}

TEST_F(LoginScreen, AnEditionThatRestoresNothingFindsItsServerOnEveryRun)
{
    environment().edition = CLIENT_BRASK;
    start();
    ASSERT_TRUE(atLoginScreen());
    restart();
    // This login reaches the broker only if the second start has found the server's address anew.
    logIn(Mode::Lite);
}

TEST_F(LoginScreen, TheFormFollowsTheDownloadedSettings)
{
    broker.settings.set(9, 14);
    start();
    ASSERT_TRUE(atLoginScreen());
    EXPECT_FALSE(isShown("txtMemberId") || isShown("chkTC"));
    // The hyphen and the bar are dropped before the length is cut: 12 letters are left, of which
    // the first 10 stay. The password is cut to the 14 characters set above.
    fill("txtLogin", "a-b|cdefghijkl");
    fill("txtPassword", "0123456789abcdef");
    EXPECT_EQ(named<TextInput>(zuno, "txtLogin")->text(), "abcdefghij");
    EXPECT_EQ(named<TextInput>(zuno, "txtPassword")->text(), "0123456789abcd");

    clock.advance(500ms);
    tapButton(zuno, "Forgot Password");
    EXPECT_EQ(openedAddresses, QStringList{broker.url("ForgotPassword.aspx?zuno=y")});
}

TEST_F(LoginScreen, ARememberedMemberIdIsSentOnlyWhileTheBrokerAsksForOne)
{
    // It restores the broker's settings at start-up, and downloads them again.
    environment().edition = CLIENT_MURVO_EQ;
    broker.settings.set(standin::SettingsDesk::MemberIds, "ON");
    start();
    ASSERT_TRUE(atLoginScreen());
    tapButton(zuno, "Remember my Id");
    logIn(Mode::Lite);

    // The second run starts from the stored "ON" and then downloads "OFF", so the remembered
    // member id is still at hand when the form no longer asks for it.
    broker.settings.set(standin::SettingsDesk::MemberIds, "OFF");
    restart();
    ASSERT_TRUE(atLoginScreen());
    EXPECT_FALSE(isShown("txtMemberId"));
    EXPECT_EQ(named<TextInput>(zuno, "txtLogin")->text(), "TRADER");
    submitLogin(Mode::Lite);
    // The login name is still filled in from the first run, but the remembered member id must not
    // travel along unseen.
    EXPECT_EQ(broker.last(101).value(C_V_TAG_GROUPID), "");
}

TEST_F(LoginScreen, AFaultyFormIsNotSentAndGetsTheCursor)
{
    start();
    tapLogin(Mode::Lite, "TRADER", "short");
    ASSERT_TRUE(shows("Password should be >= 6 and <= 12 characters."));
    tapButton(zuno, "OK");
    EXPECT_TRUE(named(zuno, "txtPassword")->hasFocus());

    tapButton(zuno, "Change Password");
    ASSERT_TRUE(screen<ChangePassword>());
    fill("txtLogin", "TRADER");
    fill("txtPassword", standin::firstPassword);
    pressKey(zuno, Qt::Key_Return);
    ASSERT_TRUE(shows("Please enter New Password."));
    tapButton(zuno, "OK");
    EXPECT_TRUE(named(zuno, "txtNewPassword")->hasFocus());
    // A request still on its way would not be counted yet, so the web has to be idle before the
    // zeros mean anything.
    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(broker.count(101) + broker.count(-33), 0);
}

TEST_F(LoginScreen, TabWalksTheFormFromTopToBottom)
{
    broker.settings.set(standin::SettingsDesk::MemberIds, "ON");
    broker.settings.set(standin::SettingsDesk::TermsCheck, "ON");
    start();
    ASSERT_TRUE(atLoginScreen());
    // The list is the expected tab order. A wrong stop ends the test at once, since the names
    // after it would be out of step as well.
    for (const char* name : {"txtMemberId", "txtLogin", "txtPassword", "chkRememberMyId", "tglBtnStreaming", "chkTC",
                             "lblTC", "imgLogin", "btnRegister", "btnChangePwd", "lblAbout"}) {
        ASSERT_EQ(zuno->focusWidget()->objectName(), name);
        // Space ticks the terms in passing, so the rest of the walk goes over a form whose terms
        // are accepted.
        if (name == QString("chkTC"))
            pressKey(zuno, Qt::Key_Space);
        pressKey(zuno, Qt::Key_Tab);
    }
}

TEST_F(LoginScreen, InALowWindowTheFormIsDraggedIntoSight)
{
    start();
    ASSERT_TRUE(atLoginScreen());
    resizeWindow(*zuno, {1024, 400});
    const auto* page = activeView()->findChild<QScrollArea*>();
    // The finger moves 200 pixels up. The page inside a scroll area gets a negative y as it
    // scrolls, and a shift of more than 50 is enough to show that the drag took hold.
    drag(page->viewport(), {50, 300}, {50, 100});
    EXPECT_TRUE(eventually([&] { return page->widget()->y() < -50; }));
}

TEST_F(LoginScreen, EnterDoesNotGetPastUnacceptedTerms)
{
    broker.settings.set(standin::SettingsDesk::TermsCheck, "ON");
    start();
    ASSERT_TRUE(atLoginScreen());
    fill("txtLogin", "TRADER");
    // Two taps tick and untick the terms. The form is then complete but for them, and a tick
    // remembered from the first tap would let Enter through.
    tap(named(zuno, "chkTC"));
    tap(named(zuno, "chkTC"));
    fill("txtPassword", standin::firstPassword);
    pressKey(zuno, Qt::Key_Return);
    EXPECT_FALSE(session().user);
}

TEST_F(LoginScreen, EachFooterPanelRetriesOneServerFailureInItsLife)
{
    start();
    ASSERT_TRUE(atLoginScreen() && webIsIdle());
    broker.next(-37).answer("-101");
    tapButton(zuno, "Exchange Timings");
    // The failed request and its one retry make two, and the retry fills the list.
    ASSERT_TRUE(received(-37, 2) && webIsIdle());
    EXPECT_EQ(rowTexts(named<RowList>(zuno, "lstExchangeTimings")).size(), 6);

    // The panel has spent its retry, so the same failure now shows as text in the panel and not as
    // a pop-up.
    broker.next(-37).answer("-101");
    tapButton(zuno, "Exchange Timings");
    EXPECT_TRUE(eventually([&] { return visibleTexts(zuno).contains("Exchange timings are not available."); }));
    EXPECT_EQ(popUpText(zuno), "");

    // The other panel still has a retry of its own: the first request and the repeated one both
    // fail, and only then does the message appear.
    broker.every(-34).answer("-101");
    tapButton(zuno, "Membership Info");
    EXPECT_TRUE(shows("Failed to process request at server. Please try after sometime."));
    EXPECT_EQ(broker.count(-34), 2);
}

TEST_F(LoginScreen, LeavingEarlyDoesNotLeaveTheCipherOpenToAPlainAnswer)
{
    start();
    ASSERT_TRUE(atLoginScreen());
    // With these answers held back, no answer can lower the flag. Leaving the login screen has to
    // do it.
    broker.every(-34).withhold();
    broker.every(-37).withhold();
    zuno->replaceScreens(Screen::Login);
    EXPECT_TRUE(IS_INITIAL_REQ);
    tapButton(zuno, "Change Password");
    EXPECT_FALSE(IS_INITIAL_REQ);
}

TEST_F(LoginScreen, TheActionBarFollowsTheDeviceAndTheEdition)
{
    const auto hasPartnerLogo = [this] {
        return std::ranges::any_of(activeView()->findChildren<Logo*>(), [](const Logo* logo) {
            return logo->isVisible() && logo->image() == "/images/ActionLogoWendox.png";
        });
    };
    start();
    EXPECT_TRUE(isShown("btnClose"));
    EXPECT_FALSE(hasPartnerLogo());

    // Device and edition are changed before the restart, so that the new run builds its action bar
    // from them.
    productType = "ios";
    environment().edition = CLIENT_WENDOX;
    restart();
    EXPECT_FALSE(isShown("btnClose"));
    EXPECT_TRUE(hasPartnerLogo());
}
