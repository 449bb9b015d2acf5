/*
 * Drives the index bar, the depth panel and the charts against a broker whose prices the tests
 * move by hand. A price set at the broker travels through a stream, or through a refresh in Lite
 * mode, to the panel's logic, and the tests poll there or in the drawn text until it shows. The
 * helpers reveal a panel before they read it, so reading can change what is on the screen. The
 * selection list decides which tickers exist, and saved choices are followed into a new session.
 */
#include "bl/trading/watch/MWProcess.h"
#include "support/ui/Screenshots.h"
#include "support/ui/Terminal.h"
#include "ui/charts/ChartForms.h"
#include "ui/charts/ChartPanels.h"
#include "ui/charts/ChartsG.h"
#include "ui/components/CallDown.h"
#include "ui/components/Label.h"
#include "ui/components/PopUp.h"
#include "ui/components/RowList.h"
#include "ui/trading/depth/BestFiveGroupG.h"
#include "ui/trading/indices/IndexBarG.h"
#include "ui/trading/indices/IndexTickerObjG.h"

#include <QScrollBar>
#include <QScroller>
#include <QXYSeries>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using standin::FeedDesk;

namespace {

constexpr auto chartPage = standin::ChartDesk::page;

class MarketDataJourney : public Terminal {
protected:
    // Reveals the bar on each call, so a test that goes on with another panel has to reveal that
    // one again. The reference is to the bar's own list, which changes when a selection is saved.
    const QList<IndexTickerObjG*>& tickers() { return reveal<IndexBarG>(Holder::IndexBar)->items(); }

    QStringList tickerNames()
    {
        QStringList names;
        for (const IndexTickerObjG* item : tickers())
            names << item->ticker.oIndexInfo().strIndexExchName;
        return names;
    }

    [[nodiscard]] bool firstTickerShows(const QString& value)
    {
        // The first ticker is fetched anew in each try, so the wait also works when a saved
        // selection has put another index first.
        return eventually([&] { return tickers().first()->ticker.oIndexInfo().strIndexExchValue == value; });
    }

    RowList* openSelection()
    {
        tap(named(reveal(Holder::IndexBar), u"header"_s));
        return named<RowList>(zuno, u"lstIndex"_s);
    }

    // Calls the handler directly instead of tapping, so the row need not be in sight. Rows count
    // from 0.
    void select(int row) { marketWatch()->watchList().selectionChangedHandler(row); }

    /// Ticks indices after the ones shown until the limit of eight, and saves.
    void chooseEightIndices()
    {
        RowList* list = openSelection();
        // The chosen indices stand at the top of the list, so the first row that is not ticked has
        // the number of tickers as its index. With the four default ones, rows 4 to 7 are tapped,
        // and the last of them reaches the limit and brings up the message.
        for (auto row = tickers().size(); row < 8; ++row)
            tapRow(list, static_cast<int>(row));
        ASSERT_TRUE(acknowledge(u"Only 8 selections are allowed"_s));
        tapButton(zuno, u"Save"_s);
        ASSERT_EQ(tickers().size(), 8);
    }

    /// The names of the tiles that stand wholly in sight, in the bar's order.
    QStringList tilesInSight()
    {
        finishAnimations();
        const QWidget* viewport = indexStrip()->viewport();
        QStringList names;
        for (const IndexTickerObjG* tile : tickers()) {
            // The tile's rectangle is moved into the viewport's coordinates and must fit there
            // completely; a tile cut off at an edge does not count.
            if (tile->isVisible() && viewport->rect().contains(QRect(tile->mapTo(viewport, QPoint()), tile->size())))
                names << tile->ticker.oIndexInfo().strIndexExchName;
        }
        return names;
    }

    QAbstractScrollArea* indexStrip() { return reveal(Holder::IndexBar)->findChild<QAbstractScrollArea*>(); }

    /// Turns the wheel over the bar a notch at a time, and gives every tile that came wholly into sight on the way.
    QSet<QString> seenWhileTurning(int notches)
    {
        QSet<QString> seen;
        for (int notch = 0;; ++notch) {
            const QStringList shown = tilesInSight();
            seen.unite(QSet<QString>(shown.cbegin(), shown.cend()));
            // The check stands between looking and turning, so the tiles are also read before the
            // first notch and after the last. Twenty notches give twenty-one looks, and zero gives
            // one.
            if (notch == std::abs(notches))
                return seen;
            turnWheel(indexStrip()->viewport(), notches > 0 ? 1 : -1);
        }
    }

