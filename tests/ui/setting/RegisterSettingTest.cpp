/*
 * Tests the screen on which a user names the broker, in an edition that starts there. update()
 * fills in address and code and sends them. A good download stores the settings and leads to the
 * login screen, while a failure names its cause, puts the cursor into a box and stores nothing.
 */
#include "bl/user/StoredSettings.h"
#include "common/Settings.h"
#include "communication/Communicator.h"
#include "standin/Deployment.h"
#include "support/ui/Terminal.h"
#include "ui/components/Label.h"
#include "ui/setting/RegisterSetting.h"

using namespace Constants;
using namespace std::chrono_literals;

namespace {

constexpr auto settingsPage = "BrokerSettings.aspx";

/// The edition that knows no broker, and so starts on this screen.
class BrokerSettingsScreen : public Terminal {
protected:
    // Each test begins with the boxes open for editing and nothing sent yet.
    void SetUp() override
    {
        environment().edition = CLIENT_BRASKI;
        start();
        ASSERT_TRUE(screen<RegisterSetting>());
        tapButton(zuno, "Edit Settings");
    }

    void update(const QString& code = standin::brokerCode) const
    {
        fill("txtBrokerIPOrDNS", broker.url().chopped(1).remove("http://"));
        fill("txtBrokerCode", code);
        tapButton(zuno, "Update Settings");
    }

    // The focus is checked after OK, once the message box has given it back.
    void expectComplaint(const QString& text, const char* box) const
    {
        ASSERT_TRUE(shows(text));
        tapButton(zuno, "OK");
        EXPECT_TRUE(named(zuno, box)->hasFocus()) << text.toStdString();
    }

    bool isShown(const char* name) const { return activeView()->findChild<QWidget*>(name)->isVisible(); }
};

} // namespace

TEST_F(BrokerSettingsScreen, EachFailureIsNamedAndNothingIsStored)
{
    // Both boxes are empty here, and the address is complained of first. A code of one blank then
    // counts as empty too.
    tapButton(zuno, "Update Settings");
    expectComplaint("Enter IP/DNS", "txtBrokerIPOrDNS");
    update(" ");
    expectComplaint("Enter Broker Code", "txtBrokerCode");
    update("12a");
    expectComplaint("Broker code contains invalid characters", "txtBrokerCode");
    EXPECT_EQ(broker.count(settingsPage), 0);

    broker.next(settingsPage).status(500);
    update();
    expectComplaint("Server Not Found.", "txtBrokerCode");
    broker.next(settingsPage).answer("0|http://127.0.0.1/|OFF");
    update();
    expectComplaint("Unable to download broker settings.", "txtBrokerCode");
    broker.every(settingsPage).drop();
    update();
    expectComplaint("Server Not Found.", "txtBrokerCode");
    EXPECT_TRUE(StoredSettings::isEmpty());
}

TEST_F(BrokerSettingsScreen, StoredSettingsAreShownWithAWayBack)
{
    EXPECT_TRUE(isShown("btnClose") && !isShown("btnBack"));
    update();
    ASSERT_TRUE(atLoginScreen());
    restart();
    tapButton(zuno, "Register");
    EXPECT_TRUE(isShown("btnBack") && !isShown("btnClose"));
    EXPECT_EQ(named<Label>(zuno, "lblBrokerCode")->text(), standin::brokerCode);
    // The added slash demands the whole host and port. Without it, a label cut short by a digit
    // would pass as well.
    EXPECT_TRUE(broker.url().startsWith(named<Label>(zuno, "lblBrokerIPOrDNS")->text() + '/'));
    tapButton(zuno, "Back");
    EXPECT_TRUE(atLoginScreen());
}

TEST_F(BrokerSettingsScreen, ANewBrokerIsReachedWhileTheMonitorWatchesADeadOne)
{
    // The monitor is set on a dead address and has to report no connection first, or the test
    // would prove nothing. The update must then try the new broker in spite of that report.
    C_V_HTTP_MONITOR_URL.clear();
    C_S_BROKER_URL = "http://127.0.0.1:1/BrokerSettings.aspx";
    Communicator::startHttpMonitor(session().application);
    ASSERT_TRUE(webIsIdle());
    ASSERT_FALSE(Communicator::getHttpConnectivity());
    update();
    EXPECT_TRUE(atLoginScreen());
}
