#include "common/LocalStore.h"
#include "common/Settings.h"
#include "standin/Deployment.h"
#include "support/ui/Terminal.h"
#include "ui/components/RowList.h"
#include "ui/components/TextInput.h"
#include "ui/login/AccountPopups.h"
#include "ui/login/ChangePassword.h"
#include "ui/login/Login.h"

#include <QAbstractButton>
#include <QJsonObject>

using namespace Constants;
using standin::Channel;
using standin::SettingsDesk;

namespace {

class FromStartToMarketWatch : public Terminal {
protected:
    // Does nothing, so that a test can arrange the broker before it calls start() itself.
    void SetUp() override {}

    TextInput* box(const char* name) const { return named<TextInput>(zuno, name); }

    [[nodiscard]] bool asksForSecondFactor() const
    {
        // The cast gives null both for no pop-up and for one of another type, so either one just
        // keeps the polling going.
        return eventually([this] { return dynamic_cast<SecondLevelAuthPopup*>(topPopUp(zuno)) != nullptr; });
    }

    void changePasswordTo(const QString& password) const
    {
        fill("txtPassword", standin::firstPassword);
        fill("txtNewPassword", password);
        fill("txtConfirmPassword", password);
        tapButton(zuno, "Submit");
    }

    void logOut()
    {
        // A failed ASSERT returns from this helper alone; the calling test goes on. The check also
        // waits for a login or password change still under way.
        ASSERT_TRUE(atMarketWatch());
        if (topPopUp(zuno))
            pressKey(zuno, Qt::Key_Return);
        chooseFromMenu("Log Out");
        tapButton(zuno, "Yes");
        ASSERT_TRUE(atLoginScreen());
    }

    /// The ids that the shown form holds, and whether it offers to remember them.
    QString idsInTheForm() const
    {
        // Searches the active view, as the login and the password form both have boxes with these
        // names. The results are used without a null check, so one of those two forms must be
        // showing.
        const auto text = [this](const char* name) { return activeView()->findChild<TextInput*>(name)->text(); };
        const bool ticked = activeView()->findChild<QAbstractButton*>("chkRememberMyId")->isChecked();
        // Gives "HO/TRADER remembered" for a filled and ticked form, and "/" for an empty,
        // unticked one.
        return text("txtMemberId") + "/" + text("txtLogin") + (ticked ? " remembered" : "");
    }

    void registerWith(const standin::Broker& other, const QString& code) const
    {
        fill("txtBrokerIPOrDNS", other.url().chopped(1));
        tap(box("txtBrokerVDir"));
        // Emptied explicitly, so that nothing the box held before goes along with the new address.
        box("txtBrokerVDir")->clear();
        fill("txtBrokerCode", code);
        tapButton(zuno, "Update Settings");
    }
};

} // namespace

TEST_F(FromStartToMarketWatch, AFirstStartLeadsThroughMemberIdAndTermsToTheMarketWatch)
{
    broker.settings.set(SettingsDesk::MemberIds, "ON");
    broker.settings.set(SettingsDesk::TermsCheck, "ON");
    start();
    EXPECT_EQ(popUpText(zuno), "Initializing Application");
    // The member id box appears once the downloaded settings ask for it, so it must still be
    // absent here.
    EXPECT_FALSE(visibleTexts(activeView()).contains("Member Id"));
    ASSERT_TRUE(atLoginScreen());
    EXPECT_TRUE(box("txtMemberId")->hasFocus());
    EXPECT_FALSE(named(zuno, "imgLogin")->isEnabled());
    tap(named(zuno, "lblTC"));
    EXPECT_EQ(openedAddresses, QStringList{broker.url("Terms.aspx")});

    tapButton(zuno, "Membership Info");
    EXPECT_TRUE(eventually([&] { return visibleTexts(zuno).contains(": ZZB000000011"); }));
    tapButton(zuno, "Exchange Timings");
    EXPECT_TRUE(eventually([&] { return rowTexts(named<RowList>(zuno, "lstExchangeTimings")).contains("MCX"); }));

    tapLogin(Mode::Lite, "trader", "wrong123");
    // The user is tested first because it may be null until the login is answered.
    ASSERT_TRUE(eventually([&] { return session().user && !session().user->sAuthMsg.isEmpty(); }));
    EXPECT_TRUE(shows(session().user->sAuthMsg));
    tapButton(zuno, "OK");

    tapButton(zuno, "Remember my Id");
    // The refused login leaves the user id in the form, so the password is all that is entered
    // again.
    fill("txtPassword", standin::firstPassword);
    pressKey(zuno, Qt::Key_Return);
    ASSERT_TRUE(atMarketWatch());
    EXPECT_FALSE(session().user->isStreaming());
    // The id was typed as "trader" and is stored in capitals.
    EXPECT_EQ(LocalStore::read(USER_RMS), (QJsonObject{{"sMemberId", "HO"}, {"sUserId", "TRADER"}}));
}

