#pragma once

#include "common/Clock.h"

#include <QObject>

class OwnIndex;
class Session;
class WatchListLoader;

/// The refresh of a Lite screen and that of the books, and the busy state that they share.
class RefreshControl : public QObject {
    Q_OBJECT

public:
    RefreshControl(Session& session, WatchListLoader& watch, OwnIndex& index);

    /// Asks for all that Streaming mode would send unasked.
    void refresh();
    void orderBookTradeBookRefresh(bool tradeBookShown);
    /// In Lite mode, ends the refresh.
    void quotesArrived();

    bool btnRefreshVisible() const { return m_lite && !m_busy; }
    bool bBusyRefreshMarketWatch() const { return m_busy; }

signals:
    void changed();
    /// The turn of the depth panel and the charts.
    void panelsDue();

private:
    void begin();
    void end();

    Session& m_session;
    WatchListLoader& m_watch;
    OwnIndex& m_index;
    const bool m_lite;
    bool m_busy = false;
    Timer refreshTimer;
};
