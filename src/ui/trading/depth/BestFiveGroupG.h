/*
 * A panel that hands row selection, socket login and light refreshes on to its own
 * BestFiveGroupGCB, which it exposes as a public member, and lays out the views that draw from it.
 */
#pragma once

#include "bl/trading/marketdata/BestFiveGroupGCB.h"
#include "ui/trading/marketwatch/HostedPanel.h"

class BestFiveMoreInfo;
class QBoxLayout;

/// The best-five panel: the depth and trade statistics of the selected row.
class BestFiveGroupG : public HostedPanel {
    Q_OBJECT

public:
    BestFiveGroupG();

    void selectedRowChanged(const MWRObjectPtr& row) override;
    void socketsLoggedIn() override { depth.onRefresh(); }
    void liteRefresh() override { depth.sendBestFiveStartReq(); }

    BestFiveGroupGCB depth;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    BestFiveMoreInfo* B5MoreInfo = nullptr;
    QBoxLayout* m_views;
};
