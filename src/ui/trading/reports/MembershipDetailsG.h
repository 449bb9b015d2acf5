#pragma once

#include "ui/trading/reports/ReportPanel.h"

class ColumnTable;

/// The broker's exchange memberships. It asks once.
class MembershipDetailsG : public ReportPanel {
    Q_OBJECT

public:
    MembershipDetailsG();

private:
    void showMemberships(const QString& answer);

    ColumnTable* lst;
};
