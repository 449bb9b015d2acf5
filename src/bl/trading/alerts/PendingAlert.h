#pragma once

#include "bl/trading/instruments/Scrip.h"

#include <QString>

/// A price alert that the server is still watching.
struct PendingAlert {
    ScripPtr oScrip;
    QString Condition;
    /// "GTC" or empty.
    QString Validity;
    QString SetTime;
    QString Remarks;
    /// Names the alert in a delete request.
    QString AlertNumber;
    bool PopupVisible = false;
    bool SMSVisible = false;
    bool EmailVisible = false;
};
