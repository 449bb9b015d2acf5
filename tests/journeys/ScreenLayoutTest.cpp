#include "bl/trading/orders/OrderListManager.h"
#include "bl/trading/watch/OrderLaunch.h"
#include "support/ui/DrawnTexts.h"
#include "support/ui/Screenshots.h"
#include "support/ui/Terminal.h"
#include "ui/components/CallDown.h"
#include "ui/components/DrawerList.h"
#include "ui/components/PopUp.h"
#include "ui/components/RowList.h"
#include "ui/trading/depth/BestFiveGroupG.h"
#include "ui/trading/marketwatch/PagedArea.h"
#include "ui/trading/reports/NetPositionG.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

using ScreenLayout = Terminal;

// Identifies a widget in failure messages: a label or button without an object name gives its text
// in quotes, anything else its object name, which may be empty.
QString nameOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget); label && widget->objectName().isEmpty())
        return u'"' + label->text() + u'"';
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && widget->objectName().isEmpty())
        return u'"' + button->text() + u'"';
    return widget->objectName();
}

/// Whether all of the widget shows: none of it lies beyond the edge of anything that holds it, and a text has at least
/// the width that it asks for.
testing::AssertionResult showsWhole(const QWidget* widget)
{
    const QWidget* window = widget->window();
    // Both rectangles are kept in the window's coordinates, so that holders at different depths
    // can be intersected directly.
    const QRect own(widget->mapTo(window, QPoint()), widget->size());
    QRect shown = own;
    // Each holder up to the window cuts away what lies outside it. A button 100 wide at x 750 in a
    // window 800 wide keeps 50, so shown differs from own. A sibling lying on top of the widget is
    // not noticed.
    for (const QWidget* outer = widget->parentWidget(); outer; outer = outer->parentWidget())
        shown &= QRect(outer->mapTo(window, QPoint()), outer->size());
    const bool isText = qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget);
    // A layout can squeeze a label or button below its text while its rectangle stays inside every
    // holder, so the width is compared as well. Line edits are exempt, since their text may be
    // longer than the field.
    if (shown == own && (!isText || widget->width() >= widget->minimumSizeHint().width()))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << nameOf(widget).toStdString() << " shows " << shown.width() << 'x'
                                       << shown.height() << " of " << own.width() << 'x' << own.height() << " at "
                                       << own.x() << ',' << own.y() << ", and needs "
                                       << widget->minimumSizeHint().width();
}

/// Turns the wheel over the pane until it shows its top. One turn moves it a page at most.
void scrollToTop(QScrollArea* pane)
{
    // Stops when a turn no longer changes the value. The start value of -1 lies below the bar's
    // range, so at least one turn is made; from 0 the sequence is -1, 0, and then the unchanged 0
    // ends it.
    for (int before = -1; pane->verticalScrollBar()->value() != before;) {
        before = pane->verticalScrollBar()->value();
        turnWheel(pane, -10);
    }
}

/// Turns the wheel over the pane that holds the widget, from the top down, until all of the widget shows.
testing::AssertionResult scrollsIntoView(QWidget* widget)
{
    // The search goes outwards and stops at the first scroll area, so with nested ones only the
    // innermost is turned.
    QScrollArea* pane = nullptr;
    for (QWidget* outer = widget->parentWidget(); outer && !pane; outer = outer->parentWidget())
        pane = qobject_cast<QScrollArea*>(outer);
    // Without a pane nothing can bring the widget into view, so it has to show whole where it is.
    if (!pane)
        return showsWhole(widget);
    // The loop below only turns downwards, so a pane left lower by an earlier control would miss a
    // widget above that place.
    scrollToTop(pane);
    // Ends either when the widget shows whole or when a turn has no effect at the bottom. A widget
    // taller than the pane therefore ends in a failure and not in an endless loop.
    for (int before = -1; !showsWhole(widget) && pane->verticalScrollBar()->value() != before;) {
        before = pane->verticalScrollBar()->value();
        turnWheel(pane, 1);
    }
    // Measured again at the final position, so that a failure message gives the numbers from where
    // the scrolling ended.
    return showsWhole(widget);
}

/// The fields, texts and buttons that the panel shows now, below its header.
QList<QWidget*> controlsShown(const QWidget* panel)
{
    QList<QWidget*> shown;
    for (QWidget* widget : panel->findChildren<QWidget*>()) {
        const bool isControl =
            qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLabel*>(widget);
        // A control scrolled out of sight still counts as visible to Qt, so it stays in the list
        // and gets tested; one on a hidden page does not. The header is recognised by the direct
        // parent's name only.
        if (isControl && widget->isVisible() && !widget->parentWidget()->objectName().startsWith(u"header"_s))
            shown << widget;
    }
    return shown;
}

