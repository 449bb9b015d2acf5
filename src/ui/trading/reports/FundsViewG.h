#pragma once

#include "ui/trading/reports/ReportPanel.h"

class CallDown;
class ColumnTable;

/// The client's funds over one of the periods that the server offers. It asks for the first period by itself.
class FundsViewG : public ReportPanel {
    Q_OBJECT

public:
    FundsViewG();

private:
    void requestPeriodicities();
    void successPeriodicitiesCallBack(const QString& answer);
    void btnSelectFundsView_clickHandler();
    void successFundsViewCallBack(const QString& answer);

    CallDown* ddlPeriodicities;
    ColumnTable* lst;
};
