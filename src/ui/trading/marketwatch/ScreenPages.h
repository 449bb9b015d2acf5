#pragma once

#include <QStackedWidget>

class HostedPanels;
class MarketPage;
class PanelZoom;
class ReportsPage;
class User;
class WatchListPane;

/// What lies under the action bar: the market page, the reports page, or one panel at full size.
class ScreenPages : public QStackedWidget {
    Q_OBJECT

public:
    ScreenPages(const User& user, HostedPanels& panels, WatchListPane* watchList, bool portrait);

    MarketPage* marketPage() const { return m_market; }
    bool showsReports() const { return bReportsVisible; }
    /// Goes to the other page, having undone every zoom.
    void switchPage(const User& user);
    void setPortrait(bool portrait);

private:
    void showCurrentPage();

    HostedPanels& m_panels;
    PanelZoom* m_zoom;
    MarketPage* m_market;
    ReportsPage* m_reports = nullptr;
    bool bReportsVisible = false;
    bool m_portrait = false;
};