TEST_F(ScreenLayout, EveryPanelCanBeReachedInBothOrientations)
{
    logIn(Mode::Streaming, u"GULF"_s);
    for (const QString& shape : {u"wide"_s, u"tall"_s}) {
        // The cast walks the enum's values from 0 to OptionCalculator, so a panel whose value
        // comes after that one is not visited.
        for (int holder = 0; holder <= static_cast<int>(Holder::OptionCalculator); ++holder) {
            const HostedPanel* panel = reveal(static_cast<Holder>(holder));
            // An assertion, not an expectation, because the following lines dereference the panel.
            ASSERT_TRUE(panel && panel->isVisible()) << holder;
            EXPECT_TRUE(zuno->rect().contains(QRect(panel->mapTo(zuno, QPoint()), panel->size()))) << holder;
            EXPECT_TRUE(webIsIdle());
            // A picture taken during a page change would show two panels halfway, so the movement
            // is finished first.
            finishAnimations();
            snapshot(*zuno, u"panel-%1-%2"_s.arg(shape).arg(holder));
        }
        // The turn closes each pass, so the first runs in the shape that the login leaves and the
        // second in portrait. The words "wide" and "tall" serve only to name the pictures.
        turnToPortrait();
    }
}

TEST_F(ScreenLayout, ASwipeOverTheWatchListTurnsToTheBooksUnlessItIsZoomedOrEdited)
{
    logIn();
    QWidget* pane = revealWatchList();
    auto* lower = named<PagedArea>(zuno, "marketLower");
    // Drags 200 pixels to the left and 5 down, clearly sideways despite the slight slant, and
    // gives the page that the lower area is on afterwards. The three calls below differ only in
    // the state of the watch list.
    const auto pageAfterSwipe = [&] {
        drag(named<RowList>(pane, "lstScrips")->viewport(), {400, 100}, {200, 105});
        return lower->currentPage();
    };

    tapButton(pane, "Maximise");
    EXPECT_GT(pane->height(), zuno->height() * 0.9);
    EXPECT_EQ(pageAfterSwipe(), 1);
    // Each hindrance is removed before the next is tried, so a page that stays at 1 can be put
    // down to a single cause: first the zoom, then the edit mode.
    tapButton(pane, "Restore");
    EXPECT_TRUE(marketWatch()->panel(Holder::BestFive)->isVisible());
    marketWatch()->watchList().setEditMode(true);
    EXPECT_EQ(pageAfterSwipe(), 1);
    marketWatch()->watchList().setEditMode(false);

    // The same drag with neither hindrance turns the page, which also proves that the gesture
    // itself was good enough in the two refusals above.
    EXPECT_EQ(pageAfterSwipe(), 2);
    EXPECT_TRUE(marketWatch()->panel(Holder::OrderBook)->isVisible());
    // The swipe began on the list, yet the chosen scrip is still the first row's, so the drag was
    // not taken for a tap on another row.
    EXPECT_EQ(marketWatch()->watchList().oDetails(), rows().first());
}

TEST_F(ScreenLayout, FlippingOrSwitchingPagesSendsAZoomedPanelHome)
{
    logIn();
    // Visibility is asked as well as height, because a hidden widget keeps the size it last had
    // and would otherwise still count as zoomed.
    const auto fillsTheScreen = [&](const QWidget* panel) { return panel->isVisible() && panel->height() > 700; };
    HostedPanel* depth = marketWatch()->panel(Holder::BestFive);
    HostedPanel* chart = marketWatch()->panel(Holder::ScripChart);
    tapButton(depth, "Show chart");
    tapButton(chart, "Maximise");
    EXPECT_TRUE(fillsTheScreen(chart));
    // Flipping from the zoomed chart has to bring back the best five and hide the chart, so the
    // zoom must not leave the chart lying over it.
    tapButton(chart, "Show best five");
    EXPECT_TRUE(depth->isVisible() && !chart->isVisible());

    HostedPanel* trades = marketWatch()->panel(Holder::TradeBook);
    tapButton(reveal(Holder::OrderBook), "Maximise");
    // Looked up from the window and not from the order book's panel. Here the zoom passes on to
    // the panel flipped to, so the trades fill the screen in turn.
    tapButton(zuno, "Show trades");
    EXPECT_TRUE(fillsTheScreen(trades));
    chooseFromMenu("Reports");
    EXPECT_TRUE(marketWatch()->panel(Holder::NetPositions)->isVisible());
    // The expression is false only if both pointers are null: this login has neither of the two
    // panels.
    EXPECT_FALSE(marketWatch()->panel(Holder::Holdings) || marketWatch()->panel(Holder::ExchangeMaster));
    chooseFromMenu("Market Watch");
    // The trades are still the side turned up after the visit to Reports, but at their ordinary
    // size: leaving the page ended the zoom and not the flip.
    EXPECT_TRUE(trades->isVisible() && !fillsTheScreen(trades));
}

