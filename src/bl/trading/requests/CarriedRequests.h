#pragma once

#include "bl/trading/requests/RequestLife.h"

#include <QJsonObject>

#include <optional>

/// One request as its user id's record in the local store keeps it: one that the broker has not yet settled, from its
/// sending until it settles, or an order watched after its verdict, so that the next login of the user id takes it
/// over in this run or after a restart.
struct CarriedRequests {
    static QJsonObject write(const RequestLife& life);
    /// Nothing for what cannot be taken over.
    static std::optional<RequestLife> read(const QJsonObject& object, int serial);
    /// Whether `object` is of an order that has ended with a verdict, and was sent on another day than `day`.
    static bool isVerdictOfAnotherDay(const QJsonObject& object, QDate day);
};
