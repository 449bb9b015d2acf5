#pragma once

#include "bl/trading/alerts/PendingAlert.h"
#include "bl/trading/reports/ReportsBL.h"
#include "common/PickItem.h"

/// A price alert as the user has entered it. The parameters and the operator are ids, as text.
struct AlertForm {
    /// What an alert can watch.
    static PickList firstParameters();
    /// What that can be compared with.
    static PickList secondParameters(int parameter1);
    /// The characters that a value for it may have.
    static QString valueCharacters(int parameter1);

    /// Why the alert cannot be set; empty when it can.
    QString refusal(const QList<PendingAlert>& pending) const;
    /// For a form that is not refused.
    ReportsBL::AlertRequest request() const;

    ScripPtr scrip{};
    QString parameter1{};
    QString comparison{};
    QString parameter2{};
    QString value{};
    QString remarks{};
    bool byPopUp = false;
    bool bySms = false;
    bool byEmail = false;
    bool goodTillCancelled = false;
};
