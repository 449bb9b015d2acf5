/*
 * Checks how a broker's settings address is split into host and directory, how typed pieces are
 * put together again, and how the forgot-password address is joined from two settings.
 */
#include "bl/user/BrokerAddresses.h"
#include "common/Settings.h"
#include "support/FreshEnvironment.h"

#include <gtest/gtest.h>

using namespace Constants;

TEST(BrokerAddresses, AStoredAddressSplitsIntoHostAndDirectory)
{
    // The page name is matched without regard to case and a port stays with the host. An address
    // of another page gives empty pieces.
    const std::pair<const char*, SettingsAddress> cases[]{
        {"https://a.example:81/One/Two/brokersettings.ASPX", {"https://a.example:81", "One/Two"}},
        {"http://a.example/BrokerSettings.aspx", {"http://a.example", ""}},
        {"a.example/zuno/BrokerSettings.aspx", {"a.example", "zuno"}},
        {"http://a.example/zuno/Other.aspx", {}},
    };
    for (const auto& [url, pieces] : cases)
        EXPECT_EQ(SettingsAddress::fromUrl(url), pieces) << url;
}

TEST(BrokerAddresses, TypedPiecesMakeTheAddress)
{
    EXPECT_EQ((SettingsAddress{"A.example/Path", ""}.url()), "http://A.example/Path/BrokerSettings.aspx");
    EXPECT_EQ((SettingsAddress{"HTTPS://A.example", "ZUNO"}.url()), "HTTPS://A.example/zuno/BrokerSettings.aspx");
}

TEST(BrokerAddresses, TheForgotPasswordPageDropsADoubledSlashAndAddsNone)
{
    const FreshEnvironment fresh;
    C_S_ZUNO_TESSAN_URL = "http://a.example/";
    EXPECT_FALSE(hasForgotPasswordPage());
    C_S_ZUNO_FORGOT_PASS_URL = "/forgot";
    EXPECT_EQ(forgotPasswordUrl(), "http://a.example/forgot?zuno=y");
    // Two slashes at the joint become one, but a missing slash is not supplied: web and forgot
    // give webforgot.
    C_S_ZUNO_TESSAN_URL = "http://a.example/web";
    C_S_ZUNO_FORGOT_PASS_URL = "forgot";
    EXPECT_EQ(forgotPasswordUrl(), "http://a.example/webforgot?zuno=y");
}
