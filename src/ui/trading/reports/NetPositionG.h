#pragma once

#include "bl/trading/reports/NetPosition.h"
#include "common/bus/DataManager.h"
#include "ui/trading/reports/ReportPanel.h"

class CallDown;
class DrawerList;

/// The client's positions in one product group. It asks again after every trade and every completed conversion.
class NetPositionG : public ReportPanel, public ResponseListener {
    Q_OBJECT

public:
    NetPositionG();

    /// Asks for what the drop-downs say now.
    void SubmitNetPositionRequest();
    void processMessage(const QString& message) override;

    const QList<NetPosition>& positions() const { return acNetPositionRes; }

private:
    void showPositions(const QString& answer);
    void offerActions(int row);

    QList<NetPosition> acNetPositionRes;
    CallDown* ddlPositionType;
    CallDown* ddlProductrType;
    DrawerList* lstNetPosition;
};
