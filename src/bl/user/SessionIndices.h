#pragma once

#include "bl/trading/marketdata/IndexObject.h"

#include <QList>

class User;

/// Decides which indices the index bar shows, and keeps that choice on the device.
namespace SessionIndices {

/// Notes which default indices go with these mapped segment ids. No flag is ever lowered.
void raisePresenceFlags(const QList<int>& exchangeAllowed);
/// At login: the saved choice less what the broker no longer offers, or else the defaults.
void getIndexListDetails(User& user);
/// Makes this the user's list and saves it.
void setIndexListArray(User& user, const QList<IndexObject>& indices);

} // namespace SessionIndices
