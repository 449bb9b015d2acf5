#pragma once

#include "bl/trading/alerts/PendingAlert.h"
#include "bl/trading/reports/ReportsBL.h"
#include "common/PickItem.h"

/// An alert that has triggered.
struct AlertLogObject {
    QString Remarks;
    QString SetTime;
    QString TriggerTime;
    /// As the server words it.
    QString Condition;
    ScripPtr Scrip;
    /// "GTC" or empty.
    QString Validity;
};

/// The exchanges of the alerts pop-up with the web server. A pending list goes into the session even when the
/// callback has lost its context by then.
namespace AlertRequests {

enum class Outcome {
    Answered,
    /// The web application said -100 or -101, and the user is told next.
    Refused,
    /// The request did not get through.
    Failed,
};

PickList readOperators(const QString& reply);
/// A record with too few fields is skipped.
QList<AlertLogObject> readLog(const QString& reply);

// These hand on the reply's text.
void askOperators(Session& session, const Callback<Outcome, const QString&>& done);
void askLog(Session& session, const Callback<Outcome, const QString&>& done);

// These replace the session's pending alerts.
void askPending(Session& session, const Callback<Outcome>& done);
void set(Session& session, const ReportsBL::AlertRequest& alert, const Callback<Outcome>& done);
/// Says nothing unless the server has deleted the alert.
void remove(Session& session, const PendingAlert& alert, const Callback<>& onDeleted);

} // namespace AlertRequests
