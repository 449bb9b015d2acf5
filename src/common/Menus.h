#pragma once

#include "common/PickItem.h"

namespace Constants {

// The fixed menu entries. A chosen entry is handed back by its label.
inline constexpr QLatin1StringView MENU_MARKET_WATCH{"Market Watch"};
inline constexpr QLatin1StringView MENU_REPORTS{"Reports"};
inline constexpr QLatin1StringView MENU_ALERTS{"Alerts"};
inline constexpr QLatin1StringView MENU_LINKS{"Links"};
inline constexpr QLatin1StringView MENU_HELP{"Help"};
inline constexpr QLatin1StringView MENU_ABOUT{"About"};
inline constexpr QLatin1StringView MENU_EVENT_SCANNER{"Event Scanner"};
inline constexpr QLatin1StringView MENU_LOG_OUT{"Log Out"};
inline constexpr QLatin1StringView MENU_BACK{"Back"};

// The view that the main menu is opened over; its first entry leads to the other one.
inline constexpr int MENU_OVER_REPORTS = 1;
inline constexpr int MENU_OVER_MARKET_WATCH = 2;

} // namespace Constants

// The market watch's menus, built from the current settings. A back-office page has its link as `data`.
namespace Utilities {

PickList populateMWMenu(int view);
PickList populateFundMgmtMenu();
PickList populateMyAccountMenu();

} // namespace Utilities
