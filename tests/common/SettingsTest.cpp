/*
 * Pins what the two resets of the global settings put back and how a bound view follows a setting.
 * The smaller reset restores session values and leaves addresses, keys and messages alone; the
 * full one restores those checked after it too.
 */
#include "common/Settings.h"
#include "support/FreshEnvironment.h"

using namespace Constants;

TEST(Settings, LogoutResetsTheSessionAndKeepsTheRest)
{
    const FreshEnvironment fresh;
    strManagerVersion = "9.1.0.5";
    iAdminSquareOffAllowed = 0;
    C_S_MCX_AUCTION = "ON";
    bORDER_VIA_SOCKET_FOR_ZUNO = true;
    C_S_DEFAULT_EQUITY_PRODUCT_TYPE = "DELIVERY";
    C_S_WEBSERVER_URL = "https://broker.example/";
    STR_ENCRYPT_KEY = "1234567890123456";
    MsgSessionExpired = "Gone";
    bIS_NIFTY = true;
    iServerTimeDifference = 250;

    // The values above all differ from their defaults, so each check below can tell a reset from a
    // value left alone.
    resetConstants();

    EXPECT_EQ(strManagerVersion.value(), "10.0.0.2");
    EXPECT_EQ(iAdminSquareOffAllowed, 1);
    EXPECT_EQ(C_S_MCX_AUCTION, "OFF");
    EXPECT_FALSE(bORDER_VIA_SOCKET_FOR_ZUNO);
    EXPECT_EQ(C_S_DEFAULT_EQUITY_PRODUCT_TYPE, "");
    EXPECT_EQ(C_S_WEBSERVER_URL, "https://broker.example/");
    EXPECT_EQ(STR_ENCRYPT_KEY, "1234567890123456");
    EXPECT_EQ(MsgSessionExpired, "Gone");
    EXPECT_TRUE(bIS_NIFTY);
    EXPECT_EQ(iServerTimeDifference, 250);

    resetAllSettings();

    EXPECT_EQ(STR_ENCRYPT_KEY, "");
    EXPECT_EQ(MsgSessionExpired, "Your Session Expired");
    EXPECT_FALSE(bIS_NIFTY);
    EXPECT_FALSE(iServerTimeDifference);
}

TEST(Settings, ABoundViewSeesChangesOnlyAndOnlyWhileItLives)
{
    const FreshEnvironment fresh;
    QStringList shown;
    {
        // The binding lasts as long as this object, so the inner scope ends it before the last
        // assignment.
        const QObject view;
        C_S_LITE_MODE_CAPTION.bind(&view, [&](const QString& caption) { shown << caption; });
        C_S_LITE_MODE_CAPTION = "Lite";
        C_S_LITE_MODE_CAPTION = "Basic";
        resetAllSettings();
    }
    C_S_LITE_MODE_CAPTION = "Unseen";
    // Binding and assigning "Lite" add one entry between them, "Basic" the second, and the reset
    // the third.
    EXPECT_EQ(shown, QStringList({"Lite", "Basic", "Lite"}));
}
