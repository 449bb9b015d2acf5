/*
 * Builds the market page from an upper and a lower paged area and rearranges the upper one when
 * the window turns. The constructor makes the panels once through `HostedPanels`, while
 * `setPortrait` only deals the finished widgets out to pages, so it must be called before the
 * upper area shows anything. Two flags, one for editing and one for the enlarged lower area,
 * together decide whether the lower area may be paged.
 */
#include "ui/trading/marketwatch/MarketPage.h"

#include "bl/trading/watch/ExchangeTests.h"
#include "css/Customization.h"
#include "ui/components/Transition.h"
#include "ui/trading/marketwatch/FlipPanel.h"
#include "ui/trading/marketwatch/HostedPanels.h"
#include "ui/trading/marketwatch/MessagesArea.h"
#include "ui/trading/marketwatch/PagedArea.h"
#include "ui/trading/marketwatch/PanelZoom.h"
#include "ui/trading/marketwatch/WatchListPane.h"

#include <QBoxLayout>

using namespace Constants;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Stretch factors for the column: of 1000 pixels the upper area gets 400 and the lower 600, as far
// as minimum heights allow.
constexpr int upperPercent = 40;
constexpr int lowerPercent = 60;
/// In a tall window the index bar, the depth and its statistics stand one above the other, and need this much.
constexpr int leastTallUpper = 390;
constexpr auto upperFade = 400ms;
constexpr auto lowerFade = 600ms;

} // namespace

MarketPage::MarketPage(const User& user, HostedPanels& panels, PanelZoom& zoom, WatchListPane* watchList)
    : m_panels(panels)
    , m_zoom(zoom)
    , m_upper(new PagedArea)
    , m_lower(new PagedArea)
    , m_watchList(watchList)
{
    m_upper->setObjectName("marketUpper");
    m_lower->setObjectName("marketLower");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(m_upper, upperPercent);
    column->addWidget(m_lower, lowerPercent);

    buildIndexBar();
    // Users for whom `ifDGCXGBOT` holds get no index chart, so a later `find(Holder::IndexChart)`
    // gives null for them.
    buildDepthAndCharts(!ifDGCXGBOT(user));
    m_messages = new MessagesArea(panels, user.isNewAllowed());
    buildBooks();
    connect(watchList, &WatchListPane::zoomRequested, this, &MarketPage::marketWatchZoom);
}

void MarketPage::buildIndexBar()
{
    HostedPanel* indexBar = m_panels.create(Holder::IndexBar);
    indexBar->addScreenIcon(Img_edit_up, u"Select indices"_s, [this] { emit indexSelectionRequested(); });
    connect(indexBar, &PanelFrame::headerTapped, this, &MarketPage::indexSelectionRequested);
    m_indexBar = indexBar;
}

void MarketPage::buildDepthAndCharts(bool hasIndexChart)
{
    HostedPanel* depth = m_panels.create(Holder::BestFive);
    HostedPanel* chart = m_panels.create(Holder::ScripChart);
    // Without an index chart the scrip chart takes that page for itself. The depth then stands
    // alone, with no flip icon and no `FlipPanel` around it.
    if (!hasIndexChart) {
        m_depth = depth;
        m_indexChart = m_zoom.add(chart);
        return;
    }

    // The cast holds because this handler is attached only on the path where `m_depth` becomes a
    // `FlipPanel`. It reads the member when tapped, by which time the assignment below has been
    // made.
    const auto rotateB5_Chart = [this] {
        m_zoom.restore();
        static_cast<FlipPanel*>(m_depth)->flip();
    };
    depth->addScreenIcon(Img_flip, u"Show chart"_s, rotateB5_Chart);
    chart->addScreenIcon(Img_flip, u"Show best five"_s, rotateB5_Chart);
    m_depth = new FlipPanel(depth, m_zoom.add(chart));
    m_indexChart = m_zoom.add(m_panels.create(Holder::IndexChart));
}

void MarketPage::buildBooks()
{
    HostedPanel* orders = m_panels.create(Holder::OrderBook);
    HostedPanel* trades = m_panels.create(Holder::TradeBook);
    auto* books = new FlipPanel(orders, trades);
    const auto btnToggleOrds_clickHandler = [books] { books->flip(); };
    for (HostedPanel* face : {orders, trades}) {
        // Fixed per face, so the signal carries false from the order book's icon and true from the
        // trade book's, whichever way the panel was flipped before.
        const bool isTradeBook = face == trades;
        face->addScreenIcon(Img_refresh, u"Refresh"_s,
                            [this, isTradeBook] { emit booksRefreshRequested(isTradeBook); });
        face->addScreenIcon(Img_flip, isTradeBook ? u"Show orders"_s : u"Show trades"_s, btnToggleOrds_clickHandler);
    }
    m_lower->setPages({{.cells = {{m_watchList}}}, {.cells = {{m_zoom.add(books, {orders, trades})}}}});
}

// Can be called repeatedly: the same widgets are handed over again in another grouping, three
// pages in portrait and two in landscape.
void MarketPage::setPortrait(bool portrait)
{
    m_upper->setMinimumHeight(portrait ? leastTallUpper : 0);
    if (portrait) {
        m_upper->setPages({{.cells = {{m_indexBar, 0}, {m_depth}}, .direction = Qt::Vertical},
                           {.cells = {{m_indexChart}}},
                           {.cells = {{m_messages}}}});
    } else {
        m_upper->setPages({{.cells = {{m_indexBar, 2}, {m_depth, 3}}}, {.cells = {{m_indexChart}, {m_messages}}}});
    }
}

void MarketPage::setEditing(bool editing)
{
    m_editing = editing;
    updatePaging();
}

void MarketPage::updatePaging()
{
    // Both conditions are needed: if editing ends while the area is still enlarged, paging stays
    // off until the size is restored too.
    m_lower->setPagingEnabled(!m_editing && !bMWMaximized);
}

void MarketPage::marketWatchZoom()
{
    // Changed first, because `updatePaging` and the lines after it read the new value.
    bMWMaximized = !bMWMaximized;
    m_lower->showPage(1);
    updatePaging();
    m_upper->setVisible(!bMWMaximized);
    m_lower->setIndicatorVisible(!bMWMaximized);
    m_watchList->setMaximised(bMWMaximized);

    Transition::fadeIn(m_upper, 0.4, upperFade);
    Transition::fadeIn(m_lower, bMWMaximized ? 0.4 : 0.8, lowerFade);
}

void MarketPage::restoreUpperArea()
{
    // `marketWatchZoom` is a toggle, so without this test a call in the normal layout would hide
    // the upper area instead of restoring it.
    if (bMWMaximized)
        marketWatchZoom();
}

void MarketPage::setBooksBusy(bool busy)
{
    // `buildBooks` makes both panels in the constructor for every user, which is why the result of
    // `find` is used without a null test.
    for (const Holder book : {Holder::OrderBook, Holder::TradeBook})
        m_panels.find(book)->setBusy(busy);
}
