#pragma once

#include <QString>

namespace Constants {

// Switches arrive as texts, and are on only when exactly "ON".
inline constexpr QLatin1StringView C_S_ON{"ON"};
inline constexpr QLatin1StringView C_S_OFF{"OFF"};

inline constexpr QLatin1StringView C_S_EMPTY{""};
inline constexpr QLatin1StringView C_S_SPACE{" "};
inline constexpr QLatin1StringView C_S_HYPHEN{"-"}; ///< Fills an empty quote cell.
inline constexpr QLatin1StringView C_S_ZERO{"0"};
inline constexpr QLatin1StringView C_S_ZERO_DOT_2ZERO{"0.00"};
inline constexpr QLatin1StringView C_S_ZERO_DOT_3ZERO{"0.000"};
inline constexpr QLatin1StringView C_S_ZERO_DOT_4ZERO{"0.0000"};
inline constexpr QLatin1StringView C_S_PRODUCT_NAME_MOBILE_DISPLAY{"Zuno"};

// Login results. The texts that a broker can replace are settings.
inline constexpr QLatin1StringView C_S_LOGIN_EXCHANGES_NOT_ALLOW{"Exchanges not allowed for the user"};
inline constexpr QLatin1StringView C_S_LOGIN_STREAMING_NOT_ALLOW{"Streaming not allowed for the user"};
inline constexpr QLatin1StringView C_S_STREAMING_LOGIN_FAILED{
    "Failed to login in Streaming mode. Continuing in Lite mode."};

} // namespace Constants

namespace Utilities {

inline QString orHyphen(const QString& text)
{
    return text.isEmpty() ? Constants::C_S_HYPHEN : text;
}

} // namespace Utilities
