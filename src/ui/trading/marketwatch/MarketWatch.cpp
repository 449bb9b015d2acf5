/*
 * Lays out the home screen and ties its controls to the operations inherited from `MarketWatchCB`.
 * Requests from the panes go to the refresh control or the base class, and the resulting state
 * comes back through `showRefreshState`. Switching between market and reports is left to
 * `ScreenPages`, after which the title and menu flag are brought into line.
 */
#include "ui/trading/marketwatch/MarketWatch.h"

#include "common/Menus.h"
#include "css/Customization.h"
#include "ui/components/ActionBar.h"
#include "ui/components/Button.h"
#include "ui/shell/ZunoCB.h"
#include "ui/trading/marketwatch/MarketPage.h"
#include "ui/trading/marketwatch/MenuActions.h"
#include "ui/trading/marketwatch/OwnIndexLine.h"
#include "ui/trading/marketwatch/ScreenPages.h"
#include "ui/trading/marketwatch/WatchListPane.h"

#include <QBoxLayout>

using namespace Constants;
using namespace Qt::StringLiterals;

// The base class is complete by now, so `m_watch` and `m_panels` can be handed out. The watch list
// is declared before the pages because they take it as an argument. A logged-in user must exist,
// as the pointer is dereferenced here.
MarketWatch::MarketWatch()
    : m_watchList(new WatchListPane(m_watch))
    , m_pages(new ScreenPages(*m_session.user, m_panels, m_watchList, oOrientation.bIsPortrait))
{
    m_watchList->setPortrait(oOrientation.bIsPortrait);
    auto* column = new QVBoxLayout(content());
    column->setContentsMargins({});
    column->addWidget(m_pages);
    buildActionBar();
    connectPanes();
    // Sets the starting state by hand, since the `changed` signal reports only later changes.
    showRefreshState();
    m_session.application.addEventListener(CustomEvent::FOCUS_CHANGE, this, &MarketWatch::focusChangeHandler);
}

void MarketWatch::buildActionBar()
{
    actionBar()->setTitle(MENU_MARKET_WATCH);
    actionBar()->addControl(new OwnIndexLine(m_ownIndex));
    auto* imgMenu = actionBar()->addControl(new IconButton(Img_menu, u"Menu"_s));
    addPartnerLogo();
    auto* menus = new MenuActions(*oZuno, imgMenu);
    connect(imgMenu, &IconButton::clicked, this, [this, menus] {
        // The page is asked for at the click, so the menu fits whatever shows at that moment.
        menus->bottomMenuInterraction1(showsReports() ? MENU_OVER_REPORTS : MENU_OVER_MARKET_WATCH);
    });
    connect(menus, &MenuActions::switchRequested, this, &MarketWatch::switchPage);
    connect(menus, &MenuActions::logoutRequested, this, &MarketWatch::askToLogOut);
}

void MarketWatch::connectPanes()
{
    MarketPage* market = m_pages->marketPage();
    connect(&m_watch, &WatchListLoader::editModeChanged, market, &MarketPage::setEditing);
    connect(&m_refresh, &RefreshControl::changed, this, &MarketWatch::showRefreshState);
    connect(m_watchList, &WatchListPane::refreshRequested, &m_refresh, &RefreshControl::refresh);
    connect(market, &MarketPage::booksRefreshRequested, &m_refresh, &RefreshControl::orderBookTradeBookRefresh);
    connect(market, &MarketPage::indexSelectionRequested, this, &MarketWatch::IndexBarEdit);
}

void MarketWatch::showRefreshState()
{
    m_watchList->setRefreshOffered(m_refresh.btnRefreshVisible());
    m_watchList->setBusy(m_refresh.bBusyRefreshMarketWatch());
    m_pages->marketPage()->setBooksBusy(m_refresh.bBusyRefreshMarketWatch());
}

void MarketWatch::focusChangeHandler()
{
    // An open pop-up keeps the focus; the list takes it only when no pop-up lies on top.
    if (!oZuno->popUpLayer().top())
        m_watchList->focusList();
}

bool MarketWatch::showsReports() const
{
    return m_pages->showsReports();
}

void MarketWatch::switchPage()
{
    // After a logout the user is null, and the next call would dereference it.
    if (!m_session.user)
        return;
    m_pages->switchPage(*m_session.user);
    // Read after the switch, so it describes the page just reached: going from market to reports
    // gives true.
    moveBottomMenuVisible = showsReports();
    actionBar()->setTitle(showsReports() ? MENU_REPORTS : MENU_MARKET_WATCH);
}

void MarketWatch::orientationChangeActions()
{
    m_watchList->setPortrait(oOrientation.bIsPortrait);
    m_pages->setPortrait(oOrientation.bIsPortrait);
}
