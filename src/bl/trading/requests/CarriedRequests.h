#pragma once

#include "bl/trading/requests/RequestLife.h"

#include <QJsonObject>
#include <QList>

#include <vector>

/// The requests of a user id that the broker has not yet settled, kept in the local store beside the user id's client
/// order numbers from their sending until they settle, so that the next login of the user id takes them over in this
/// run or after a restart.
struct CarriedRequests {
    /// Keeps `lives` as all that is open of `userId`.
    static void save(const QString& userId, const QList<const RequestLife*>& lives);
    /// What is kept of `userId`, oldest first, with serials after `lastSerial`, which they advance.
    static std::vector<RequestLife> load(const QString& userId, int& lastSerial);

    static QJsonObject write(const RequestLife& life);
    static std::optional<RequestLife> read(const QJsonObject& object, int serial);
};