TEST_F(FromStartToMarketWatch, StreamingLogsInOnBothSocketsAndForcesOutAnotherSession)
{
    broker.accounts.beginSession(broker.accounts["TRADER"]);
    start();
    logIn(Mode::Streaming);
    EXPECT_EQ(broker.count(257), 1);
    EXPECT_EQ(popUpText(zuno), "");
    for (const Channel channel : {Channel::Interactive, Channel::Broadcast}) {
        // Must be an ASSERT: first() on the next line needs a list that is not empty.
        ASSERT_EQ(broker.sockets(channel).size(), 1);
        EXPECT_TRUE(broker.sockets(channel).first()->isLoggedIn());
    }

    zuno->sendLogoutRequest();
    EXPECT_TRUE(screen<Login>());
    EXPECT_EQ(popUpText(zuno), "") << "the settings are downloaded once in a run";
    logIn(Mode::Lite);
}

TEST_F(FromStartToMarketWatch, AClosedSocketPortLeavesALiteSession)
{
    broker.refuse(Channel::Interactive);
    start();
    submitLogin(Mode::Streaming);
    EXPECT_TRUE(visibleTexts(zuno).contains("Fail to established server socket connect, login in Lite mode."));
    EXPECT_FALSE(session().user->isStreaming());
    // Rows must fill with prices without streaming too; the emptiness check guards first().
    EXPECT_TRUE(eventually([&] { return !rows().isEmpty() && !rows().first()->sLifeTimeHigh.isEmpty(); }));
}

TEST_F(FromStartToMarketWatch, AServerWithoutTheWebCipherWillDo)
{
    broker.wire.webCipher = false;
    start();
    logIn(Mode::Streaming);
    EXPECT_TRUE(zuno->bAutoSettingsDownloaded);
}

TEST_F(FromStartToMarketWatch, TheSecondFactorGuardsTheMarketWatch)
{
    start();
    for (const auto& [account, boxName] : {std::pair{"TOKEN", "txtToken1"}, std::pair{"CIPHER", "txtCipher"}}) {
        SCOPED_TRACE(account);
        tapLogin(Mode::Streaming, account);
        ASSERT_TRUE(asksForSecondFactor());
        fill(boxName, "000000");
        tapButton(zuno, "Submit");
        // The pop-up's text is read once, without polling, so the refusal must have arrived by
        // then.
        ASSERT_TRUE(webIsIdle());
        EXPECT_TRUE(popUpText(zuno).contains("Incorrect"));
        // Typed without tapping the box, so the box must have kept the focus. Had the refused
        // value stayed, the text would be "0000001" instead of "1".
        typeText(zuno, "1");
        EXPECT_EQ(box(boxName)->text(), "1") << "the next value replaces the refused one";
        tapButton(zuno, "Cancel");
        ASSERT_TRUE(atLoginScreen() && webIsIdle());
        EXPECT_EQ(box("txtPassword")->text(), "");
        // Cancelling at the second factor must leave no session open at the broker.
        EXPECT_EQ(broker.accounts[account].sessionToken, "");

        tapLogin(Mode::Streaming, account);
        ASSERT_TRUE(asksForSecondFactor());
        fill(boxName, standin::firstSecondFactor);
        tapButton(zuno, "Submit");
        ASSERT_TRUE(atMarketWatch());
        // Clears the way for the next account, whose round begins at the login form.
        zuno->closeAllOpenPopup();
        zuno->sendLogoutRequest();
    }
}

TEST_F(FromStartToMarketWatch, APasswordChangeWaitsForTheSecondFactor)
{
    start();
    ASSERT_TRUE(atLoginScreen());
    tapButton(zuno, "Change Password");
    fill("txtLogin", "token");
    changePasswordTo("fresh123");
    ASSERT_TRUE(asksForSecondFactor());
    tapButton(zuno, "Cancel");
    ASSERT_TRUE(screen<ChangePassword>() && webIsIdle());
    EXPECT_EQ(broker.count(101), 0);

    // Submitted without filling anything in again: cancelling the second factor keeps what the
    // form held.
    tapButton(zuno, "Submit");
    ASSERT_TRUE(asksForSecondFactor());
    fill("txtToken1", standin::firstSecondFactor);
    tapButton(zuno, "Submit");
    ASSERT_TRUE(atMarketWatch());
    EXPECT_EQ(broker.accounts["TOKEN"].password, "fresh123");
}

