#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>

namespace Constants {

// Names of the local stores.
inline constexpr QLatin1StringView USER_RMS{"user"};
inline constexpr QLatin1StringView BROKER_SETTING_RMS{"setting"};
inline constexpr QLatin1StringView TOOLS_SETTING_RMS{"toolssetting"};
inline constexpr QLatin1StringView LINKS_VALUES_RMS{"links"};
inline constexpr QLatin1StringView SAVED_INDEX_LIST{"indexlist"};
inline constexpr QLatin1StringView LOGO_RMS{"logo"};
/// By user id: the highest client order number handed out on the day, and the requests that the broker has not yet
/// settled.
inline constexpr QLatin1StringView CLIENT_ORDER_NUMBERS_RMS{"clientorders"};

} // namespace Constants

/// Named key-value stores that survive restarts: one JSON file each in `environment().storeDirectory`.
namespace LocalStore {

/// Empty when the store is missing or cannot be read.
QJsonObject read(QLatin1StringView name);
/// Replaces the whole store, for its owner's eyes only. On failure the store stays as it was.
bool write(QLatin1StringView name, const QJsonObject& entries);
/// Reads the store, lets `change` change it and writes it back, while no other program that shares the store directory
/// can do the same. Returns false, with the store as it was, when the store could not be had or written.
bool update(QLatin1StringView name, const std::function<void(QJsonObject& entries)>& change);

} // namespace LocalStore
