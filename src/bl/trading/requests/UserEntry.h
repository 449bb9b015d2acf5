#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>

/// A user id's entry in the local store of client order numbers and unsettled requests. The store does not name who
/// logged in on this device: whether an id is remembered is the user's choice at login.
namespace UserEntry {

/// What is kept for `userId`; empty when nothing is.
QJsonObject read(const QString& userId);
/// Lets `change` change the entry of `userId`, and drops the entries that hold nothing of the current day and no
/// request, while no other terminal on the same store directory does the same. Returns false when the entry could
/// not be kept.
bool update(const QString& userId, const std::function<void(QJsonObject& entry)>& change);

/// The entry's keys.
inline constexpr QLatin1StringView dayKey{"day"};
inline constexpr QLatin1StringView highestKey{"highest"};
inline constexpr QLatin1StringView requestsKey{"requests"};

} // namespace UserEntry
