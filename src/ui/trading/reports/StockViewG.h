#pragma once

#include "bl/trading/reports/StockReport.h"
#include "ui/trading/reports/ReportPanel.h"

class DrawerList;
class Label;

/// The client's stock by instrument, and its total value. It asks only when it is refreshed.
class StockViewG : public ReportPanel {
    Q_OBJECT

public:
    StockViewG();

    void getStockViewRes();

private:
    void successStockViewCallBack(const QString& answer);
    void toggleMembers(int row, const QString& area);

    QList<StockGroup> aStockViewData;
    DrawerList* lstStockView;
    Label* lblCurrentTotal;
};
