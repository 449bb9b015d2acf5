#pragma once

#include "ui/trading/marketwatch/MarketWatchCB.h"

class ScreenPages;
class WatchListPane;

/// The layout of the market-watch screen, with each control tied to its operation.
class MarketWatch : public MarketWatchCB {
    Q_OBJECT

public:
    MarketWatch();

    bool showsReports() const;
    /// Goes from the market page to the reports, or back.
    void switchPage();

protected:
    void orientationChangeActions() override;

private:
    void buildActionBar();
    void connectPanes();
    void showRefreshState();
    void focusChangeHandler();

    WatchListPane* m_watchList;
    ScreenPages* m_pages;
};
