/*
 * Puts the two second-factor panels, the one for the cipher vendor and the one for other vendors,
 * through confirming, failing, synchronizing, cancelling and regenerating. ask() opens a panel
 * through the shell, and submit() enters values and sends them. A confirmed panel raises the event
 * of its mode at the session's root, where the fixture records it, so an empty record means that
 * nothing was confirmed. The broker's request counts tell input refused on the spot from input
 * refused by the server.
 */
#include "AccountPanelsFixture.h"
#include "ui/login/AccountPopups.h"
#include "ui/login/SecondLevelAuthG.h"

#include <QLineEdit>

using namespace Constants;
using namespace std::chrono_literals;

namespace {

class SecondFactor : public AccountPanelsFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the listeners are tied to the shell and the
        // session.
        AccountPanelsFixture::SetUp();
        for (const auto event : {CustomEvent::SECONDLEVELAUTH_LOGIN, CustomEvent::SECONDLEVELAUTH_CHANGE_PWD,
                                 CustomEvent::SECONDLEVELAUTH_ORDREQ, CustomEvent::SECONDLEVELAUTH_CANCEL_ORDREQ})
            session().root.addEventListener(event, zuno, [this, event] { events << event; });
    }

    // The vendor decides the account as well as the panel: the cipher vendor goes with "CIPHER",
    // any other number with "TOKEN".
    void ask(int vendor, int mode = SecondLevelAuth_Login, const QString& message = {},
             int validity = QUORIX_VAL_ONETIME)
    {
        const QString account = vendor == C_V_VENDOR_CIPHER ? "CIPHER" : "TOKEN";
        zuno->displaySecondLevelAuthPopup(account, "HO", mode, vendor, true, validity, message);
        settle();
    }

    QString text(const QString& label) const { return named<QLabel>(zuno, label)->text(); }

    // The recorded events in the order they were raised, over all panels a test opens.
    QStringList events;
};

TEST_F(SecondFactor, EitherPanelRaisesTheEventOfItsModeAndCloses)
{
    for (const int vendor : {0, C_V_VENDOR_CIPHER}) {
        events.clear();
        for (int mode = 1; mode <= 4; ++mode) {
            ask(vendor, mode);
            EXPECT_EQ(named<QLineEdit>(zuno, vendor == 0 ? "txtToken1" : "txtCipher")->echoMode(), QLineEdit::Password);
            submit({"123456"});
            EXPECT_EQ(openPopUps(), 0);
        }
        // Mode n raises event 17 + n, so modes 1 to 4 give "18" to "21". The record is cleared for
        // each vendor, so both panels have to produce the full row.
        EXPECT_EQ(events, (QStringList{"18", "19", "20", "21"}));
    }
}

