#pragma once

#include "bl/trading/watch/WatchListLoader.h"
#include "common/bus/DataManager.h"
#include "ui/shell/BaseView.h"
#include "ui/trading/marketwatch/HostedPanels.h"

/// The home screen of a logged-in user. It starts and stops its collaborators in order, and is the one bus listener
/// for them all.
class MarketWatchCB : public BaseView, public ResponseListener {
    Q_OBJECT

public:
    void processMessage(const QString& message) override;

    WatchListLoader& watchList() { return m_watch; }
    /// Null for a panel that is not made yet, or that this user does not get.
    HostedPanel* panel(Holder holder) const { return m_panels.find(holder); }

protected:
    MarketWatchCB();

    void viewActivate() override;
    void viewDeactivate() override;

    Session& m_session;
    HostedPanels m_panels;
    WatchListLoader m_watch;

private:
    void onActivateComplete();
};
