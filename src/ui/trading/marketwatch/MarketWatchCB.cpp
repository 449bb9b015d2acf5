/*
 * Runs the life of the home screen through a few stages: shown, in the background, ended.
 * Activation by the view, by the application's return or by the connection keeper goes through
 * `onActivateComplete`, which subscribes to the bus and starts or reloads the watch list. On the
 * way down, quotes and panels are stopped before the socket is closed. Bus messages enter at
 * `processMessage` and go by their code to the list, the index or a pop-up. Since a direct call
 * can end the session, the user pointer is tested again at several points.
 */
#include "ui/trading/marketwatch/MarketWatchCB.h"

#include "bl/trading/orders/OrderListManager.h"
#include "bl/trading/watch/ExchangeTests.h"
#include "bl/trading/watch/RowNotices.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/Tags.h"
#include "common/bus/Parser.h"
#include "ui/shell/ZunoCB.h"

#include <QGuiApplication>

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

// `m_refresh` keeps company with the list and the index it is given, so both must be declared
// before it; initialisation follows the header's order, not this list's.
MarketWatchCB::MarketWatchCB()
    : m_session(oZuno->session)
    , m_panels(m_session)
    , m_watch(m_session)
    , m_ownIndex(m_session)
    , m_refresh(m_session, m_watch, m_ownIndex)
    , m_keeper(m_session, m_watch, oZuno->dataReceived)
    , m_alerts(m_session)
    , m_orders(*oZuno)
{
    connect(this, &View::activated, this, &MarketWatchCB::enter);
    connect(this, &View::deactivated, this, &MarketWatchCB::end);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &MarketWatchCB::onApplicationStateChanged);
    connect(&m_refresh, &RefreshControl::panelsDue, this, [this] { m_panels.tell(&HostedPanel::liteRefresh); });
    connectWatchList();
    connectKeeper();
}

void MarketWatchCB::connectWatchList()
{
    // The loader brackets a list load with these two signals, so the screen and its panels stop
    // before the rows change and start again afterwards.
    connect(&m_watch, &WatchListLoader::suspending, this, &MarketWatchCB::viewDeactivate);
    connect(&m_watch, &WatchListLoader::resuming, this, &MarketWatchCB::viewActivate);
    connect(&m_watch, &WatchListLoader::detailsChanged, this,
            [this] { m_panels.tell(&HostedPanel::selectedRowChanged, m_watch.oDetails()); });
    connect(&m_watch, &WatchListLoader::loaded, this, [this] {
        updateAlertsIndicator();
        oZuno->closeIndicator();
    });
    m_session.root.addEventListener(CustomEvent::PENDING_ALERTS_DATA_CHANGED, this,
                                    &MarketWatchCB::updateAlertsIndicator);
}

void MarketWatchCB::connectKeeper()
{
    connect(&m_keeper, &ConnectionKeeper::notice, this, &MarketWatchCB::showConnectionNotice);
    connect(&m_keeper, &ConnectionKeeper::activationNeeded, this, &MarketWatchCB::onActivateComplete);
    connect(&m_keeper, &ConnectionKeeper::webServerAnswered, this, [this] { m_panels.tell(&HostedPanel::reactivate); });
    connect(&m_keeper, &ConnectionKeeper::socketsLoggedIn, this, &MarketWatchCB::onSocketsLoggedIn);
    // Closing the pop-ups also takes off a warning of unanswered orders, which the user must still read.
    connect(&m_keeper, &ConnectionKeeper::broken, this, [this] {
        oZuno->closeAllOpenPopup();
        oZuno->displayPopup(u"Connection broken. Kindly re-login"_s, ALERTYPE_INFO);
        // Without an order list there is no warning to put back. The warning must precede the
        // logout request, which may take the session's data away.
        if (m_session.oOrderList)
            m_session.requests.warnOfOpen();
        oZuno->sendLogoutRequest();
    });
    connect(&m_keeper, &ConnectionKeeper::serverFailed, this, [this] {
        oZuno->closeAllOpenPopup();
        oZuno->handleHTTPException(C_V_WEBSERVER_EXCEPTION);
        if (m_session.oOrderList)
            m_session.requests.warnOfOpen();
        oZuno->sendLogoutRequest();
    });
}

