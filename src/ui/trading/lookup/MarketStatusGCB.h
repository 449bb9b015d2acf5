#pragma once

#include "ui/trading/marketwatch/HostedPanel.h"

class QStandardItemModel;

/// Keeps a table of the session's market statuses up to date, whether or not it is in view.
class MarketStatusGCB : public HostedPanel {
    Q_OBJECT

protected:
    explicit MarketStatusGCB(const QString& title);

    /// Three columns: the segment, the trading session and its status.
    QStandardItemModel* m_rows;

private:
    void statusChange();
};
