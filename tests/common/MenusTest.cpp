#include "common/Menus.h"
#include "support/FreshEnvironment.h"

using namespace Constants;
using namespace Utilities;

namespace {

/// The labels, each with its data where that differs.
QString shown(const PickList& menu)
{
    QStringList entries;
    for (const PickItem& item : menu)
        entries << (item.data == item.label ? item.label : item.label + "=" + item.data);
    return entries.join(", ");
}

void switchEverythingOn()
{
    C_V_ALERTS_ALLOWED = true;
    CONST_ZUNO_EVENT_SCANNER_ALLOWED = "1";
    C_S_ZUNO_TESSAN_URL = "https://broker.example/";
    C_S_FUND_MGMT = "Funds";
    C_S_TRANSFER_FUND = "Transfer";
    C_S_PAYOUT = "Payout";
    C_S_SSO_MENU_ALLOWED = C_S_SSO1_ALLOWED = "2";
    C_S_SSO2_ALLOWED = C_S_SSO3_ALLOWED = "3";
    C_S_SSO_MENU_TITLE = "Account";
    C_S_SSO1_TITLE = "Ledger";
    C_S_SSO1_LINK = "one";
    C_S_SSO2_TITLE = "Bills";
    C_S_SSO2_LINK = "two";
    C_S_SSO3_TITLE = "Limits";
    C_S_SSO3_LINK = "three";
}

} // namespace

TEST(Menus, FollowTheSettings)
{
    const FreshEnvironment fresh;
    EXPECT_EQ(shown(populateMWMenu(1)), "Market Watch, Links, Help, About, Log Out");
    EXPECT_EQ(shown(populateFundMgmtMenu()), "Back");
    EXPECT_EQ(shown(populateMyAccountMenu()), "Back");

    switchEverythingOn();
    EXPECT_EQ(shown(populateMWMenu(2)), "Reports, Alerts, Funds, Account, Links, Help, About, Event Scanner, Log Out");
    EXPECT_EQ(shown(populateFundMgmtMenu()), "Transfer, Payout, Limits=three, Back");
    EXPECT_EQ(shown(populateMyAccountMenu()), "Ledger=one, Bills=two, Back");
}

TEST(Menus, AnEntryNeedsAllItsConditions)
{
    const struct {
        void (*change)();
        const char* label;
        bool offered;
    } cases[] = {
        {[] { C_S_ZUNO_TESSAN_URL.clear(); }, "Funds", false},
        {[] { C_S_TRANSFER_FUND.clear(); }, "Funds", true},
        {[] { C_S_TRANSFER_FUND = C_S_PAYOUT = ""; }, "Funds", false},
        {[] { C_S_SSO_MENU_ALLOWED = "1"; }, "Account", false},
        {[] { C_S_SSO1_ALLOWED = "ON"; }, "Account", true},
        {[] { C_S_SSO1_ALLOWED = C_S_SSO2_ALLOWED = "ON"; }, "Account", false},
        {[] { CONST_ZUNO_EVENT_SCANNER_ALLOWED = "2"; }, "Event Scanner", false},
    };
    for (const auto& row : cases) {
        const FreshEnvironment fresh;
        switchEverythingOn();
        row.change();
        const QString menu = shown(populateMWMenu(2));
        EXPECT_EQ(menu.contains(row.label), row.offered) << row.label << " in " << menu;
    }
}