TEST_F(ScreenLayout, ADgcxUserHasTheScripChartInPlaceOfTheIndexChart)
{
    logIn(Mode::Streaming, u"DGCX"_s);
    EXPECT_FALSE(marketWatch()->panel(Holder::IndexChart));
    // Checks the traffic as well as the screen: none of the requests of this code may carry "0" as
    // its Index.
    for (const standin::Request& request : broker.requests(1002))
        EXPECT_NE(request.value("Index"), "0");

    HostedPanel* chart = reveal(Holder::ScripChart);
    tapButton(chart, "Maximise");
    // Maximising takes the chart out of its usual place, so the page is asked for after Restore,
    // to see that the chart went back to page 2 of the upper area.
    tapButton(chart, "Restore");
    EXPECT_TRUE(chart->isVisible());
    EXPECT_EQ(named<PagedArea>(zuno, "marketUpper")->pageOf(chart), 2);
}

TEST_F(ScreenLayout, EveryFieldResultAndButtonOfTheCalculatorsScrollsIntoViewWhole)
{
    logIn();
    const auto expectReachable = [this](HostedPanel* panel, const QString& picture) {
        const QList<QWidget*> controls = controlsShown(panel);
        // A panel that came up empty would pass the loop below without a single check, so more
        // than 8 controls are required first.
        EXPECT_GT(controls.size(), 8) << picture.toStdString();
        for (QWidget* control : controls)
            EXPECT_TRUE(scrollsIntoView(control)) << picture.toStdString();
        // The last control leaves its pane scrolled down. Visible panes go back to the top so that
        // each picture starts at the same place.
        for (QScrollArea* pane : panel->findChildren<QScrollArea*>()) {
            if (pane->isVisible())
                scrollToTop(pane);
        }
        snapshot(*zuno, picture);
    };
    for (const QSize screen : {QSize(800, 600), QSize(768, 1024)}) {
        resizeWindow(*zuno, screen);
        const QString size = u"%1x%2"_s.arg(screen.width()).arg(screen.height());
        expectReachable(reveal(Holder::FairValueCalculator), u"fair-value-"_s + size);

        HostedPanel* options = reveal(Holder::OptionCalculator);
        expectReachable(options, u"option-form-"_s + size);
        // Only the first entry names std::pair; the others take the type deduced from it, a pair
        // of C strings. The texts become QString in the loop body.
        for (const auto& [field, text] : {std::pair{"txtSpotPrice", "100"},
                                          {"txtStrikePrice", "100"},
                                          {"txtVolatility", "20"},
                                          {"txtInterestRate", "10"},
                                          {"txtDividendYield", "0"},
                                          {"txtDaysUntilExpiration", "365"}})
            typeInto(named(options, QString::fromLatin1(field)), QString::fromLatin1(text));
        tapButton(options, u"Calculate"_s);
        finishAnimations();
        // The Black-Scholes call for these entries: with 365 days as one year, d1 = (0.10 + 0.02)
        // / 0.2 = 0.6 and d2 = 0.4, so 100 x 0.72575 - 100 x 0.90484 x 0.65542 = 13.2697. It is
        // asserted so that the results are measured with real figures in them.
        ASSERT_EQ(named<QLabel>(options, u"lblTheroticalCall"_s)->text(), u"13.2697"_s);
        expectReachable(options, u"option-results-"_s + size);
        // The next size looks at the entry form first and types into it again, so the results are
        // dismissed here.
        tapButton(options, u"Done"_s);
    }
}

TEST_F(ScreenLayout, EveryReportsPanelShowsItsFieldsTextsAndButtonsWholeOnASmallScreen)
{
    logIn(Mode::Streaming, u"GULF"_s);
    for (const QSize screen : {QSize(800, 600), QSize(768, 1024)}) {
        resizeWindow(*zuno, screen);
        for (int holder = static_cast<int>(Holder::NetPositions); holder <= static_cast<int>(Holder::OptionCalculator);
             ++holder) {
            HostedPanel* panel = reveal(static_cast<Holder>(holder));
            // A holder for which reveal gives no panel is passed over, not counted as a failure.
            if (!panel)
                continue;
            for (QWidget* control : controlsShown(panel))
                EXPECT_TRUE(scrollsIntoView(control)) << panel->title().toStdString() << " at " << screen.width();
        }
    }
}