void MarketWatchCB::onApplicationStateChanged(Qt::ApplicationState state)
{
    const bool suspended = state == Qt::ApplicationSuspended;
    // Only a shown screen can go to the background, and only one that went there is entered again.
    // A mere loss of focus while `Shown` therefore changes nothing, and `Ended` is not left from
    // here.
    if (suspended && m_stage == Stage::Shown) {
        m_stage = Stage::InBackground;
        marketwatch_deactivateHandler();
    } else if (!suspended && m_stage == Stage::InBackground) {
        enter();
    }
}

void MarketWatchCB::enter()
{
    // Set before activating, because `viewActivate` does nothing in any other stage.
    m_stage = Stage::Shown;
    m_keeper.watchConnection();
    onActivateComplete();
}

void MarketWatchCB::onActivateComplete()
{
    m_keeper.activationStarted();
    viewActivate();
    startOwnIndex();
    m_ownIndex.clear();
    if (bLoggedIntoMarketWatch)
        startWatchList();
    else
        reactivateWatchList();
    // The calls above are direct and may have ended the session, and the user is dereferenced
    // below.
    if (!m_session.user)
        return;

    // These subscriptions are not dropped by `deactivate`; they last through list loads and stays
    // in the background until `end` removes them.
    for (const int code :
         {C_V_MSGCODES_INDEXINFO, C_V_HTTP_CONNECT_EXCEPTION, C_V_MSGCODES_ADMINMESSAGE, C_V_MSGCODES_LOGOFFRESPONSE})
        DataManager::subscribe(this, code);
    if (m_session.user->isNewAllowed())
        DataManager::subscribe(this, C_V_MSGCODES_NEWS);
    // `std::exchange` reads the flag and clears it in one step. The first activation sees true and
    // shows the notice; the next sees false and goes through `reactivateWatchList` instead.
    if (std::exchange(bLoggedIntoMarketWatch, false))
        oZuno->displayPopup(u"Password will expire in %1 Days"_s.arg(m_session.user->sDaysToExpire), ALERTYPE_INFO);
}

void MarketWatchCB::startWatchList()
{
    m_watch.start();
    // The books came with the web login, and what happened between that and the socket login was told to nobody.
    if (m_session.user && m_session.user->isStreaming())
        m_keeper.downloadBooks();
}

void MarketWatchCB::reactivateWatchList()
{
    oZuno->isFromBackground = true;
    m_keeper.checkWebServer();
    // Reloading would replace a list that the user is still editing.
    if (!m_watch.bProfileEditMode())
        m_watch.loadProfileList(m_watch.selectedId(), true);
    // The depth panel is made with the market page for every user, so it needs no null test, but
    // the reload may have ended the session.
    if (m_session.user)
        panel(Holder::BestFive)->selectedRowChanged(m_watch.oDetails());
}

void MarketWatchCB::startOwnIndex()
{
    // The same test decides in `MarketPage` whether there is an index chart.
    if (m_session.user && !ifDGCXGBOT(*m_session.user))
        m_ownIndex.sendIndexInfoStartRequest();
}

void MarketWatchCB::showConnectionNotice(const QString& text)
{
    // Takes the previous notice down so that connection notices do not pile up. The `QPointer`
    // turns null by itself if that pop-up has already been deleted.
    if (m_connectionNotice)
        m_connectionNotice->closePopUp();
    oZuno->displayPopup(text, ALERTYPE_INFO);
    m_connectionNotice = oZuno->popUpLayer().top();
}

void MarketWatchCB::IndexBarEdit()
{
    oZuno->displayIndexSelectionList({this, &MarketWatchCB::IndexChanged});
}

void MarketWatchCB::IndexChanged()
{
    m_panels.tell(&HostedPanel::indicesChanged);
    // A ticker that has left the bar may have stopped the stream that it shared with the screen's own index.
    startOwnIndex();
}

void MarketWatchCB::onSocketsLoggedIn()
{
    // During an edit only the quotes are started again, leaving the edited rows alone; otherwise
    // the whole list is loaded. The panels hear of the login after that, to renew their own
    // subscriptions.
    if (m_watch.bProfileEditMode())
        m_watch.startQuotes();
    else
        m_watch.loadProfile();
    startOwnIndex();
    m_panels.tell(&HostedPanel::socketsLoggedIn);
    m_session.application.dispatchEvent({.type = CustomEventBL::SOCKETS_LOGGED_IN});
}

