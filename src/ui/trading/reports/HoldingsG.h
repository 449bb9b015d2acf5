#pragma once

#include "bl/trading/reports/Holding.h"
#include "ui/trading/reports/ReportPanel.h"

class CallDown;
class ColumnTable;

/// The holdings of an ADX or DFM client, on all exchanges or on one.
class HoldingsG : public ReportPanel {
    Q_OBJECT

public:
    HoldingsG();

    void getHoldings();

private:
    void successCallBack(const QString& answer);
    void displayResult();

    QList<Holding> m_records;
    CallDown* ddlExch;
    ColumnTable* lstHoldings;
};