TEST_F(ScreenLayout, ThePositionsTitleShowsWholeAndSubmitHoldsStillWhateverIsChosen)
{
    logIn();
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(768, 1024)}) {
        resizeWindow(*zuno, screen);
        HostedPanel* positions = reveal(Holder::NetPositions);
        const auto* title = named<QLabel>(positions, u"lblTitle"_s);
        // Compared with the full size hint, which is stricter than the minimum that showsWhole
        // asks of a text.
        EXPECT_GE(title->width(), title->sizeHint().width()) << screen.width();
        const auto* type = named(positions, u"ddlPositionType"_s);
        EXPECT_GE(type->width(), type->sizeHint().width()) << screen.width();
        QAbstractButton* submit = nullptr;
        // The button is found by its caption; if several carry it, the last one found is used.
        for (QAbstractButton* button : positions->findChildren<QAbstractButton*>()) {
            if (button->text() == "Submit"_L1)
                submit = button;
        }
        ASSERT_TRUE(submit);
        EXPECT_TRUE(showsWhole(submit));
        // Taken once, before anything is chosen. Each later place is compared with this one and
        // not with the one before, so small shifts cannot add up unnoticed.
        const int place = submit->mapTo(zuno, QPoint()).x();
        // Long and short captions alternate, and both lists take turns, so a list that grows or
        // shrinks with its choice would push the button aside. The object names must be spelt as
        // the widgets spell them.
        for (const auto& [list, label] : {std::pair{"ddlProductrType", "DELIVERY / CARRYFORWARD"},
                                          {"ddlProductrType", "MTF"},
                                          {"ddlPositionType", "Expiry"},
                                          {"ddlProductrType", "MARGINPLUS"},
                                          {"ddlPositionType", "Daily"},
                                          {"ddlProductrType", "MARGIN / INTRADAY"}}) {
            pick(named(positions, QString::fromLatin1(list)), QString::fromLatin1(label));
            EXPECT_EQ(submit->mapTo(zuno, QPoint()).x(), place) << label << " at " << screen.width();
        }
    }
}

/// The sizes at which these texts, or the values on their right, came out; each text must be there.
QList<int> sizesOf(const QList<DrawnText>& drawn, const QStringList& texts, bool ofValues)
{
    QList<int> sizes;
    for (const QString& text : texts) {
        // The whole text has to match, so a caption drawn shortened is not found.
        const auto found =
            std::find_if(drawn.begin(), drawn.end(), [&](const DrawnText& each) { return each.text == text; });
        // A missing text adds nothing and reports nothing. Callers therefore compare the number of
        // sizes with the number of texts.
        if (found == drawn.end())
            continue;
        if (!ofValues) {
            sizes << found->font.pixelSize();
            continue;
        }
        // Takes each text to the right on the same line, not just the nearest, so one caption can
        // yield several sizes.
        for (const DrawnText& value : drawn) {
            // Two texts share a line if their ink overlaps in height. With a caption's ink from 10
            // to 20, a value from 19 to 30 counts and one from 20 to 30 does not.
            const bool onItsLine = value.ink.top() < found->ink.bottom() && value.ink.bottom() > found->ink.top();
            if (onItsLine && value.ink.left() > found->ink.right())
                sizes << value.font.pixelSize();
        }
    }
    return sizes;
}

TEST_F(ScreenLayout, TheBestFiveHeadingsAndEachGroupOfFiguresComeOutAtOneSize)
{
    logIn();
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(768, 1024)}) {
        resizeWindow(*zuno, screen);
        HostedPanel* depth = reveal(Holder::BestFive);
        finishAnimations();
        const QStringList headings{u"Buy Qty"_s, u"Buy Price"_s, u"Sell Price"_s, u"Sell Qty"_s};
        const QStringList times{u"Last Trade"_s, u"Last Update"_s, u"Life High"_s, u"Life Low"_s};
        // The values are drawn only once the quote has come, so the panel is drawn again and again
        // until each of the four captions has one value beside it.
        ASSERT_TRUE(eventually([&] { return sizesOf(drawnTexts(*depth), times, true).size() == times.size(); }));
        const QList<DrawnText> drawn = drawnTexts(*depth);
        // The headings are measured themselves, while the four captions only lead to the values
        // beside them.
        for (const auto& [texts, ofValues] : {std::pair{headings, false}, {times, true}}) {
            const QList<int> sizes = sizesOf(drawn, texts, ofValues);
            EXPECT_EQ(sizes.size(), texts.size()) << texts.join(u", "_s).toStdString();
            // A set drops equal sizes: 14, 14, 14, 14 leaves one member, and 14, 14, 13, 14 leaves
            // two and fails.
            EXPECT_EQ(QSet<int>(sizes.begin(), sizes.end()).size(), 1)
                << texts.join(u", "_s).toStdString() << " at " << screen.width();
        }
        snapshot(*zuno, u"best-five-%1x%2"_s.arg(screen.width()).arg(screen.height()));
    }
}

/// A kind of row, with the longest of the figures that it shows on the day below.
struct RowKind {
    Holder holder;
    // Goes into the picture's name and the failure messages; no panel is looked up by it.
    QString name;
    /// What brings the rows, if the panel does not ask for them by itself.
    QString request;
    // Whether the panel is also tried maximised, and restored afterwards.
    bool zooms = false;
    QStringList figures;
};

