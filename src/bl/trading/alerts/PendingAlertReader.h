#pragma once

#include "bl/trading/alerts/PendingAlert.h"

#include <QList>

/// How the user is told of an alert. The wire carries their sum.
namespace AlertMode {
inline constexpr int Popup = 1;
inline constexpr int Sms = 8;
inline constexpr int Email = 16;
} // namespace AlertMode

/// Words a condition from its ids. Two blanks stand before a value.
QString alertCondition(const QString& parameter1, const QString& comparison, const QString& parameter2,
                       const QString& value);

/// The records of a pending-alerts reply, in order; one with too few fields is skipped. A failure code has no records
/// either, so ask `WebAnswer` first.
QList<PendingAlert> readPendingAlerts(const QString& reply);
