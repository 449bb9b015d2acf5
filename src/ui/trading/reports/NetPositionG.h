#pragma once

#include "bl/trading/reports/NetPosition.h"
#include "common/bus/DataManager.h"
#include "ui/trading/reports/ReportPanel.h"

class CallDown;
class RequestLife;
class DrawerList;

/// The client's positions in one product group. It asks again after every trade and every completed conversion, and
/// marks a position on which a square-off or conversion is open.
class NetPositionG : public ReportPanel, public ResponseListener {
    Q_OBJECT

public:
    NetPositionG();

    /// Asks for what the drop-downs say now.
    void SubmitNetPositionRequest();
    void processMessage(const QString& message) override;

    const QList<NetPosition>& positions() const { return acNetPositionRes; }
    /// For each position, what it says of the square-offs and conversions of it whose outcome is open.
    const QList<QStringList>& marks() const { return m_marks; }

private:
    void showPositions(const QString& answer);
    void offerActions(int row);
    void showMarks();
    void askAgainAfter(const RequestLife& life);

    QList<NetPosition> acNetPositionRes;
    QList<QStringList> m_marks;
    /// The kind of positions of the latest request: daily 0, to expiry 1.
    int m_askedType = 0;
    CallDown* ddlPositionType;
    CallDown* ddlProductrType;
    DrawerList* lstNetPosition;
};
