#pragma once

#include <QStringList>

/// The broker's settings page: a status, then up to 67 settings that are known by their position.
namespace SettingsAnswer {

/// Puts the fields in force, in order, and stops with false at the first that is missing from a group or unusable.
[[nodiscard]] bool apply(const QStringList& fields);

} // namespace SettingsAnswer
