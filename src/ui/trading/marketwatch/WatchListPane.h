/*
 * Declares a panel that works on a watch list loader owned elsewhere, keeps its own editor and
 * actions, and passes refresh and zoom requests out as signals. Its owner steers portrait layout,
 * the refresh offer and the maximised state through the setters.
 */
#pragma once

#include "ui/trading/marketwatch/PanelFrame.h"
#include "ui/trading/marketwatch/WatchListActions.h"

class CallDown;
class QuoteView;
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
    void addIcons();
    QWidget* createNoListPage();
    void connectRows();
    void showLists();
    void showSelectedRow();
    void showControls();

    // Held by reference, so the loader must outlive this pane.
    WatchListLoader& m_watch;
    WatchListEditor m_editor;
    WatchListActions m_actions;

    // These pointers have no default and must be set by the constructor, while the icons below
    // start as null.
    CallDown* ddlProfile;
    QuoteView* lstScrips;
    QWidget* grpNoProfile;
    IconButton* btnMarketLookup = nullptr;
    IconButton* btnEdit = nullptr;
    IconButton* btnManage = nullptr;
    IconButton* btnAddScrip = nullptr;
    IconButton* btnDeleteMode = nullptr;
    IconButton* btnReorderMode = nullptr;
    IconButton* btnSave = nullptr;
    IconButton* btnCancel = nullptr;
    IconButton* btnRefresh = nullptr;
    IconButton* btnZoom = nullptr;
    bool m_refreshOffered = false;
};
