#pragma once

#include <QString>

class User;

/// Addresses of the broker's back-office pages; empty when the broker has named no site. They carry the session's
/// keys, so they must never be logged.
namespace BackOffice {

inline constexpr QLatin1StringView transferFundMenu{"1013"};
inline constexpr QLatin1StringView payOutMenu{"1014"};

QString menuPage(const User& user, const QString& menuId);
QString linkPage(const User& user, const QString& link);

} // namespace BackOffice
