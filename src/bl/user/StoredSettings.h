#pragma once

#include <QString>

/// The broker settings as the local store "setting" keeps them between runs.
namespace StoredSettings {

/// Replaces the store by the settings in force. When that succeeds, the caller goes on to `downloadLinks`.
bool save();

/// Puts the running edition's settings and the stored ones in force. False when neither says where the broker is.
bool applyAtStartUp();

/// Also true of a store that cannot be read.
bool isEmpty();
/// The settings address and the broker code of the last save, whatever is in force now.
QString brokerUrl();
QString brokerCode();

} // namespace StoredSettings
