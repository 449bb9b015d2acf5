#pragma once

#include <QString>

namespace Constants {

/// Milliseconds after which the busy indicator closes itself.
inline constexpr int Busy_Timeout = 30000;

// The characters an input field accepts, written as the inside of a character class.
inline constexpr QLatin1StringView TextInputRestrictAlphNumeric{"a-zA-Z0-9"};
inline constexpr QLatin1StringView TextInputRestrictAlphbet{"a-zA-Z"};
inline constexpr QLatin1StringView TextInputRestrictNumeric{"0-9"};
inline constexpr QLatin1StringView TextInputRestrictNumericNegative{"0-9\\-"};
inline constexpr QLatin1StringView TextInputRestrictDecimal{"0-9."};
inline constexpr QLatin1StringView TextInputRestrictDecimalNegative{"0-9.\\-"};

// What a symbol lookup was opened for, and how many scrips it lets the user pick.
inline constexpr int ScripLookup_Activity_UpdateProfile = 1;
inline constexpr int ScripLookup_Activity_SecurityNContractInfo = 2;
inline constexpr int ScripLookup_Activity_OrderEntryChangeScrip = 3;
inline constexpr int ScripLookup_Activity_AddScripInMarketWatch = 4;
inline constexpr int ScripLookup_Mode_Single_Select = 1;
inline constexpr int ScripLookup_Mode_Multi_Select = 2;

// Colours of a quote row's news indicator.
inline constexpr QLatin1StringView C_S_NEWS_COLOR_WHITE{"WHITE"};
inline constexpr QLatin1StringView C_S_NEWS_COLOR_GREEN{"GREEN"};
inline constexpr QLatin1StringView C_S_NEWS_COLOR_RED{"RED"};
inline constexpr QLatin1StringView C_S_NEWS_COLOR_BLUE{"BLUE"};

// States of a quote row's alert indicator.
inline constexpr int C_S_ALERT_NULL = 0;
inline constexpr int C_S_ALERT_SET = 1;
inline constexpr int C_S_ALERT_TRIGGERED = 2;
inline constexpr int C_S_ALERT_DISSABLED = 3;

// Reserved names that nothing reads.
inline constexpr bool DEBUG_MODE = false;
inline constexpr bool B_REMEMBER_LOGIN_ID = false;
inline constexpr QLatin1StringView C_S_MW_HEADER{"Market Watch"};
inline constexpr int C_S_CHARTS_SCRIP_AREACHART = 1;
inline constexpr int C_S_CHARTS_INDEX_AREACHART = 2;

} // namespace Constants