    /// Drags the bar by half its view, the way that it scrolls, towards its end or its start, and lets it come to rest.
    void dragIndexStrip(bool towardsEnd)
    {
        QAbstractScrollArea* strip = indexStrip();
        const QRect view = strip->viewport()->rect();
        // A vertical range above zero means that the tiles overflow downwards; otherwise the drag
        // goes sideways.
        const bool upAndDown = strip->verticalScrollBar()->maximum() > 0;
        const QPoint half = upAndDown ? QPoint(0, view.height() / 2) : QPoint(view.width() / 2, 0);
        // The content follows the pointer, so moving towards the end means dragging up or left. In
        // a view 200 high the pointer goes from the centre to 100 above it.
        drag(strip->viewport(), view.center(), view.center() + (towardsEnd ? -half : half));
        // The strip can coast on after the release, and tiles read before it rests would be in
        // passing positions.
        EXPECT_TRUE(eventually([strip] { return QScroller::scroller(strip)->state() == QScroller::Inactive; }));
    }

    /// Every tile of eight can be brought wholly into sight by the wheel, and the last and the first by dragging.
    void expectEveryTileCanBeReached(const QString& shape)
    {
        const QStringList all = tickerNames();
        // Brings the bar to its start from wherever an earlier check left it, so that the turn
        // towards the end can pass all the tiles.
        seenWhileTurning(-20);
        EXPECT_TRUE(tilesInSight().contains(all.first())) << shape.toStdString();
        EXPECT_EQ(seenWhileTurning(20), QSet<QString>(all.cbegin(), all.cend())) << shape.toStdString();
        snapshot(zuno, u"indices-%1-end"_s.arg(shape));

        seenWhileTurning(-20);
        // The bound of eight drags ends the loop if the tile never comes into sight; the
        // expectation after it then reports the failure.
        for (int step = 0; step < 8 && !tilesInSight().contains(all.last()); ++step)
            dragIndexStrip(true);
        EXPECT_TRUE(tilesInSight().contains(all.last())) << shape.toStdString();
        for (int step = 0; step < 8 && !tilesInSight().contains(all.first()); ++step)
            dragIndexStrip(false);
        EXPECT_TRUE(tilesInSight().contains(all.first())) << shape.toStdString();
    }

    /// Brings a chart into sight, and waits for its load to end.
    ChartsG* loaded(Holder holder)
    {
        ChartsG* chart = reveal<ChartPanel>(holder)->Chart;
        // The chart's data may be read only once its load has ended, so tests come back through
        // here after anything that loads it anew.
        EXPECT_TRUE(eventually([chart] { return !chart->logic.isBusy; }));
        finishAnimations();
        return chart;
    }

    static void touch(ChartsG* chart, qsizetype bar)
    {
        // `bar` must be a valid index of the loaded data. The tap goes one pixel to the right
        // because a bar's exact position still counts as the bar before it: at the place of
        // `bars[9]`, `findDataPoints` gives `bars[8]`.
        const ChartBar& target = chart->logic.chartData().at(bar);
        tap(chart->chLine()->viewport(),
            chart->chLine()->positionOf(target.date, target.close).toPoint() + QPoint(1, 0));
    }

