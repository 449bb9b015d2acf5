/*
 * Starts the terminal once for each row of a table of editions and checks the title, the logo, the
 * first screen and whether the broker's settings were requested. Each round stops the program and
 * deletes its store before the next begins. The table must match `Editions::words()` exactly, so a
 * new edition needs a row here.
 */
#include "common/Editions.h"
#include "support/ui/Terminal.h"
#include "ui/components/Logo.h"
#include "ui/login/Login.h"
#include "ui/setting/RegisterSetting.h"

#include <QDir>

namespace {

struct FirstSight {
    const char* edition;
    const char* title;
    /// Empty for an edition without one.
    const char* logo;
    // Where false, the first screen is `RegisterSetting` and no broker settings are requested. It
    // does not depend on the logo: "braski" has a logo and no broker, "dgcx" the reverse.
    bool knowsItsBroker = true;
};

constexpr FirstSight firstSights[]{
    {"brask", "Brask Trader", "BRASK"},
    {"braski", "Zuno", "ZUNO", false},
    {"crell", "Crell Trader", "CRELL"},
    {"cv", "Zuno", "ZUNO"},
    {"dgcx", "Zuno", ""},
    {"dorvik_com", "Dorvik Commodity Trader", "DORVIK Commodities"},
    {"dorvik_eq", "Dorvik Equity Trader", "DORVIK Equities"},
    {"elgrin", "Elgrin Trader", "ELGRIN"},
    {"fenwyth", "Fenwyth Trader", ""},
    {"harnet", "Harnet Trader", "HARNET"},
    {"lodrin", "Lodrin Mobile", "LODRIN"},
    {"murvo_com", "Zuno", "ZUNO"},
    {"murvo_eq", "Zuno", "ZUNO"},
    {"obrey", "Fyrn Trader", ""},
    {"parvel", "Tamsin Trader", ""},
    {"pemrin", "Pemrin Trader", "PEMRIN"},
    {"quenby", "Quenby Trader", ""},
    {"ravo", "Ravo Trader", "RAVO"},
    {"stavro", "Stavro Trader", ""},
    {"tolmar", "Tolmar Trader", "TOLMAR"},
    {"ulmar", "Ulmar Trader", "ULMAR"},
    {"vextor", "Zuno", "", false},
    {"wendox", "Wendox Trader", "WENDOX"},
    {"wimble", "Zuno", "", false},
    {"yselt", "Yselt Trader", "YSELT"},
    {"zandor", "Zandor Trader", "ZANDOR"},
};

class EveryEdition : public Terminal {
protected:
    // Replaces the base fixture's set-up, since the test calls `start()` itself after choosing
    // each edition.
    void SetUp() override {}

    // A missing logo and a hidden one both give a null string, which compares equal to the table's
    // "".
    QString logo() const
    {
        const auto* shown = activeView()->findChild<Logo*>();
        return shown && shown->isVisible() ? shown->text() : QString();
    }
};

TEST_F(EveryEdition, StartsOnItsFirstScreenUnderItsOwnName)
{
    QStringList notStarted = Editions::words();
    for (const FirstSight& expected : firstSights) {
        SCOPED_TRACE(expected.edition);
        // Fails for a word that the program does not list, and also for a second row of the same
        // edition, as the first has removed it.
        EXPECT_TRUE(notStarted.removeOne(expected.edition));
        environment().edition = expected.edition;
        broker.forgetRequests();
        start();
        EXPECT_EQ(zuno->windowTitle(), expected.title);
        EXPECT_EQ(logo(), expected.logo);

        if (expected.knowsItsBroker) {
            EXPECT_TRUE(atLoginScreen() && zuno->bAutoSettingsDownloaded);
            EXPECT_TRUE(named(zuno, "txtLogin")->hasFocus());
        } else {
            EXPECT_TRUE(screen<RegisterSetting>() && !topPopUp(zuno));
        }
        // A settings request still to come would escape the count below.
        ASSERT_TRUE(webIsIdle());
        EXPECT_EQ(broker.count("BrokerSettings.aspx"), expected.knowsItsBroker ? 1 : 0);

        stop();
        ASSERT_TRUE(QDir(environment().storeDirectory).removeRecursively());
    }
    // What is left are editions without a row, and comparing lists prints their names.
    EXPECT_EQ(notStarted, QStringList());
}

} // namespace
