#include "common/Menus.h"

#include "common/Settings.h"

using namespace Constants;

namespace {

PickItem entry(const QString& label)
{
    return {.data = label, .label = label};
}

/// A single sign-on switch names the client kinds it is on for; these two values include this one.
bool isOn(const QString& ssoSwitch)
{
    return ssoSwitch == u"2" || ssoSwitch == u"3";
}

bool offersFundManagement()
{
    return !C_S_ZUNO_TESSAN_URL.isEmpty() && !C_S_FUND_MGMT.isEmpty()
           && (!C_S_TRANSFER_FUND.isEmpty() || !C_S_PAYOUT.isEmpty());
}

bool offersMyAccount()
{
    return isOn(C_S_SSO_MENU_ALLOWED) && (isOn(C_S_SSO1_ALLOWED) || isOn(C_S_SSO2_ALLOWED));
}

} // namespace

namespace Utilities {

PickList populateMWMenu(int view)
{
    PickList menu{entry(view == MENU_OVER_REPORTS ? MENU_MARKET_WATCH : MENU_REPORTS)};
    if (C_V_ALERTS_ALLOWED)
        menu << entry(MENU_ALERTS);
    if (offersFundManagement())
        menu << entry(C_S_FUND_MGMT);
    if (offersMyAccount())
        menu << entry(C_S_SSO_MENU_TITLE);
    menu << entry(MENU_LINKS) << entry(MENU_HELP) << entry(MENU_ABOUT);
    if (CONST_ZUNO_EVENT_SCANNER_ALLOWED == u"1")
        menu << entry(MENU_EVENT_SCANNER);
    menu << entry(MENU_LOG_OUT);
    return menu;
}

PickList populateFundMgmtMenu()
{
    PickList menu;
    if (!C_S_TRANSFER_FUND.isEmpty())
        menu << entry(C_S_TRANSFER_FUND);
    if (!C_S_PAYOUT.isEmpty())
        menu << entry(C_S_PAYOUT);
    if (isOn(C_S_SSO3_ALLOWED))
        menu << PickItem{.data = C_S_SSO3_LINK, .label = C_S_SSO3_TITLE};
    menu << entry(MENU_BACK);
    return menu;
}

PickList populateMyAccountMenu()
{
    PickList menu;
    if (isOn(C_S_SSO1_ALLOWED))
        menu << PickItem{.data = C_S_SSO1_LINK, .label = C_S_SSO1_TITLE};
    if (isOn(C_S_SSO2_ALLOWED))
        menu << PickItem{.data = C_S_SSO2_LINK, .label = C_S_SSO2_TITLE};
    menu << entry(MENU_BACK);
    return menu;
}

} // namespace Utilities