TEST_F(FromStartToMarketWatch, AnExpiredPasswordIsChangedOnTheWayIn)
{
    broker.settings.set(SettingsDesk::MemberIds, "ON");
    start();
    tapLogin(Mode::Lite, "EXPIRED");
    ASSERT_TRUE(eventually([&] { return screen<ChangePassword>(); }));
    EXPECT_TRUE(shows(session().user->sAuthMsg));
    tapButton(zuno, "OK");
    EXPECT_EQ(box("txtMemberId")->text(), "HO");
    EXPECT_EQ(box("txtLogin")->text(), "EXPIRED");

    changePasswordTo("older123");
    // The emptied box is the sign that the broker has refused "older123".
    ASSERT_TRUE(eventually([&] { return box("txtNewPassword")->text().isEmpty(); }));
    tapButton(zuno, "OK");
    EXPECT_EQ(box("txtConfirmPassword")->text(), "");
    EXPECT_TRUE(box("txtNewPassword")->hasFocus());

    changePasswordTo("fresh123");
    ASSERT_TRUE(atMarketWatch());
    // The login asked for Lite, yet the session that follows the password change is a streaming
    // one.
    EXPECT_TRUE(session().user->isStreaming());
    EXPECT_EQ(broker.accounts["EXPIRED"].password, "fresh123");
}

TEST_F(FromStartToMarketWatch, RegisteringBringsAnotherBrokersCaptionsAndServer)
{
    standin::Broker other{[this] { return brokersNow(); }};
    ASSERT_TRUE(other.start());
    // Differs from the first broker in the cipher and in one caption, so the checks below can tell
    // which of the two the client is using.
    other.wire.webCipher = false;
    other.settings.set(12, "Live");
    start();
    ASSERT_TRUE(atLoginScreen());
    tapButton(zuno, "Register");
    tapButton(zuno, "Edit Settings");

    registerWith(other, "1");
    ASSERT_TRUE(shows("Invalid broker code"));
    EXPECT_EQ(other.count("BrokerSettings.aspx"), 2) << "a refusal is tried once more";
    tapButton(zuno, "OK");
    EXPECT_TRUE(box("txtBrokerCode")->hasFocus());

    registerWith(other, standin::brokerCode);
    ASSERT_TRUE(atLoginScreen());
    tapButton(zuno, "Change Password");
    EXPECT_TRUE(visibleTexts(zuno).contains("Live"));
    tapButton(zuno, "Cancel");

    logIn(Mode::Lite);
    // The first broker got no 101 and the other one did, unenciphered, so the login followed the
    // registration.
    EXPECT_EQ(broker.count(101), 0);
    EXPECT_FALSE(other.last(101).enciphered);
}

TEST_F(FromStartToMarketWatch, RememberMyIdFillsInTheFormUntilALoginWithoutIt)
{
    broker.settings.set(SettingsDesk::MemberIds, "ON");
    start();
    ASSERT_TRUE(atLoginScreen());
    EXPECT_EQ(idsInTheForm(), "/");
    tapButton(zuno, "Remember my Id");
    logIn(Mode::Lite);

    const QString remembered = QString(standin::memberId) + "/TRADER remembered";
    logOut();
    EXPECT_EQ(idsInTheForm(), remembered);
    EXPECT_TRUE(box("txtPassword")->hasFocus());
    restart();
    ASSERT_TRUE(atLoginScreen());
    EXPECT_EQ(idsInTheForm(), remembered) << "also once the settings have shown the member id box again";
    EXPECT_TRUE(box("txtPassword")->hasFocus());

    // The box comes back ticked, so this tap unticks it, and the next login forgets the ids.
    tapButton(zuno, "Remember my Id");
    logIn(Mode::Lite);
    logOut();
    EXPECT_EQ(idsInTheForm(), "/");
    // Shows that the ids have gone from the store as well, not just from the running program.
    restart();
    ASSERT_TRUE(atLoginScreen());
    EXPECT_EQ(idsInTheForm(), "/");

    tapButton(zuno, "Change Password");
    fill("txtMemberId", standin::memberId);
    fill("txtLogin", "TRADER");
    EXPECT_EQ(idsInTheForm(), QString(standin::memberId) + "/TRADER") << "the box starts unticked here";
    tapButton(zuno, "Remember my Id");
    changePasswordTo("fresh123");
    logOut();
    EXPECT_EQ(idsInTheForm(), remembered);
}
