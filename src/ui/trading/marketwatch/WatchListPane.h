#pragma once

#include "ui/trading/marketwatch/PanelFrame.h"

class CallDown;
class RowList;
class WatchListLoader;

/// The watch list on show, under its drop-down and its icons.
class WatchListPane : public PanelFrame {
    Q_OBJECT

public:
    explicit WatchListPane(WatchListLoader& watch);

    void setPortrait(bool portrait);
    void setRefreshOffered(bool offered);
    void setMaximised(bool maximised);
    void focusList();

signals:
    void refreshRequested();
    void zoomRequested();

private:
    void showLists();
    void showSelectedRow();
    void showControls();

    WatchListLoader& m_watch;
    CallDown* ddlProfile;
    RowList* lstScrips;
    IconButton* btnRefresh;
    IconButton* btnZoom;
    bool m_refreshOffered = false;
    bool m_portrait = false;
};
