#pragma once

#include <QString>

namespace Constants {

// Login modes: Lite sends everything through the web server, Streaming uses sockets.
inline constexpr int VAL_MODE_LITE = 1;
inline constexpr int VAL_MODE_STREAMING = 2;
inline constexpr int C_V_MODE_LITE = VAL_MODE_LITE;
inline constexpr int C_V_MODE_STREAMING = VAL_MODE_STREAMING;

// Application modes (tag 400).
inline constexpr int C_S_LOGIN_MOBILE_STREAMING = 1;
inline constexpr int C_S_LOGIN_MOBILE_REFRESH = 4;
inline constexpr int C_S_LOGIN_VEVAZU_STREAMING = 5;
inline constexpr int C_S_LOGIN_VEVAZU_REFRESH = 6;

// Client kinds (tag -113).
inline constexpr int ZUNO_MOBILE_APP = 2;
inline constexpr int ZUNO_VEVAZU_APP = 3;

// Device kinds (tag -112).
inline constexpr int DEVICE_OS_IOS = 1;
inline constexpr int DEVICE_OS_ANDROID = 2;
inline constexpr int DEVICE_OS_QNX = 3;

// Subscription operations (tag 230).
inline constexpr int VAL_START_BROADCAST = 1;
inline constexpr int VAL_STOP_BROADCAST = 2;

// Kinds of statistics request (tag 95).
inline constexpr int C_V_GAINERS = 1;
inline constexpr int C_V_LOSERS = 2;
inline constexpr int C_V_BYVOLUME = 1;
inline constexpr int C_V_BYVALUE = 2;

/// The value of tag 51.
inline constexpr QLatin1StringView C_S_CONNECTIONTYPE{"4"};
/// In tag 404: a foreign participant.
inline constexpr QLatin1StringView C_S_TAG_PARTICIPANT_FOREIGNER{"1"};
/// In tag 451: a triggered price alert.
inline constexpr int C_V_ALERTERRORCODEVALUE = 33;
/// In tag 456: a rejected modification or cancellation.
inline constexpr int C_V_MODIFY_CANCEL_REJECT_VAL = 1300;
/// The "ver" parameter of the broker settings download.
inline constexpr int CodeVersion = 15;

// Versions of the broker's trading-server manager.
inline constexpr QLatin1StringView C_S_MANAGER_VER_9105{"9.1.0.5"};
inline constexpr QLatin1StringView C_S_MANAGER_VER_9105_PLUS{"9.1.0.5+"};
inline constexpr QLatin1StringView C_S_MANAGER_VER_9105_PLUSPLUS{"9.1.0.5++"};
inline constexpr QLatin1StringView C_S_MANAGER_VER_10000{"10.0.0.2"};

// Occasions of a second-level authentication.
inline constexpr int SecondLevelAuth_Login = 1;
inline constexpr int SecondLevelAuth_ChangePwd = 2;
inline constexpr int SecondLevelAuth_SubmitOrder = 3;
inline constexpr int SecondLevelAuth_SubmitCancelOrder = 4;

// Second-factor vendors.
inline constexpr int C_V_VENDOR_TOKEN_A = 1;
inline constexpr int C_V_VENDOR_TOKEN_B = 2;
inline constexpr int C_V_VENDOR_PTN = 3;
inline constexpr int C_V_VENDOR_CIPHER = 4;

// How long a second-factor cipher stays valid.
inline constexpr int QUORIX_VAL_ONETIME = 0;
inline constexpr int QUORIX_VAL_SESSION = 1;
inline constexpr int QUORIX_VAL_TIME = 2;
inline constexpr int QUORIX_VAL_DAYS = 3;

} // namespace Constants
