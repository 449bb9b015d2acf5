#pragma once

#include "bl/trading/watch/ConnectionKeeper.h"
#include "bl/trading/watch/OwnIndex.h"
#include "bl/trading/watch/PendingAlertsRequest.h"
#include "bl/trading/watch/RefreshControl.h"
#include "bl/trading/watch/WatchListLoader.h"
#include "ui/components/PopUp.h"
#include "ui/shell/BaseView.h"
#include "ui/trading/marketwatch/HostedPanels.h"
#include "ui/trading/marketwatch/OrderLauncher.h"

/// The home screen of a logged-in user. It starts and stops its collaborators in order, and listens to the bus for
/// them. Every call is direct, since the order of the requests on the wire is part of the behaviour.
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
    void backKeyPressed() override { askToLogOut(); }
    void askToLogOut();
    void IndexBarEdit();

    Session& m_session;
    HostedPanels m_panels;
    WatchListLoader m_watch;
    OwnIndex m_ownIndex;
    RefreshControl m_refresh;

private:
    enum class Stage { New, Shown, InBackground, Ended };

    void connectWatchList();
    void connectKeeper();
    void onApplicationStateChanged(Qt::ApplicationState state);
    void enter();
    void onActivateComplete();
    void startWatchList();
    void reactivateWatchList();
    void startOwnIndex();
    void showConnectionNotice(const QString& text);
    void IndexChanged();
    void onSocketsLoggedIn();
    void deactivate();
    void marketwatch_deactivateHandler();
    void end();

    void processQuotes(const QString& message);
    void processLogoffResponse();
    void updateAlertsIndicator();
    void confrimSuccessCallback();

    ConnectionKeeper m_keeper;
    PendingAlertsRequest m_alerts;
    OrderLauncher m_orders;
    QPointer<PopUp> m_connectionNotice;
    Stage m_stage = Stage::New;
    /// Until the first activation has finished.
    bool bLoggedIntoMarketWatch = true;
};