TEST_F(ScreenLayout, TheLongestFiguresStandApartInEveryRowAndLayout)
{
    // Quantities of eight digits at prices of 99999.99, a short position among them, and prices that move after.
    const standin::Instrument& alpha = broker.market.instrument("ALPHA");
    const standin::Instrument& bravo = broker.market.instrument("BRAVO");
    // Prices are given in hundredths, and the integer division yields the longest one: 99999999 /
    // 10 = 9999999, shown as 99999.99.
    constexpr qint64 most = 99'999'999;
    broker.orders.place(broker.market.instrument("CEDAR"), standin::Sell, most, most / 10);
    // Bought at 99999.99 and sold one fewer at 99999.98, so the two amounts are 9999998900000.01
    // and 9999997800000.04, and a single share stays open.
    broker.orders.fill(broker.orders.place(alpha, standin::Buy, most, most / 10, "M"), most);
    broker.orders.fill(broker.orders.place(alpha, standin::Sell, most - 1, most / 10 - 1, "M"), most - 1);
    // The short position: the trade on the next line at the same price and quantity meets this
    // order.
    broker.orders.place(bravo, standin::Sell, most, most / 10, "M");
    broker.market.trade(bravo, most / 10, most);
    // Halves the price to 49999.99 after the sale. The short position then gains 50000.00 on each
    // of 99999999 shares, which is the 4999999950000.00 expected below.
    broker.market.trade(bravo, most / 20, most);
    logIn();

    // The figures follow from the orders above. The value 10000255899948.42, for instance, is the
    // volume 200005158 times the last price 49999.99. A change to a quantity or price above means
    // working them out anew.
    const QList<RowKind> kinds{
        {Holder::OrderBook, u"orders"_s, {}, true, {u"99999999"_s, u"99999.99"_s, u"PENDING"_s}},
        {Holder::TradeBook, u"trades"_s, {}, true, {u"99999999"_s, u"99999998"_s, u"99999.98"_s, u"MARGIN"_s}},
        {Holder::NetPositions,
         u"positions"_s,
         u"Submit"_s,
         true,
         {u"-99999999"_s, u"-9999998900000.01"_s, u"9999997800000.04"_s, u"-9989847800101.54"_s, u"4999999950000.00"_s,
          u"9989847800203.04"_s, u"SQUARE-OFF NOT CONFIRMED: BUY 99999999"_s,
          u"CONVERSION NOT CONFIRMED: 99999999 TO DELIVERY"_s}},
        {Holder::Funds, u"funds"_s, {}, false, {u"19999996700000.05"_s, u"19989847345101.55"_s}},
        {Holder::StockView, u"stock"_s, u"Refresh"_s, true, {u"-99999699"_s, u"-4999983950003.01"_s}},
        {Holder::TopGainers, u"gainers"_s, u"Refresh"_s, false, {u"49999.99"_s, u"+ 5777.17 %"_s}},
        {Holder::MostActiveByVolume, u"volume"_s, u"Refresh"_s, false, {u"200005158"_s}},
        {Holder::MostActiveByValue, u"value"_s, u"Refresh"_s, false, {u"10000255899948.42"_s}},
    };
    // Kept out of the list because the watch list is brought up by a call of its own; its holder
    // is never read.
    const RowKind quotes{{}, u"quotes"_s, {}, false, {u"49999.99"_s, u"200005158"_s}};
    // A square-off and a conversion of the short position, both open, each add a line under its figures.
    bool hasOpenRequests = false;
    const auto openRequestsOnTheShortPosition = [&](const NetPositionG& panel) {
        for (const NetPosition& position : panel.positions()) {
            // The quantity picks out the short position, since the other one has a single share
            // left to close. The flag keeps the second orientation from sending the requests
            // again.
            if (hasOpenRequests || position.closingQuantity() != most)
                continue;
            const OrderLaunch launch = OrderLaunch::prepare(session(), position.oScrip, position.closingSide(),
                                                            SquareOff{.ProductType = position.product});
            // Inside a lambda this leaves only the lambda, and the test goes on; the missing lines
            // then show up as figures not found.
            ASSERT_TRUE(launch.order);
            launch.order->setQuantity(most);
            session().requests.send(*launch.order, nullptr);
            // A position is identified by segment, token and product together, since the same
            // scrip can be held under several products.
            const RequestLife::Position where{position.oScrip->getMarketSegmentId(), position.oScrip->getTokenNo(),
                                              position.product};
            session().requests.sendConversion({.clientOrderId = session().requests.nextClientOrderNumber().value(),
                                               .position = where,
                                               .side = 1,
                                               .quantity = most});
            hasOpenRequests = true;
        }
        // Also fails when no position matched, which would otherwise leave the loop without a
        // word.
        ASSERT_TRUE(hasOpenRequests);
    };
    const auto expectStandApart = [this](QWidget& panel, const RowKind& kind, const QString& layout) {
        EXPECT_TRUE(webIsIdle());
        finishAnimations();
        // Taken before the checks, so that a failing layout has its picture too.
        snapshot(panel, u"%1-%2"_s.arg(kind.name, layout));
        const QList<DrawnText> texts = drawnTexts(panel);
        EXPECT_TRUE(standApart(texts)) << kind.name.toStdString() << ' ' << layout.toStdString();
        QStringList shown;
        for (const DrawnText& text : texts)
            shown << text.text;
        // The list is searched for the entire string, so a figure that was cut short or drawn in
        // pieces does not count.
        for (const QString& figure : kind.figures)
            EXPECT_TRUE(shown.contains(figure)) << figure.toStdString() << " whole in " << layout.toStdString();
    };

    for (const QString& shape : {u"landscape"_s, u"portrait"_s}) {
        expectStandApart(*revealWatchList(), quotes, shape);
        for (const RowKind& kind : kinds) {
            HostedPanel* panel = reveal(kind.holder);
            ASSERT_TRUE(panel);
            EXPECT_TRUE(webIsIdle());
            if (!kind.request.isEmpty())
                tapButton(panel, kind.request);
            // Submit has to be answered before the positions can be searched for the short one.
            if (kind.holder == Holder::NetPositions) {
                EXPECT_TRUE(webIsIdle());
                // The cast to a reference throws if the panel is of another type, so a wrong panel
                // cannot be used silently.
                openRequestsOnTheShortPosition(dynamic_cast<NetPositionG&>(*panel));
            }
            expectStandApart(*panel, kind, shape);
            if (kind.holder == Holder::NetPositions) {
                // The actions open under the marks, not over them.
                tapRow(panel->findChild<DrawerList*>(), 1, QPoint(20, 10));
                expectStandApart(*panel, kind, shape + u"-selected"_s);
            }
            if (kind.zooms) {
                tapButton(panel, u"Maximise"_s);
                expectStandApart(*panel, kind, shape + u"-zoomed"_s);
                // Ends the zoom before the next panel is revealed, so that each kind starts from
                // the ordinary layout.
                tapButton(panel, u"Restore"_s);
            }
        }
        turnToPortrait();
    }
}

