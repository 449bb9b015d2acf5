#pragma once

#include <QUrl>

#include <optional>

namespace Utilities {

/// The page that an address names, with "http://" put before one that has no scheme. Nothing for any scheme but http
/// and https: addresses come from servers, and the system would hand the others to local programs.
std::optional<QUrl> webAddress(const QString& address);

} // namespace Utilities
