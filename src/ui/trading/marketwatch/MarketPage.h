#pragma once

#include <QWidget>

class FlipPanel;
class HostedPanels;
class PagedArea;
class PanelZoom;
class User;
class WatchListPane;

/// The screen's first page: indices, depth, charts and messages above; the watch list and the books below.
class MarketPage : public QWidget {
    Q_OBJECT

public:
    MarketPage(const User& user, HostedPanels& panels, PanelZoom& zoom, WatchListPane* watchList);

    void setPortrait(bool portrait);
    /// While a list is edited the lower area stays on it.
    void setEditing(bool editing);
    /// Lets the lower area fill the page, or gives the upper one its part back.
    void marketWatchZoom();
    void restoreUpperArea();
    void setBooksBusy(bool busy);

signals:
    void indexSelectionRequested();
    void booksRefreshRequested(bool tradeBookShown);

private:
    void buildIndexBar();
    void buildDepthAndCharts(bool hasIndexChart);
    void buildBooks();
    void updatePaging();

    HostedPanels& m_panels;
    PanelZoom& m_zoom;
    PagedArea* m_upper;
    PagedArea* m_lower;
    WatchListPane* m_watchList;
    QWidget* m_indexBar = nullptr;
    QWidget* m_depth = nullptr;
    QWidget* m_indexChart = nullptr;
    QWidget* m_messages = nullptr;
    bool bMWMaximized = false;
    bool m_editing = false;
};