/// The program on a small screen, in either orientation.
class SmallScreen : public Terminal, public testing::WithParamInterface<QSize> {
protected:
    // Orders and quotes that a test needs are put in place before this call, so that the login
    // already finds them.
    void logInAtSize()
    {
        logIn();
        resizeWindow(*zuno, GetParam());
    }

    // Gives for instance "800x600", for failure messages and picture names.
    std::string size() const { return u"%1x%2"_s.arg(GetParam().width()).arg(GetParam().height()).toStdString(); }
};

TEST_P(SmallScreen, TheConversionEntryShowsItsTargetCaptionAndItsButtonsWhole)
{
    // A margin position of shares goes to delivery; one of futures goes to carry-forward, the longest word of all.
    broker.orders.place(broker.market.instrument(u"ALPHA"_s), standin::Buy, 100, 0, "M");
    broker.orders.place(broker.market.instrument(u"ALPHA"_s, standin::NseDerivatives, u"FUTSTK"_s), standin::Buy, 250,
                        0, "M");
    logInAtSize();
    HostedPanel* positions = reveal(Holder::NetPositions);
    tapButton(positions, u"Submit"_s);
    ASSERT_TRUE(webIsIdle());
    auto* list = positions->findChild<DrawerList*>();
    ASSERT_TRUE(list);
    // The loop below taps rows 0 and 1, so both purchases must have become positions, and no other
    // may be among them.
    ASSERT_EQ(list->model()->rowCount(), 2);

    QStringList seen;
    for (int row = 0; row < 2; ++row) {
        tapRow(list, row, QPoint(20, 10));
        tapButton(positions, u"Convert Net"_s);
        finishAnimations();
        // Starts as null for each row, so a caption found for the first row cannot stand in for a
        // missing one in the second.
        const QLabel* caption = nullptr;
        for (const QLabel* label : positions->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text().startsWith("To product type "_L1))
                caption = label;
        }
        ASSERT_TRUE(caption) << row;
        seen << caption->text();
        const std::string name = caption->text().toStdString() + " at " + size();
        // A caption that wraps needs more height the narrower it is, so the need is worked out for
        // its present width; the plain size hint serves only for a label that does not wrap.
        const int height =
            caption->hasHeightForWidth() ? caption->heightForWidth(caption->width()) : caption->sizeHint().height();
        EXPECT_GE(caption->height(), height) << name;
        EXPECT_GE(caption->width(), caption->minimumSizeHint().width()) << name;
        EXPECT_TRUE(showsWhole(caption)) << name;
        for (const char* control : {"txtQty", "btCancel", "btnSubmit"}) {
            // Searched for within the list and not the whole panel, because the panel has a Submit
            // button of its own above.
            const QWidget* shown = named(list, QString::fromLatin1(control));
            EXPECT_TRUE(shown->isVisible() && showsWhole(shown)) << control << ", " << name;
        }
        // The last word of the caption names the picture: "To product type DELIVERY" at 800 by 600
        // gives conversion-delivery-800x600.
        snapshot(*zuno, u"conversion-%1-%2"_s.arg(caption->text().section(u' ', -1).toLower(),
                                                  QString::fromStdString(size())));
        // Closes this entry before the next row is tapped.
        tapButton(list, u"Cancel"_s);
    }
    // Sorting makes the comparison independent of the order in which the panel lists the two
    // positions.
    seen.sort();
    EXPECT_EQ(seen, (QStringList{u"To product type CARRYFORWARD"_s, u"To product type DELIVERY"_s})) << size();
}

