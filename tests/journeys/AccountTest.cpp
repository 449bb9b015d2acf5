#include "support/ui/Screenshots.h"
#include "support/ui/Terminal.h"
#include "ui/components/CallDown.h"

#include <QAbstractButton>
#include <QLabel>

using namespace std::chrono_literals;

namespace {

class Account : public Terminal {
protected:
    [[nodiscard]] bool isAskedIn(const QString& box) const
    {
        // The box may appear only after an answer from the broker, so it is awaited and not looked
        // up once.
        return eventually([&] { return namedWidget(zuno, box) != nullptr; });
    }

    void submit(const QString& box, const QString& value)
    {
        // If the box does not come, the text of the pop-up shown in its place explains the
        // failure.
        ASSERT_TRUE(isAskedIn(box)) << popUpText(zuno).toStdString();
        fill(box, value);
        pressKey(zuno, Qt::Key_Return);
        ASSERT_TRUE(webIsIdle());
    }

    void openUserSettings()
    {
        ASSERT_TRUE(atMarketWatch());
        // A pop-up may be open after the login and is dismissed before the settings are shown.
        if (topPopUp(zuno))
            pressKey(zuno, Qt::Key_Return);
        reveal(Holder::UserSettings);
        finishAnimations();
    }

    QString text(const QString& label) const { return named<QLabel>(zuno, label)->text(); }
    QString choice(const QString& dropDown) const { return named<CallDown>(zuno, dropDown)->text(); }
    QAbstractButton* banWarning() const { return named<QAbstractButton>(zuno, "toggleSwitchBannedScripWarning"); }
};

TEST_F(Account, ACipherUserCanHaveANewPasswordSent)
{
    tapLogin(Mode::Lite, "CIPHER");
    submit("txtCipher", "000000");
    EXPECT_EQ(text("lblMatrixMsg"), "A 2FA Password has been sent to you.");
    EXPECT_EQ(text("lblError"), "* Incorrect 2FA Password.");
    finishAnimations();
    snapshot(*zuno, "account-cipher");

    // Holding the answer back keeps the dialog in its waiting state long enough to examine it.
    broker.next(-38).withhold();
    tapButton(zuno, "Regenerate");
    ASSERT_TRUE(received(-38));
    clock.advance(2s);
    // The countdown starts at 30 and stands at 28 after two seconds.
    EXPECT_EQ(text("lblTimer"), "28");
    EXPECT_FALSE(named(zuno, "btnSubmit")->isEnabled()) << "nothing is submitted until the new password is out";
    broker.release();
    ASSERT_TRUE(eventually([&] { return text("lblMatrixMsg") == "New 2FA Password sent. Please re-enter."; }));
    submit("txtCipher", standin::firstSecondFactor);
    EXPECT_TRUE(atMarketWatch());
}

TEST_F(Account, SettingsPasswordAndPtnAreKeptOverARestart)
{
    tapLogin(Mode::Lite, "PTN");
    submit("txtToken1", standin::firstSecondFactor);
    ASSERT_NO_FATAL_FAILURE(openUserSettings());
    // The value before the change is checked, so that MARGINPLUS after the restart cannot be a
    // mere default.
    EXPECT_EQ(choice("ddlDERProductType"), "CARRYFORWARD");
    snapshot(*zuno, "account-settings");
    pick(named(zuno, "ddlEQProductType"), "DELIVERY");
    pick(named(zuno, "ddlDERProductType"), "MARGINPLUS");
    pick(named(zuno, "ddlAdminMsgType"), "On");
    tap(banWarning());
    // The session takes over the new value some time after the tap, so it is awaited.
    EXPECT_TRUE(eventually([&] { return !session().user->bBannedScripUserStatus; }));

    tapButton(zuno, "Change Password");
    fill("txtPassword", standin::firstPassword);
    // The password contains | and =, which separate fields and values in messages, so it must be
    // escaped on its way to the broker and match again at the next login.
    fill("txtNewPassword", "new|pass=1");
    submit("txtConfirmPassword", "new|pass=1");
    EXPECT_EQ(text("lblError"), "Password changed successfully.");
    tapButton(zuno, "Cancel");

    tapButton(zuno, "Change PTN");
    fill("txtPTN", standin::firstSecondFactor);
    fill("txtNewPTN", "777777");
    submit("txtConfirmPTN", "777777");
    ASSERT_TRUE(acknowledge("PTN changed successfully."));
    EXPECT_FALSE(topPopUp(zuno));

    restart();
    // Logging in with the new password and then the new PTN proves that both changes took effect
    // beyond the dialogs that reported them.
    tapLogin(Mode::Lite, "PTN", "new|pass=1");
    submit("txtToken1", "777777");
    ASSERT_NO_FATAL_FAILURE(openUserSettings());
    EXPECT_EQ(choice("ddlEQProductType"), "DELIVERY");
    EXPECT_EQ(choice("ddlDERProductType"), "MARGINPLUS");
    EXPECT_EQ(choice("ddlAdminMsgType"), "On");
    EXPECT_FALSE(banWarning()->isChecked());
}

TEST_F(Account, TheBanWarningSwitchShowsWhatIsInForce)
{
    logIn(Mode::Lite);
    openUserSettings();
    EXPECT_FALSE(visibleTexts(zuno).contains("Change PTN"));

    // The first attempt gets no answer and the second a refusal. Both must end in the same message
    // with the switch back on, as the setting has not changed.
    broker.next(-57).drop();
    broker.next(-57).answer("-101");
    for (int attempt = 0; attempt < 2; ++attempt) {
        tap(banWarning());
        ASSERT_TRUE(acknowledge("Unable to Set Banned Scrip Warning Setting"));
        EXPECT_TRUE(banWarning()->isChecked());
    }

    broker.next(-57).withhold();
    tap(banWarning());
    // Two failed attempts came before, so this waits for the third request. The tap that follows
    // falls while it is pending and must be ignored: the count stays at three and the switch ends
    // off, as the first tap asked.
    ASSERT_TRUE(received(-57, 3));
    tap(banWarning());
    broker.release();
    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(broker.count(-57), 3);
    EXPECT_FALSE(banWarning()->isChecked());

    // This answer ends the session, which shows in the user being gone.
    broker.next(-57).answer("-100");
    tap(banWarning());
    EXPECT_TRUE(eventually([&] { return !session().user; }));
}

} // namespace
