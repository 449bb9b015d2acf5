#pragma once

#include <QString>

/// An order as the user is asked to confirm it. "--" stands for a field that does not apply.
struct OrderSummary {
    QString Side;
    QString ScripDescription;
    QString Qty;
    QString Price;
    QString Value;
    QString Type;
    QString Validity;
    QString Fill;
};
