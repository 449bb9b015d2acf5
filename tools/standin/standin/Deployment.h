#pragma once

#include <QString>

// What a terminal must be given to talk to the stand-in. None of it is a secret.
namespace standin {

inline constexpr QLatin1StringView host{"127.0.0.1"};
inline constexpr QLatin1StringView brokerCode{"10001"};
inline constexpr QLatin1StringView webKey{"standin-web-cipher-key24"};
inline constexpr QLatin1StringView webIv{"standin-web-iv16"};
inline constexpr QLatin1StringView preLoginKey{"1234567890123456"};
inline constexpr QLatin1StringView reservedPassword{"zuno123"};

} // namespace standin
