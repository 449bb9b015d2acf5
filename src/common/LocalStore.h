#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <chrono>
#include <functional>

namespace Constants {

// Names of the local stores.
inline constexpr QLatin1StringView USER_RMS{"user"};
inline constexpr QLatin1StringView BROKER_SETTING_RMS{"setting"};
inline constexpr QLatin1StringView TOOLS_SETTING_RMS{"toolssetting"};
inline constexpr QLatin1StringView LINKS_VALUES_RMS{"links"};
inline constexpr QLatin1StringView SAVED_INDEX_LIST{"indexlist"};
inline constexpr QLatin1StringView LOGO_RMS{"logo"};
/// By user id: the trading day, the highest client order number handed out on it, the requests that the broker has
/// not yet settled and the day's verdicts.
inline constexpr QLatin1StringView CLIENT_ORDER_NUMBERS_RMS{"clientorders"};

} // namespace Constants

/// Named key-value stores that survive restarts: one JSON file each in `environment().storeDirectory`.
namespace LocalStore {

/// The longest that the screen's thread waits for another program to let go of a store. Another terminal holds it
/// only for one read and one write, so a wait this long is not a freeze, and a longer one means that the store cannot
/// be had.
inline constexpr std::chrono::milliseconds lockWait{100};

/// What a store holds. A store that is there but cannot be read (cut short, not JSON, not an object, empty) is not a
/// missing one: what it held may still matter, so it is never taken for empty by one who writes it.
struct Contents {
    enum class State { Missing, Read, Unreadable };
    State state = State::Missing;
    QJsonObject entries;
};

/// How a locked change of a store went.
enum class Update {
    Done,
    /// The lock could not be had, or the store could not be written: it is as it was.
    NotHad,
    /// The store is there but cannot be read; it is as it was, and `change` was not called.
    Unreadable,
};

/// Whether what a store holds is of use to its reader; a store that holds what is not, such as an entry of the wrong
/// type, is damaged as much as one that cannot be read at all. No check takes every store that reads as an object.
using Check = std::function<bool(const QJsonObject& entries)>;

/// The file that holds a store, so that its owner may watch it.
QString path(QLatin1StringView name);
/// Empty when the store is missing or cannot be read.
QJsonObject read(QLatin1StringView name);
Contents load(QLatin1StringView name);
/// Replaces the whole store, for its owner's eyes only. On failure the store stays as it was.
bool write(QLatin1StringView name, const QJsonObject& entries);
/// Reads the store, lets `change` change it and writes it back, while no other program that shares the store directory
/// can do the same. A store that fails `isSound` is taken for one that cannot be read.
Update update(QLatin1StringView name, const std::function<void(QJsonObject& entries)>& change,
              const Check& isSound = {});
/// Under the store's lock, when the store still cannot be read: copies it aside, beside the store, as
/// "<name>.unreadable-<yyyyMMdd-HHmmss>.json" (never over an earlier one), and then begins the store anew with what
/// `begin` makes of the bytes set aside and the name of their file. Until the new store is written the unreadable one
/// stays where it was, so that no moment finds the store missing. Done as well when the store can be read by then, and
/// passes `isSound`.
Update setAside(QLatin1StringView name,
                const std::function<QJsonObject(const QByteArray& bytes, const QString& fileName)>& begin,
                const Check& isSound = {});

} // namespace LocalStore
