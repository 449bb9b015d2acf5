#pragma once

#include "bl/trading/reports/PurchasePower.h"
#include "ui/trading/reports/ReportPanel.h"

class ColumnTable;

/// The purchase power of an ADX or DFM client. Its figures stay until a whole answer replaces them.
class PurchasePowerG : public ReportPanel {
    Q_OBJECT

public:
    PurchasePowerG();

    void getPurchasePower();

protected:
    std::optional<int> failureCode(const QString& answer) const override;

private:
    void successPurchasePowerCallBack(const QString& answer);
    void showFigures(const QStringList& figures);

    ColumnTable* lstPurchasePower;
    /// Kept, since an answer in an unknown mode has none.
    std::optional<PurchasePower::Line> m_lastLine;
};