TEST_P(SmallScreen, TheChosenProductGroupReadsWhole)
{
    logInAtSize();
    HostedPanel* positions = reveal(Holder::NetPositions);
    auto* products = named<CallDown>(positions, u"ddlProductrType"_s);
    for (const QString& group : {u"DELIVERY / CARRYFORWARD"_s, u"MARGINPLUS"_s, u"MARGIN / INTRADAY"_s}) {
        pick(products, group);
        QStringList drawn;
        for (const DrawnText& text : drawnTexts(*products))
            drawn << text.text;
        // The box must draw one text, equal to the choice. A shortened text, or one split in two,
        // fails.
        EXPECT_EQ(drawn, QStringList{group}) << size();
    }
}

TEST_P(SmallScreen, TheBestFiveFiguresBesideTheLevelsComeOutAtTheSizeOfTheirCaptions)
{
    logInAtSize();
    HostedPanel* depth = reveal(Holder::BestFive);
    finishAnimations();
    const QStringList captions{u"LTP"_s,         u"LTQ"_s,       u"Net Change"_s, u"% Change"_s, u"Last Trade"_s,
                               u"Last Update"_s, u"Life High"_s, u"Life Low"_s,   u"DPR"_s,      u"TER"_s};
    // At least as many sizes as captions, not exactly as many, since a caption may have more than
    // one text to its right.
    ASSERT_TRUE(eventually([&] { return sizesOf(drawnTexts(*depth), captions, true).size() >= captions.size(); }));
    const QList<DrawnText> drawn = drawnTexts(*depth);
    const QList<int> captionSizes = sizesOf(drawn, captions, false);
    const QList<int> valueSizes = sizesOf(drawn, captions, true);
    EXPECT_EQ(QSet<int>(captionSizes.begin(), captionSizes.end()).size(), 1) << size();
    // Compares the sets, so the values must share one size and it must be the captions' own. For
    // an empty list value(0) gives 0 and does not read past the end, and the comparison then
    // fails.
    EXPECT_EQ(QSet<int>(valueSizes.begin(), valueSizes.end()), QSet<int>{captionSizes.value(0)}) << size();
    snapshot(*zuno, u"best-five-values-%1"_s.arg(QString::fromStdString(size())));
}

TEST_P(SmallScreen, EveryBestFiveFigureComesOutWholeAtOneSize)
{
    // A share at a five-digit price has the longest levels, and its price band the longest ranges.
    standin::Quote& quote = broker.market.instrument(u"ALPHA"_s).quote;
    // In hundredths: 25521.40 against a close of 25270.00, a rise of 251.40 or just under one per
    // cent. Set before the login, so the first quote already carries it.
    quote.last = quote.high = 2'552'140;
    quote.close = quote.open = quote.low = 2'527'000;
    logInAtSize();
    auto* depth = reveal<BestFiveGroupG>(Holder::BestFive);
    finishAnimations();
    // Until this price arrives, the figures collected below would be those of an empty or older
    // quote.
    ASSERT_TRUE(eventually([&] { return depth->depth.b5Data().sLTP == "25521.40"_L1; }));
    const B5Object& data = depth->depth.b5Data();
    // The expected texts come from the panel's own data, so the test checks that they are drawn
    // whole and not whether they are right.
    QStringList figures{QString::number(data.iTBQ),
                        QString::number(data.iTSQ),
                        data.sLTP,
                        QString::number(data.iLTQ),
                        data.sNetChg,
                        data.sPerChange,
                        data.sLTT,
                        data.sLUT,
                        data.sLifeTimeHigh,
                        data.sLifeTimeLow,
                        data.sDPR,
                        data.sTradeExecRange};
    for (const auto& side : {data.buy, data.sell}) {
        for (const B5Object::Level& level : side)
            figures << level.price << QString::number(level.quantity);
    }

    const QList<DrawnText> drawn = drawnTexts(*depth);
    QSet<int> sizes;
    for (const QString& figure : std::as_const(figures)) {
        const auto found =
            std::find_if(drawn.begin(), drawn.end(), [&](const DrawnText& each) { return each.text == figure; });
        // Ends the test at the first figure not drawn in full, since a size gathered from the
        // others would say little.
        ASSERT_NE(found, drawn.end()) << figure.toStdString() << " whole at " << size();
        // The same text can stand in several places, such as equal quantities at two levels, and
        // each of them has to have the common size.
        for (const DrawnText& each : drawn) {
            if (each.text == figure)
                sizes << each.font.pixelSize();
        }
    }
    EXPECT_EQ(sizes.size(), 1) << size() << ": " << testing::PrintToString(QList<int>(sizes.begin(), sizes.end()));
    snapshot(*zuno, u"best-five-large-prices-%1"_s.arg(QString::fromStdString(size())));
}

