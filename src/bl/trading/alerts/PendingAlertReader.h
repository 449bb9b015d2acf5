#pragma once

#include "bl/trading/alerts/PendingAlert.h"

#include <QList>

/// The records of a pending-alerts reply, in order; one with too few fields is skipped. A failure code has no records
/// either, so ask `WebAnswer` first.
QList<PendingAlert> readPendingAlerts(const QString& reply);
