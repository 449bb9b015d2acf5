#include "bl/user/User.h"
#include "common/Settings.h"

#include <gtest/gtest.h>

using namespace Constants;

namespace {

TEST(User, KeepsBothPasswordsEscaped)
{
    const User user("TRADER", "p|q=r", "=new", "HO", "", 1, 6, true);
    EXPECT_EQ(user.sPassword, "p\x11q\x12r");
    EXPECT_EQ(user.sNewPassword, "\x12new");
}

TEST(User, MarketProtectionIsPerSegmentAndReplacedWhole)
{
    User user;
    EXPECT_EQ(user.getMarketProtection(1), 0);

    user.setMarketProtection(u"1=500#2=300.5#4#8=#1=900#16=25");
    user.setMarketProtection(u"x");
    for (const auto& [segment, limit] : {std::pair{1, 500}, {2, 300}, {4, 0}, {8, 0}, {16, 25}})
        EXPECT_EQ(user.getMarketProtection(segment), limit) << segment;

    user.setMarketProtection(u"2=100");
    EXPECT_EQ(user.getMarketProtection(1), 0);
    EXPECT_EQ(user.getMarketProtection(2), 100);
}

TEST(User, NewsNeedsTheDevicesSwitchVendorsAndCategories)
{
    C_S_DEVICE_TYPE = "T";
    C_V_NEWS_ALLOWED_VEVAZU = true;
    C_V_NEWS_ALLOWED_MOBILE = false;
    User user;
    user.sNewsVendorId << "1";
    EXPECT_FALSE(user.isNewAllowed());
    user.sNewsCategories << "7";
    EXPECT_TRUE(user.isNewAllowed());
    C_S_DEVICE_TYPE = "M";
    EXPECT_FALSE(user.isNewAllowed());
}

} // namespace