TEST_P(SmallScreen, ADropDownOpenedNearTheBottomEdgeOpensInsideTheWindow)
{
    logInAtSize();
    chooseFromMenu(u"Alerts"_s);
    ASSERT_TRUE(webIsIdle());
    QWidget* comparedWith = named(zuno, u"cParam2"_s);
    tap(comparedWith);
    const PopUp* list = topPopUp(zuno);
    // A pop-up that did not open and one without the list both leave rows null, so one assertion
    // covers the two.
    const auto* rows = list ? list->findChild<QAbstractItemView*>(u"selectListDisplay"_s) : nullptr;
    ASSERT_TRUE(rows);
    const QRect shown(list->mapTo(zuno, QPoint()), list->size());
    EXPECT_TRUE(zuno->rect().contains(shown)) << size() << ": " << shown.y() << '+' << shown.height();
    // A row cut by the list's end would read as a list that runs on past the edge.
    const int rowHeight = rows->visualRect(rows->model()->index(0, 0)).height();
    // With rows of 24, a height of 240 holds ten whole rows and leaves 0, while 250 leaves 10 and
    // fails. The first row's height stands for them all.
    EXPECT_EQ(rows->viewport()->height() % rowHeight, 0) << size() << ": " << rows->viewport()->height();
    snapshot(*zuno, u"compared-with-%1"_s.arg(QString::fromStdString(size())));
}

TEST_P(SmallScreen, EveryFigureOfAQuoteRowComesOutWhole)
{
    // Currency futures carry four decimals and a change of four, an index five digits before its point.
    QList<const standin::Instrument*>& watched = broker.accounts[u"TRADER"_s].watchLists.first().instruments;
    const standin::Instrument& dollar = broker.market.instrument(u"USDINR"_s, standin::NseCurrency, u"FUTCUR"_s);
    const standin::Instrument& euro = broker.market.instrument(u"EURINR"_s, standin::NseCurrency, u"FUTCUR"_s);
    const standin::Instrument& sensex = broker.market.instrument(u"SENSEX"_s, standin::BseCash, u"INDEX"_s);
    const standin::Instrument& top30 = broker.market.instrument(u"TOP30"_s, standin::BseDerivatives, u"FUTIDX"_s);
    // Put in front, so that the unusual instruments take the first rows and lie within the part
    // that shows without scrolling.
    watched = QList<const standin::Instrument*>{&dollar, &euro, &sensex, &top30} + watched;
    // Four-decimal prices count here in ten-millionths: 5125000 below the close is the -0.5125
    // awaited below, and 9075000 above it is 0.9075.
    broker.market.trade(dollar, dollar.quote.close - 5'125'000, 2500);
    broker.market.trade(euro, euro.quote.close + 9'075'000, 12'500);
    logInAtSize();
    QWidget* pane = revealWatchList();
    finishAnimations();
    auto* list = named<RowList>(pane, u"lstScrips"_s);
    // The dollar stands in row 0, so its changed figure shows that the quotes have arrived and not
    // just the rows.
    ASSERT_TRUE(eventually([&] { return rows().size() > 4 && rows().at(0)->sNetChg == "-0.5125"_L1; }));

    const bool portrait = GetParam().height() > GetParam().width();
    const QList<DrawnText> drawn = drawnTexts(*list->viewport());
    QStringList shown;
    for (const DrawnText& text : drawn)
        shown << text.text;
    int whole = 0;
    for (int row = 0; row < rows().size(); ++row) {
        // A row cut by the edge of the list may rightly lack some of its figures, so only rows
        // that lie inside entirely are judged.
        if (!list->viewport()->rect().contains(list->areaRect(row)))
            continue;
        ++whole;
        const MWRObject& quote = *rows().at(row);
        QStringList figures{quote.sLTP,      u'(' + quote.sLTQ + u')', quote.sNetChg,  quote.sBuyQty,
                            quote.sBuyPrice, quote.sSellPrice,         quote.sSellQty, quote.sVolume};
        // The wide layout has room for five more figures in each row; in portrait they are not
        // asked for.
        if (!portrait)
            figures << quote.sATP << quote.sOpen << quote.sHigh << quote.sLow << quote.sClose;
        for (const QString& figure : std::as_const(figures))
            EXPECT_TRUE(shown.contains(figure))
                << figure.toStdString() << " of " << quote.oScrip->sScripDesc.toStdString() << " whole at " << size();
    }
    // Keeps the test from passing because the loop skipped nearly everything.
    EXPECT_GE(whole, 3) << size();
    EXPECT_TRUE(standApart(drawn)) << size();
    snapshot(*zuno, u"quotes-four-decimals-%1"_s.arg(QString::fromStdString(size())));
}

INSTANTIATE_TEST_SUITE_P(ScreenLayout, SmallScreen, testing::Values(QSize(800, 600), QSize(768, 1024)),
                         [](const testing::TestParamInfo<QSize>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the sides are joined with an x, as in 768x1024.
                             return u"%1x%2"_s.arg(info.param.width()).arg(info.param.height()).toStdString();
                         });

} // namespace
