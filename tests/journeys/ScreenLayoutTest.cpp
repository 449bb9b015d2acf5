#include "support/ui/Screenshots.h"
#include "support/ui/Terminal.h"
#include "ui/components/RowList.h"
#include "ui/trading/marketwatch/PagedArea.h"

using namespace Qt::StringLiterals;

namespace {

using ScreenLayout = Terminal;

TEST_F(ScreenLayout, EveryPanelCanBeReachedInBothOrientations)
{
    logIn(Mode::Streaming, u"GULF"_s);
    for (const QString& shape : {u"wide"_s, u"tall"_s}) {
        for (int holder = 0; holder <= static_cast<int>(Holder::OptionCalculator); ++holder) {
            const HostedPanel* panel = reveal(static_cast<Holder>(holder));
            ASSERT_TRUE(panel && panel->isVisible()) << holder;
            EXPECT_TRUE(zuno->rect().contains(QRect(panel->mapTo(zuno, QPoint()), panel->size()))) << holder;
            EXPECT_TRUE(webIsIdle());
            finishAnimations();
            snapshot(*zuno, u"panel-%1-%2"_s.arg(shape).arg(holder));
        }
        turnToPortrait();
    }
}

TEST_F(ScreenLayout, ASwipeOverTheWatchListTurnsToTheBooksUnlessItIsZoomedOrEdited)
{
    logIn();
    QWidget* pane = revealWatchList();
    auto* lower = named<PagedArea>(zuno, "marketLower");
    const auto pageAfterSwipe = [&] {
        drag(named<RowList>(pane, "lstScrips")->viewport(), {400, 100}, {200, 105});
        return lower->currentPage();
    };

    tapButton(pane, "Maximise");
    EXPECT_GT(pane->height(), zuno->height() * 0.9);
    EXPECT_EQ(pageAfterSwipe(), 1);
    tapButton(pane, "Restore");
    EXPECT_TRUE(marketWatch()->panel(Holder::BestFive)->isVisible());
    marketWatch()->watchList().setEditMode(true);
    EXPECT_EQ(pageAfterSwipe(), 1);
    marketWatch()->watchList().setEditMode(false);

    EXPECT_EQ(pageAfterSwipe(), 2);
    EXPECT_TRUE(marketWatch()->panel(Holder::OrderBook)->isVisible());
    EXPECT_EQ(marketWatch()->watchList().oDetails(), rows().first());
}

TEST_F(ScreenLayout, FlippingOrSwitchingPagesSendsAZoomedPanelHome)
{
    logIn();
    const auto fillsTheScreen = [&](const QWidget* panel) { return panel->isVisible() && panel->height() > 700; };
    HostedPanel* depth = marketWatch()->panel(Holder::BestFive);
    HostedPanel* chart = marketWatch()->panel(Holder::ScripChart);
    tapButton(depth, "Show chart");
    tapButton(chart, "Maximise");
    EXPECT_TRUE(fillsTheScreen(chart));
    tapButton(chart, "Show best five");
    EXPECT_TRUE(depth->isVisible() && !chart->isVisible());

    HostedPanel* trades = marketWatch()->panel(Holder::TradeBook);
    tapButton(reveal(Holder::OrderBook), "Maximise");
    tapButton(zuno, "Show trades");
    EXPECT_TRUE(fillsTheScreen(trades));
    chooseFromMenu("Reports");
    EXPECT_TRUE(marketWatch()->panel(Holder::NetPositions)->isVisible());
    EXPECT_FALSE(marketWatch()->panel(Holder::Holdings) || marketWatch()->panel(Holder::ExchangeMaster));
    chooseFromMenu("Market Watch");
    EXPECT_TRUE(trades->isVisible() && !fillsTheScreen(trades));
}

TEST_F(ScreenLayout, ADgcxUserHasTheScripChartInPlaceOfTheIndexChart)
{
    logIn(Mode::Streaming, u"DGCX"_s);
    EXPECT_FALSE(marketWatch()->panel(Holder::IndexChart));
    for (const standin::Request& request : broker.requests(1002))
        EXPECT_NE(request.value("Index"), "0");

    HostedPanel* chart = reveal(Holder::ScripChart);
    tapButton(chart, "Maximise");
    tapButton(chart, "Restore");
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(named<PagedArea>(zuno, "marketUpper")->pageOf(chart), 2);
}

} // namespace
