/*
 * Changes the password and the PTN through their panels, against a broker whose next answer each
 * test chooses. Values are typed from the focused box on and sent with Return, so a test taps the
 * first box before it fills in a whole form again. Checks cover the error shown, what was sent,
 * and whether the panel and the session survive.
 */
#include "AccountPanelsFixture.h"

using namespace Constants;

namespace {

using ChangeSecrets = AccountPanelsFixture;

TEST_F(ChangeSecrets, ThePasswordPanelReportsInItsErrorLineAndStaysOpen)
{
    zuno->displayChangePasswdPopup();
    settle();
    submit({"demo1234", "trader", "trader"});
    EXPECT_EQ(error(), "Atleast one alphabet & one numeric required in New Password.");
    // A new password without a digit is refused locally, before any request goes out.
    EXPECT_EQ(broker.count(271), 0);

    for (const char* answer : {"-100", "0|Done|"}) {
        tap(control("txtPassword"));
        broker.next(271).answer(answer);
        submit({" demo1234 ", "fresh123", "fresh123"});
        EXPECT_EQ(error(), "Unable to Change Password");
        broker.next(271).answer("1|Refused.");
        // With no values this only presses Return, which sends the boxes' present contents again.
        submit({});
        EXPECT_EQ(error(), "Refused.");
    }
    // The spaces typed round the old password are not sent, whereas the PTN panel below sends its
    // leading space.
    EXPECT_EQ(broker.last(271).value(68), "demo1234");
    broker.next(271).answer("-101");
    submit({});
    dismiss("Failed to process request at server. Please try after sometime.");
    tapButton(zuno, "Cancel");
    EXPECT_EQ(openPopUps(), 0);
    EXPECT_TRUE(session().isLoggedOn());
}

TEST_F(ChangeSecrets, TheMemberIdAndThePolicyLinkFollowTheBrokersSettings)
{
    B_VOSKAL_ENABLED = false;
    C_S_ZUNO_TESSAN_URL = "https://broker.example/";
    // A blank address counts as none, so the link is left out.
    C_S_TESSAN_PWDPOLICY_URL = " ";
    zuno->displayChangePasswdPopup();
    settle();
    EXPECT_FALSE(namedWidget(zuno, "txtMemberId") || namedWidget(zuno, "lblPwdPolicy"));

    B_VOSKAL_ENABLED = true;
    C_S_TESSAN_PWDPOLICY_URL = "policy.html";
    zuno->displayChangePasswdPopup();
    settle();
    EXPECT_TRUE(visibleTexts(topPopUp(zuno)).contains("HO"));
    snapshot(*zuno, "change-password");
    tap(control("lblPwdPolicy"));
    EXPECT_EQ(openedAddresses, QStringList{"https://broker.example/policy.html"});
}

TEST_F(ChangeSecrets, ThePtnPanelStaysOpenUntilTheChangeSucceeds)
{
    zuno->displayChangePTNPopup();
    settle();
    submit({"123456"});
    dismiss("Please enter New PTN.");
    EXPECT_TRUE(control("txtNewPTN")->hasFocus());
    // The focus is in the New PTN box, so these two values fill that box and the one after it.
    submit({"1|4=234", "1|4=234"});
    dismiss("Value contains invalid characters.");
    EXPECT_EQ(broker.count(-35), 0);

    tap(control("txtPTN"));
    submit({"wrong", " 777777", " 777777"});
    dismiss("Incorrect PTN.");
    EXPECT_EQ(broker.last(-35).value(-111), " 777777");
    broker.next(-35).answer("0|Done|");
    submit({});
    dismiss("Unable to change PTN");
    broker.next(-35).drop();
    submit({});
    dismiss("Unable to change PTN");
    snapshot(*zuno, "change-ptn");

    broker.next(-35).answer("-100");
    submit({});
    // On the PTN panel this answer ends the session, while the password panel only reports an
    // error for it.
    EXPECT_FALSE(session().user);
}

} // namespace
