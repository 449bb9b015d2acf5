#pragma once

#include <QJsonObject>
#include <QString>

namespace Constants {

// Names of the local stores.
inline constexpr QLatin1StringView USER_RMS{"user"};
inline constexpr QLatin1StringView BROKER_SETTING_RMS{"setting"};
inline constexpr QLatin1StringView TOOLS_SETTING_RMS{"toolssetting"};
inline constexpr QLatin1StringView LINKS_VALUES_RMS{"links"};
inline constexpr QLatin1StringView SAVED_INDEX_LIST{"indexlist"};
inline constexpr QLatin1StringView LOGO_RMS{"logo"};
/// The highest client order number handed out on the day, by user id.
inline constexpr QLatin1StringView CLIENT_ORDER_NUMBERS_RMS{"clientorders"};

} // namespace Constants

/// Named key-value stores that survive restarts: one JSON file each in `environment().storeDirectory`.
namespace LocalStore {

/// Empty when the store is missing or cannot be read.
QJsonObject read(QLatin1StringView name);
/// Replaces the whole store, for its owner's eyes only. On failure the store stays as it was.
bool write(QLatin1StringView name, const QJsonObject& entries);

} // namespace LocalStore
