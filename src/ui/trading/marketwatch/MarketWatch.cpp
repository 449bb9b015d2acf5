#include "ui/trading/marketwatch/MarketWatch.h"

#include "common/Menus.h"
#include "ui/components/ActionBar.h"
#include "ui/shell/ZunoCB.h"
#include "ui/trading/marketwatch/MarketPage.h"
#include "ui/trading/marketwatch/ScreenPages.h"
#include "ui/trading/marketwatch/WatchListPane.h"

#include <QBoxLayout>

using namespace Constants;

MarketWatch::MarketWatch()
    : m_watchList(new WatchListPane(m_watch))
    , m_pages(new ScreenPages(*m_session.user, m_panels, m_watchList, oOrientation.bIsPortrait))
{
    m_watchList->setPortrait(oOrientation.bIsPortrait);
    actionBar()->setTitle(MENU_MARKET_WATCH);
    auto* column = new QVBoxLayout(content());
    column->setContentsMargins({});
    column->addWidget(m_pages);

    MarketPage* market = m_pages->marketPage();
    connect(&m_watch, &WatchListLoader::editModeChanged, market, &MarketPage::setEditing);
    connect(market, &MarketPage::indexSelectionRequested, this, [this] {
        oZuno->displayIndexSelectionList({this, [this] { m_panels.tell(&HostedPanel::indicesChanged); }});
    });
}

bool MarketWatch::showsReports() const
{
    return m_pages->showsReports();
}

void MarketWatch::switchPage()
{
    if (!m_session.user)
        return;
    m_pages->switchPage(*m_session.user);
    moveBottomMenuVisible = showsReports();
    actionBar()->setTitle(showsReports() ? MENU_REPORTS : MENU_MARKET_WATCH);
}

void MarketWatch::orientationChangeActions()
{
    m_watchList->setPortrait(oOrientation.bIsPortrait);
    m_pages->setPortrait(oOrientation.bIsPortrait);
}
