#pragma once

#include "bl/trading/marketdata/ChartsGCB.h"
#include "ui/trading/marketwatch/HostedPanel.h"

class CallDown;
class ChartsG;

/// A chart on the market-watch screen, with its refresh and period icons.
class ChartPanel : public HostedPanel {
    Q_OBJECT

public:
    void liteRefresh() override;
    void maximisedChanged(bool maximised) override;

    ChartsG* const Chart;

protected:
    ChartPanel(const QString& title, ChartsGCB::Subject subject);
};

/// The chart of the selected row.
class ChartScripG : public ChartPanel {
    Q_OBJECT

public:
    ChartScripG();

    void selectedRowChanged(const MWRObjectPtr& row) override;

private:
    MWRObjectPtr oScripSelected;
};

/// The chart of one of the saved indices.
class IndexInfo : public ChartPanel {
    Q_OBJECT

public:
    IndexInfo();

    /// Lists the saved indices anew, and charts the first.
    void resetUI();
    void indicesChanged() override { resetUI(); }

private:
    void ddlIndexList_changeHandler();

    CallDown* ddlIndexList;
};
