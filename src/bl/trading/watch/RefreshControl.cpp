#include "bl/trading/watch/RefreshControl.h"

#include "bl/trading/orders/OrderListManager.h"
#include "bl/trading/watch/OwnIndex.h"
#include "bl/trading/watch/WatchListLoader.h"
#include "bl/user/Session.h"
#include "common/ScreenValues.h"

RefreshControl::RefreshControl(Session& session, WatchListLoader& watch, OwnIndex& index)
    : m_session(session)
    , m_watch(watch)
    , m_index(index)
    , m_lite(session.user && !session.user->isStreaming())
{
}

void RefreshControl::refresh()
{
    if (!m_lite)
        return;
    m_session.application.dispatchEvent({.type = CustomEvent::REFRESH});
    begin();
    m_index.sendIndexInfoStartRequest();
    m_watch.startQuotes();
    emit panelsDue();
    if (m_session.oOrderList)
        m_session.oOrderList->downloadOrderDetails();
    if (m_session.oOrderList)
        m_session.oOrderList->downloadTradeDetails();
    Market::getMarketStatusServer(m_session);
}

void RefreshControl::orderBookTradeBookRefresh(bool tradeBookShown)
{
    begin();
    m_watch.startQuotes();
    if (!m_session.oOrderList)
        end();
    else if (tradeBookShown)
        m_session.oOrderList->downloadTradeDetails({this, &RefreshControl::end});
    else
        m_session.oOrderList->downloadOrderDetails({this, &RefreshControl::end});
}

void RefreshControl::quotesArrived()
{
    if (m_lite)
        end();
}

void RefreshControl::begin()
{
    m_busy = true;
    if (m_lite)
        refreshTimer.once(std::chrono::milliseconds(Constants::Busy_Timeout), [this] { end(); });
    emit changed();
}

void RefreshControl::end()
{
    refreshTimer.stop();
    if (std::exchange(m_busy, false))
        emit changed();
}
