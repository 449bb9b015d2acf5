#pragma once

#include "bl/trading/reports/StockReport.h"
#include "ui/trading/reports/ReportPanel.h"

#include <QPointer>

class DrawerList;
class Label;
class StockViewDetailsG;

/// The client's stock by instrument, and its total value. It asks only when it is refreshed.
class StockViewG : public ReportPanel {
    Q_OBJECT

public:
    StockViewG();

    void getStockViewRes();

private:
    void successStockViewCallBack(const QString& answer);
    void btnButtonsDisplay(int row, const QString& area);

    QList<StockGroup> aStockViewData;
    DrawerList* lstStockView;
    Label* lblCurrentTotal;
    QPointer<StockViewDetailsG> m_members;
};