    // References to the broker's own instruments, so a price set through them is the one it
    // serves. Prices are whole hundredths: 760000 is shown as 7600.00.
    standin::Instrument& nifty = broker.market.instrument(u"NIFTY"_s);
    standin::Instrument& alpha = broker.market.instrument(u"ALPHA"_s);
};

TEST_F(MarketDataJourney, DefaultIndicesMoveWithTheIndexStream)
{
    logIn();
    EXPECT_EQ(tickerNames().size(), 4);
    ASSERT_TRUE(firstTickerShows(u"7631.25"_s));
    broker.market.setPrice(nifty, 760000);
    EXPECT_TRUE(firstTickerShows(u"7600.00"_s));
}

TEST_F(MarketDataJourney, TouchlineTickersLeaveTheWatchListsQuotesAlone)
{
    broker.loginAnswer.tail[standin::LoginAnswer::IndexMode] = u"1"_s;
    logIn();
    broker.market.setPrice(nifty, 760000);
    ASSERT_TRUE(firstTickerShows(u"7600.00"_s));

    // Row 0 is NIFTY, already ticked, so the tap takes it off and saving removes its ticker. Its
    // quotes must then stop, as nothing else needs them.
    tapRow(openSelection(), 0);
    tapButton(zuno, u"Save"_s);
    EXPECT_TRUE(eventually([&] { return !broker.feeds.isStreaming(FeedDesk::Quotes, nifty); }));
    EXPECT_FALSE(MWProcess::sendTouchLineStartRequest(session(), u"1=1$7=1001"_s, MWProcess::Scope::Incremental));
}

TEST_F(MarketDataJourney, ATouchlineTickerOutlivesAWatchListThatHoldsItsIndex)
{
    broker.loginAnswer.tail[standin::LoginAnswer::IndexMode] = u"1"_s;
    QList<standin::WatchList>& lists = broker.accounts["TRADER"].watchLists;
    // Added before the login, so the watch list and the ticker both depend on NIFTY's quotes from
    // the start.
    lists.first().instruments.append(&nifty);
    logIn();
    ASSERT_TRUE(firstTickerShows(u"7631.25"_s));

    marketWatch()->watchList().ddlProfile_changeHandler(QString::number(lists[1].id));
    // The last instrument of the new list streaming shows that the switch has gone through.
    // BRAVO's quotes have ended with the old list, while NIFTY's must go on for the ticker.
    ASSERT_TRUE(eventually([&] { return broker.feeds.isStreaming(FeedDesk::Quotes, *lists[1].instruments.last()); }));
    EXPECT_FALSE(broker.feeds.isStreaming(FeedDesk::Quotes, broker.market.instrument(u"BRAVO"_s)));
    broker.market.setPrice(nifty, 760000);
    EXPECT_TRUE(firstTickerShows(u"7600.00"_s));
}

TEST_F(MarketDataJourney, TheScreensOwnIndexOutlivesItsTicker)
{
    logIn();
    tapRow(openSelection(), 0);
    tapButton(zuno, u"Save"_s);
    ASSERT_TRUE(firstTickerShows(u"25516.40"_s));
    broker.market.setPrice(nifty, 760000);
    EXPECT_TRUE(eventually([&] {
        // Each try moves the test's clock on a little, so that an update waiting for time to pass
        // can be drawn.
        clock.advance(std::chrono::milliseconds(1));
        return visibleTexts(named(zuno, u"ownIndex"_s)).contains("7600.00");
    }));
}

TEST_F(MarketDataJourney, InLiteModeARefreshMovesIndicesDepthAndChart)
{
    logIn(Mode::Lite);
    ASSERT_TRUE(firstTickerShows(u"7631.25"_s));
    broker.market.setPrice(nifty, 760000);
    broker.market.setPrice(alpha, 10300);

    tapButton(revealWatchList(), u"Refresh"_s);
    EXPECT_TRUE(firstTickerShows(u"7600.00"_s));
    // The ticker's new value does not show that the depth and the chart have been answered too,
    // and the depth is read below without a wait.
    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(reveal<BestFiveGroupG>(Holder::BestFive)->depth.b5Data().sLTP, "103.00");
    EXPECT_EQ(loaded(Holder::IndexChart)->logic.chartData().last().close, 760000);
}

TEST_F(MarketDataJourney, ChosenIndicesReachTheBarAndTheChartAndSurviveARestart)
{
    broker.loginAnswer.tail[31] = u"5"_s;
    logIn();
    QStringList expected = tickerNames();
    tapRow(openSelection(), 0);
    tapButton(zuno, u"Cancel"_s);
    EXPECT_EQ(tickerNames(), expected);

    RowList* list = openSelection();
    const auto* heading = named<Label>(zuno, u"lblHeader"_s);
    EXPECT_EQ(heading->text(), "Select upto 5 Indices");
    // Four indices are ticked already. Row 4 becomes the fifth and reaches the limit, row 5 would
    // be the sixth and is refused, and both taps bring up the same message.
    for (const int row : {4, 5}) {
        tapRow(list, row);
        EXPECT_TRUE(acknowledge(u"Only 5 selections are allowed"_s));
    }
    EXPECT_EQ(heading->color(), Qt::red);
    tapButton(zuno, u"Reorder"_s);
    // Drags row 4 by its handle to the top, which is why BANKS is expected in front of the four
    // default names.
    drag(list->viewport(), list->areaRect(4, RowList::dragHandle).center(), list->areaRect(0).center());
    snapshot(zuno, u"index-reorder"_s);
    tapButton(zuno, u"Save"_s);

    expected.prepend(u"BANKS"_s);
    EXPECT_EQ(tickerNames(), expected);
    EXPECT_EQ(loaded(Holder::IndexChart)->logic.chartScrip()->getTokenNo(), 26009);

    restart();
    // The restart came without a logout, so the broker's session for TRADER is ended here before
    // the new login.
    broker.accounts.expire(u"TRADER"_s);
    logIn();
    EXPECT_EQ(tickerNames(), expected);
    EXPECT_EQ(named<CallDown>(reveal(Holder::IndexChart), u"ddlIndexList"_s)->text(), "BANKS");
    pick(named(zuno, u"ddlIndexList"_s), u"SENSEX"_s);
    // `value` gives an empty bar when there are too few, so a short chart fails the comparison
    // instead of reading past the end. The close of 2551640 is 25516.40 in hundredths.
    EXPECT_EQ(loaded(Holder::IndexChart)->logic.chartData().value(standin::ChartDesk::minutes - 1).close, 2551640);
}

TEST_F(MarketDataJourney, EveryOfEightIndicesCanBeScrolledIntoSightInANewSessionInEveryShape)
{
    logIn();
    chooseEightIndices();
    expectEveryTileCanBeReached(u"saved"_s);

    restart();
    broker.accounts.expire(u"TRADER"_s);
    logIn();
    expectEveryTileCanBeReached(u"landscape"_s);
    turnToPortrait();
    expectEveryTileCanBeReached(u"portrait"_s);
    resizeWindow(*zuno, {800, 600});
    expectEveryTileCanBeReached(u"800x600"_s);
}

TEST_F(MarketDataJourney, DepthFollowsTheSelectedRow)
{
    logIn();
    const auto* panel = reveal<BestFiveGroupG>(Holder::BestFive);
    const auto bestBidIs = [panel](const char* price) {
        return eventually([&] { return panel->depth.b5Data().buy[0].price == price; });
    };
    ASSERT_TRUE(bestBidIs("101.45"));
    // The best bid stands 0.05 below the price, so 103.00 gives 102.95.
    broker.market.setPrice(alpha, 10300);
    EXPECT_TRUE(bestBidIs("102.95"));

    select(1);
    EXPECT_TRUE(bestBidIs("842.30"));
    EXPECT_FALSE(broker.feeds.isStreaming(FeedDesk::Depth, alpha));
    // Lets the requests for row 1 finish, so that the rule below holds back only what row 2 asks
    // for.
    ASSERT_TRUE(webIsIdle());

    broker.every(127).withhold();
    select(2);
    EXPECT_TRUE(panel->isBusy());
    // The panel stays busy while its request is unanswered, and gives up once ten seconds have
    // passed on the test's clock.
    clock.advance(10s);
    EXPECT_TRUE(visibleTexts(panel).contains("No Data Found"));
}

TEST_F(MarketDataJourney, ChartGrowsWithTradesAndSwitchesPeriod)
{
    logIn();
    tapButton(zuno, u"Show chart"_s);
    finishAnimations();
    ChartsG* chart = loaded(Holder::ScripChart);
    const auto* drawn = qobject_cast<QXYSeries*>(chart->chLine()->chart()->series().last());
    EXPECT_GE(drawn->count(), standin::ChartDesk::minutes);

    int redraws = 0;
    // Declared after the counter and so destroyed before it, which ends the connection while
    // `redraws` still exists.
    QObject context;
    QObject::connect(drawn, &QXYSeries::pointsReplaced, &context, [&redraws] { ++redraws; });
    for (int price = 10001; price <= 10300; ++price)
        broker.market.setPrice(alpha, price);
    // The logic must have taken in the last of the 300 prices before the clock moves. The single
    // redraw that follows then holds the final price, and the count of 1 shows that the trades
    // were drawn together.
    ASSERT_TRUE(eventually([&] { return chart->logic.chartData().last().close == 10300; }));
    clock.advance(1s);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(drawn->points().last().y(), 10300);

    tapButton(chart->parentWidget()->parentWidget(), u"Show historic"_s);
    loaded(Holder::ScripChart);
    EXPECT_EQ(drawn->count(), standin::ChartDesk::days);
    tapButton(chart->parentWidget()->parentWidget(), u"Show intraday"_s);
    EXPECT_LT(loaded(Holder::ScripChart)->logic.chartData().size(), standin::ChartDesk::days);
}

TEST_F(MarketDataJourney, TouchMarksABarWithACrossHairWhenEnlarged)
{
    logIn();
    ChartsG* chart = loaded(Holder::ScripChart);
    AreaChartExtended* area = chart->chLine();
    const ChartBars bars = chart->logic.chartData();

    // Two pixels inside the bottom right corner of the plotted region lies the last bar.
    tap(area->viewport(), area->dataRegion().bottomRight().toPoint() - QPoint(2, 2));
    EXPECT_EQ(area->dataPoint(), bars.last());
    EXPECT_EQ(named<Label>(chart, u"lblCloseData"_s)->text(), "C 101.50");
    EXPECT_FALSE(area->showsCross());
    // A tap in the corner of the viewport must leave the mark on the last bar, not move it to the
    // first.
    tap(area->viewport(), QPoint(2, 2));
    EXPECT_EQ(area->dataPoint(), bars.last());
    EXPECT_EQ(area->findDataPoints(area->positionOf(bars[9].date, bars[9].close)), bars[8]);

    tapButton(reveal(Holder::ScripChart), u"Maximise"_s);
    touch(chart, 50);
    EXPECT_EQ(area->dataPoint(), bars[50]);
    EXPECT_TRUE(area->showsCross());

    // Changing the chart type hides the area chart and also drops its marked bar.
    chart->logic.SwitchChartType();
    EXPECT_FALSE(area->isVisible() || area->dataPoint());
    settle();
    snapshot(zuno, u"candles"_s);
}

TEST_F(MarketDataJourney, PanelsSayWhyTheyAreEmpty)
{
    logIn();
    // Forgets what the login asked for, so that the counts below cover only rows 11 and 1.
    broker.forgetRequests();
    select(11);
    EXPECT_TRUE(visibleTexts(reveal(Holder::BestFive)).contains("Best Five is not allowed for this segment"));
    EXPECT_TRUE(visibleTexts(loaded(Holder::ScripChart)).contains("Chart is not allowed for this segment"));

    broker.every(chartPage).status(404);
    select(1);
    EXPECT_TRUE(visibleTexts(loaded(Holder::ScripChart)).contains("Chart Server not found."));
    // Row 1's depth has to arrive first, or the loop over the 127 requests could run before there
    // are any. The single chart request belongs to row 1, which shows that row 11 sent none.
    ASSERT_TRUE(eventually([&] { return rows()[1]->oB5Obj.has_value(); }));
    for (const standin::Request& request : broker.requests(127))
        EXPECT_NE(request.number(1), standin::NseOts);
    EXPECT_EQ(broker.count(chartPage), 1);
}

TEST_F(MarketDataJourney, PanelsAreDrawnInEveryThemeAndShape)
{
    for (const QString edition : themedEditions) {
        // Set before the restart, so that the terminal comes up in this edition.
        environment().edition = edition;
        restart();
        broker.accounts.expire(u"TRADER"_s);
        ASSERT_NO_FATAL_FAILURE(logIn());
        broker.market.setPrice(nifty, 750000);
        ASSERT_TRUE(firstTickerShows(u"7500.00"_s));
        for (const QString& shape : {u"wide"_s, u"tall"_s}) {
            const QString name = edition + u'-' + shape;
            reveal(Holder::BestFive);
            finishAnimations();
            snapshot(zuno, name + "-depth");

            ChartsG* chart = loaded(Holder::IndexChart);
            touch(chart, 100);
            EXPECT_TRUE(chart->chLine()->dataPoint()) << name.toStdString();
            snapshot(zuno, name + "-chart");

            tapButton(reveal(Holder::ScripChart), u"Maximise"_s);
            chart = loaded(Holder::ScripChart);
            chart->logic.SwitchChartPeriod();
            // The change of period loads the chart again, so it goes through `loaded` once more
            // before bar 100 is touched.
            touch(loaded(Holder::ScripChart), 100);
            snapshot(zuno, name + "-zoomed");
            tapButton(zuno, u"Restore"_s);
            // Turns the window at the end of the "wide" pass, so the second pass draws the "tall"
            // pictures; the selection list after the loop is drawn in portrait too.
            turnToPortrait();
        }
        openSelection();
        snapshot(zuno, edition + "-selection");
    }
}

} // namespace