TEST_F(SecondFactor, FailuresLeaveEitherPanelOpenForAnotherTry)
{
    for (const int vendor : {1, C_V_VENDOR_CIPHER}) {
        // The second round expects no requests after its refused input, so those of the first
        // round must not be counted.
        broker.forgetRequests();
        ask(vendor);
        submit({""});
        EXPECT_EQ(error(), vendor == 1 ? "Please enter 2FA Password" : "* Please enter 2FA Password");
        // A bar separates the fields of a message, so this value would smuggle in a field of its
        // own. It has to be stopped before a request is made.
        submit({"1|4=OTHER"});
        EXPECT_EQ(error(), "Value contains invalid characters.");
        EXPECT_EQ(broker.count(-31), 0);

        broker.next(-31).status(404);
        submit({" 1"});
        EXPECT_EQ(error(), MsgServerNotFound);
        // The leading blank is part of the value and is sent as typed.
        EXPECT_EQ(broker.last(-31).value(-107), " 1");
        broker.next(-31).drop();
        submit({"1"});
        EXPECT_EQ(error(), vendor == 1 ? MsgServerNotFound : "* Failed to generate chiper\n" + MsgServerNotFound);
        broker.next(-31).answer("-101");
        submit({"1"});
        // A failure reported by the server and a lost network come as message boxes over the
        // panel, unlike the errors above, which the panel shows itself.
        dismiss("Failed to process request at server. Please try after sometime.");
        setNetworkAvailable(false);
        submit({"1"});
        dismiss("Network connection is not available.");
        setNetworkAvailable(true);
        EXPECT_TRUE(control("btnSubmit")->isEnabled());
    }
    // An expired session is no failure to try again after: the user is gone and no event may
    // follow.
    broker.next(-31).answer("-100");
    submit({"1"});
    EXPECT_FALSE(session().user);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(SecondFactor, SynchronizingSendsBothValuesAndBackOnlyTheFirst)
{
    broker.accounts["TOKEN"].sessionToken = "TOKEN";
    ask(1);
    tapButton(zuno, "Synchronize");
    submit({"123456", ""});
    EXPECT_EQ(error(), C_S_PTN_INVLAID_PWDTOKENSYNC.value());
    snapshot(*zuno, "second-factor-synchronize");
    // The first value stayed in its box after the complaint, so only the second is still to be
    // entered.
    submit({"654321"});
    EXPECT_EQ(events, QStringList{"18"});
    EXPECT_EQ(broker.count(-31), 0);

    ask(1);
    tapButton(zuno, "Synchronize");
    typeInto(control("txtToken2"), "654321");
    tapButton(zuno, "Back");
    submit({"1"});
    EXPECT_EQ(error(), "Incorrect token.");
    // The one request comes from the first half of the test. The second value typed before "Back"
    // was not sent with another.
    EXPECT_EQ(broker.count(-32), 1);
}

TEST_F(SecondFactor, ATapAndEnterSendOnceAndDoNotCancel)
{
    ask(1);
    // The held answer keeps the panel busy, so that Enter arrives between the tap and the result.
    broker.next(-31).withhold();
    typeText(zuno, "123456");
    tapButton(zuno, "Submit");
    pressKey(zuno, Qt::Key_Return);
    EXPECT_TRUE(control("busySubmit")->isVisible());
    ASSERT_TRUE(received(-31));
    broker.release();
    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(broker.count(-31), 1);
    EXPECT_EQ(events, QStringList{"18"});
}

TEST_F(SecondFactor, AnAnswerAfterCancelOrHidingConfirmsNothing)
{
    // As in the order ticket, where the panel outlives its closing.
    auto* ticket = zuno->popUpLayer().open(new PopUpPanel);
    auto* panel = new SecondLevelAuthG({.userId = "TOKEN", .mode = SecondLevelAuth_SubmitOrder});
    ticket->body()->addWidget(panel);
    int sent = 0;
    // The first round cancels and the second hides the same panel, each with an answer still on
    // its way. `sent` goes on counting, as the broker's requests add up over both rounds.
    for (const bool cancel : {true, false}) {
        panel->show();
        panel->setFocus();
        settle();
        broker.next(-31).withhold();
        send({"123456"});
        ASSERT_TRUE(received(-31, ++sent));
        if (cancel)
            tapButton(zuno, "Cancel");
        else
            panel->hide();
        broker.release();
        ASSERT_TRUE(webIsIdle());
    }
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(session().isLoggedOn());
}

TEST_F(SecondFactor, RegenerateCountsDownTheCoolingPeriod)
{
    C_S_CIPHER_REGENERATE_COOLING_PERIOD_STATUS = C_S_CIPHER_REGENERATE_COOLING_PERIOD_TIMER_VISIBLE = 1;
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds.
    C_S_CIPHER_REGENERATE_COOLING_PERIOD_SECONDS = 3725;
    ask(C_V_VENDOR_CIPHER);
    tapButton(zuno, "Regenerate");
    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(text("lblMatrixMsg"), "New 2FA Password sent. Please re-enter.");
    EXPECT_EQ(text("lblTimer"), "1 : 02 : 05");
    settle();
    snapshot(*zuno, "second-factor-cooling");
    // The steps add up: 3725 - 3600 leaves 125 seconds, 65 more leave 60, and 59 more leave 1.
    // Leading units that have run out are no longer shown.
    for (const auto& [passed, shown] : {std::pair{3600s, "02 : 05"}, {65s, "01 : 00"}, {59s, "01"}}) {
        clock.advance(passed);
        EXPECT_EQ(text("lblTimer"), shown);
        EXPECT_FALSE(control("btnRegenerate")->isEnabled());
    }
    clock.advance(1s);
    EXPECT_TRUE(control("btnRegenerate")->isEnabled());
    EXPECT_FALSE(control("lblTimer")->isVisible());

    // The period's two switches are still on, but a length of zero must not lock the button.
    C_S_CIPHER_REGENERATE_COOLING_PERIOD_SECONDS = 0;
    ask(C_V_VENDOR_CIPHER);
    tapButton(zuno, "Regenerate");
    EXPECT_TRUE(control("btnRegenerate")->isEnabled());
}

TEST_F(SecondFactor, TheServerCanBlockOrWithdrawRegenerate)
{
    ask(C_V_VENDOR_CIPHER, SecondLevelAuth_Login, {}, QUORIX_VAL_SESSION);
    EXPECT_FALSE(control("btnRegenerate")->isVisible());
    // A failed try must not bring back the button that the validity has taken away.
    submit({"1"});
    EXPECT_FALSE(control("btnRegenerate")->isVisible());

    // The text after the bar is shown as an error. The button stays in sight but locked, whereas
    // the answer further down removes it.
    ask(C_V_VENDOR_CIPHER, SecondLevelAuth_Login, "9|No more today.");
    EXPECT_EQ(error(), "No more today.");
    EXPECT_TRUE(control("btnRegenerate")->isVisible());
    EXPECT_FALSE(control("btnRegenerate")->isEnabled());
    broker.next(-31).answer("4|Locked.|10");
    submit({"1"});
    EXPECT_FALSE(control("btnRegenerate")->isVisible());
}

} // namespace
