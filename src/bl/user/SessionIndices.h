#pragma once

#include "bl/trading/marketdata/IndexObject.h"

#include <QList>

class User;

/// Decides which indices the index bar shows, and keeps that choice on the device.
namespace SessionIndices {

/// The choice that is kept on the device, in the order of the bar.
QList<IndexObject> saved();
/// The entries of the broker's index list, none of them chosen.
QList<IndexObject> offered(const QString& brokerList);
/// By segment and token.
bool contains(const QList<IndexObject>& indices, const IndexObject& index);

/// Notes which default indices go with these mapped segment ids. No flag is ever lowered.
void raisePresenceFlags(const QList<int>& exchangeAllowed);
/// At login: the saved choice less what the broker no longer offers, or else the defaults.
void getIndexListDetails(User& user);
/// Makes this the user's list and saves it.
void setIndexListArray(User& user, const QList<IndexObject>& indices);

} // namespace SessionIndices
