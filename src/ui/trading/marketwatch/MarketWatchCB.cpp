#include "ui/trading/marketwatch/MarketWatchCB.h"

#include "common/MessageCodes.h"
#include "ui/shell/ZunoCB.h"

using namespace Constants;

MarketWatchCB::MarketWatchCB()
    : m_session(oZuno->session)
    , m_panels(m_session)
    , m_watch(m_session)
{
    connect(this, &View::activated, this, &MarketWatchCB::onActivateComplete);
    connect(this, &View::deactivated, this, &MarketWatchCB::viewDeactivate);
    connect(&m_watch, &WatchListLoader::suspending, this, &MarketWatchCB::viewDeactivate);
    connect(&m_watch, &WatchListLoader::resuming, this, &MarketWatchCB::viewActivate);
    connect(&m_watch, &WatchListLoader::loaded, oZuno, &ZunoCB::closeIndicator);
    connect(&m_watch, &WatchListLoader::detailsChanged, this,
            [this] { m_panels.tell(&HostedPanel::selectedRowChanged, m_watch.oDetails()); });
}

void MarketWatchCB::onActivateComplete()
{
    viewActivate();
    m_watch.start();
}

void MarketWatchCB::viewActivate()
{
    DataManager::subscribe(this, C_V_MSGCODES_MARKETWATCH_RESPONSE);
    m_panels.tell(&HostedPanel::reactivate);
}

void MarketWatchCB::viewDeactivate()
{
    m_watch.stopQuotes();
    DataManager::unsubscribe(this, C_V_MSGCODES_MARKETWATCH_RESPONSE);
    m_panels.deactivate();
}

void MarketWatchCB::processMessage(const QString& message)
{
    m_watch.processMarketWatchResponse(message);
}