void MarketWatchCB::viewActivate()
{
    // A list load can finish after the screen has left. Its `resuming` signal then arrives in
    // `InBackground` or `Ended`, and this test keeps it from subscribing again.
    if (!m_session.user || m_stage != Stage::Shown)
        return;
    DataManager::subscribe(this, C_V_MSGCODES_MARKETWATCH_RESPONSE);
    if (const User& user = *m_session.user; user.isStreaming() && user.oUserInfo.bMultiOC && user.oUserInfo.bSBS)
        DataManager::subscribe(this, C_V_MSGCODES_BESTFIVE_RESPONSE);
    m_alerts.GetAlertReq();
    m_orders.listen();
    m_panels.tell(&HostedPanel::reactivate);
}

void MarketWatchCB::viewDeactivate()
{
    deactivate();
    m_panels.deactivate();
}

// Stops what the screen itself receives, without telling the panels. Both codes are dropped
// without asking whether best-five was subscribed, since the user who decided that may be gone by
// now.
void MarketWatchCB::deactivate()
{
    m_keeper.resetQuoteCount();
    m_watch.stopQuotes();
    DataManager::unsubscribe(this, C_V_MSGCODES_MARKETWATCH_RESPONSE);
    DataManager::unsubscribe(this, C_V_MSGCODES_BESTFIVE_RESPONSE);
    m_orders.stopListening();
}

// The socket is closed last, because the quotes and the panels may still send their stop requests
// over it.
void MarketWatchCB::marketwatch_deactivateHandler()
{
    m_keeper.stop();
    viewDeactivate();
    m_keeper.socketDisconnect();
}

void MarketWatchCB::end()
{
    // Set first, so that nothing called during the teardown can activate the screen again.
    m_stage = Stage::Ended;
    m_alerts.cancel();
    marketwatch_deactivateHandler();
    // Also removes the index, news, admin and log-off codes, which `deactivate` leaves in place.
    DataManager::unsubscribeAll(this);
}

void MarketWatchCB::processMessage(const QString& message)
{
    if (!m_session.user)
        return;
    const auto code = Parser::find(message, C_V_TAG_MSGCODE);
    // A message without the code tag counts as 0 instead of failing.
    switch (code ? toInt(code->rawValue) : 0) {
    case C_V_MSGCODES_MARKETWATCH_RESPONSE:
    case C_V_MSGCODES_BESTFIVE_RESPONSE:
        processQuotes(message);
        break;
    case C_V_MSGCODES_INDEXINFO:
        m_ownIndex.processIndexInfoResponse(message);
        break;
    case C_V_MSGCODES_ADMINMESSAGE:
        // The row notices come back as optionals: an empty one means there is nothing to show, so
        // no pop-up opens.
        if (const auto notice = RowNotices::processAdminMessage(m_watch.oMWList, message))
            oZuno->displayPopup(*notice, ALERTYPE_INFO);
        break;
    case C_V_MSGCODES_NEWS:
        if (const auto headline = RowNotices::processNewsMessage(m_watch.oMWList, *m_session.user, message))
            oZuno->displayPopupScrollable(*headline, ALERTYPE_INFO);
        break;
    case C_V_MSGCODES_LOGOFFRESPONSE:
        processLogoffResponse();
        break;
    case C_V_HTTP_CONNECT_EXCEPTION:
        oZuno->handleHTTPException(C_V_HTTP_CONNECT_EXCEPTION);
        break;
    default:
        break;
    }
    m_keeper.messageReceived();
}

void MarketWatchCB::processQuotes(const QString& message)
{
    // The rows are updated before the refresh control hears of the arrival, so whatever it does
    // next finds the new prices in place.
    m_keeper.quoteReceived();
    m_watch.processMarketWatchResponse(message);
    m_refresh.quotesArrived();
}

void MarketWatchCB::processLogoffResponse()
{
    // The screen stays behind the log-off notice until that is confirmed, but must never come to life again.
    m_stage = Stage::Ended;
    m_alerts.cancel();
    m_keeper.stop();
    deactivate();
}

void MarketWatchCB::updateAlertsIndicator()
{
    // Called after a list load and after a change of the alerts. It reads both from their owners,
    // so it does not matter which of them arrives first.
    RowNotices::updateAlertsIndicator(m_watch.oMWList, m_session.aPendingAlerts());
}

void MarketWatchCB::askToLogOut()
{
    oZuno->displayConfirmation(oZuno->logOutQuestion(), {this, &MarketWatchCB::confrimSuccessCallback},
                               {oZuno, &ZunoCB::confirmFailCallback});
}

void MarketWatchCB::confrimSuccessCallback()
{
    // While there still is a socket to carry the stop.
    viewDeactivate();
    oZuno->confirmSuccessCallback();
    oZuno->sendLogoutRequest();
}
