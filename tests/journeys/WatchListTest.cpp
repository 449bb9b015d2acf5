/*
 * Drives the market watch of a running terminal by taps, keys and drags against a test broker,
 * then checks what rows, pop-ups and stored lists show. The fixture looks its widgets up afresh at
 * each call, turns a row and an area name into a tap, and moves a price at the broker until the
 * row shows it. Tests log in before they touch the rows, and refusals or delays are queued at the
 * broker before the tap that sends the request. Results that arrive later are awaited with
 * eventually, not read at once.
 */
#include "common/Segments.h"
#include "common/Settings.h"
#include "support/BusRecorder.h"
#include "support/ui/Lookup.h"
#include "support/ui/Screenshots.h"
#include "support/ui/Terminal.h"
#include "ui/components/CallDown.h"
#include "ui/components/PopUp.h"
#include "ui/renderers/MWEditRenderer.h"
#include "ui/renderers/MarketWatchRendererAS.h"
#include "ui/renderers/PrListRenderer.h"
#include "ui/trading/marketwatch/QuoteView.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr auto buySell = MarketWatchRendererAS::buySellArea;
constexpr auto marks = MarketWatchRendererAS::marksArea;

class WatchLists : public Terminal {
protected:
    QuoteView* list() const { return marketWatch()->findChild<QuoteView*>(); }
    CallDown* dropDown() const { return named<CallDown>(marketWatch(), u"ddlProfile"_s); }
    RowList* ownLists() const { return named<RowList>(zuno, u"lstProfile"_s); }
    // Joins the visible texts around the label, so other words of the panel are in it too; callers
    // look for a part of it and do not compare the whole.
    QString panelMessage() const { return visibleTexts(named(zuno, u"lblMessage"_s)->parentWidget()).join(u'\n'); }
    bool panelSays(const QString& text) const
    {
        return eventually([&] { return panelMessage().contains(text); });
    }

    // An area that the row does not offer has a null rectangle, which leaves nothing to tap, so
    // the row must first be in the state that shows the area.
    static void tapArea(RowList* rows, int row, const QString& area)
    {
        tap(rows->viewport(), rows->areaRect(row, area).center());
    }

    QStringList symbols() const
    {
        QStringList symbols;
        for (const MWRObjectPtr& row : rows())
            symbols.append(row->oScrip->getSymbol());
        return symbols;
    }

    /// In the open lookup.
    void searchAndAdd(const QString& symbol)
    {
        // The assertion ends this helper and not the calling test: a failed lookup skips the tap
        // on the result, and the test goes on.
        ASSERT_TRUE(lookUp(zuno, symbol));
        tapLookupResult(zuno);
    }

    void closeTopPopUp() const { tap(named(zuno, u"btnClose"_s)); }

    // The wire price is in hundredths of the shown one: 10200 comes out as "102.00". A price that
    // the row already shows passes at once, so it says nothing about the arrival of a new quote.
    void trade(const QString& symbol, qint64 wirePrice, int row, const QString& shown)
    {
        broker.market.setPrice(broker.market.instrument(symbol), wirePrice);
        EXPECT_TRUE(eventually([&] { return rows().at(row)->sLTP == shown; }));
    }

    QImage picture(int row) const { return list()->viewport()->grab(list()->areaRect(row)).toImage(); }

    /// Whether some pixel of the row is close to a colour.
    bool hasColor(int row, const QColor& color) const
    {
        const QImage image = picture(row);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Blue is added as it is and not compared, so the colour asked for must have none,
                // as both callers' have. For the green 0x00BD00, a pixel of 10, 180, 5 gives 10 +
                // 9 + 5 = 24 and counts as close.
                if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) + pixel.blue() < 30)
                    return true;
            }
        }
        return false;
    }
};

TEST_F(WatchLists, RowsTickGreenAndRedAndATallWindowShowsFewerValues)
{
    logIn();
    const QColor green(0x00BD00);
    const QColor red(0xFF0000);
    trade(u"ALPHA"_s, 10200, 0, u"102.00"_s);
    EXPECT_TRUE(hasColor(0, green) && !hasColor(0, red));
    trade(u"ALPHA"_s, 10100, 0, u"101.00"_s);
    EXPECT_TRUE(hasColor(0, red) && !hasColor(0, green));
    // The same price again must clear the colour. The row's text does not change here, so trade()
    // would not wait for anything; the wait is on the pixels instead.
    broker.market.setPrice(broker.market.instrument(u"ALPHA"_s), 10100);
    EXPECT_TRUE(eventually([&] { return !hasColor(0, red) && !hasColor(0, green); }));

    // Counts the values that are drawn: a digit is added to each text in turn, and the value
    // counts if the row's picture changes. The picture is taken anew before each digit, so digits
    // added earlier, even by a previous call, do not count again.
    const auto shownValues = [&] {
        MWRObject& row = *rows().first();
        return std::ranges::count_if(std::array{&row.sBuyQty, &row.sBuyPrice, &row.sSellPrice, &row.sSellQty, &row.sATP,
                                                &row.sOpen, &row.sHigh, &row.sLow, &row.sClose},
                                     [&](QString* text) {
                                         const QImage before = picture(0);
                                         text->append(u'7');
                                         return picture(0) != before;
                                     });
    };
    EXPECT_EQ(shownValues(), 9);
    turnToPortrait();
    EXPECT_EQ(shownValues(), 4);

    pick(dropDown(), u"CONTRACTS"_s);
    EXPECT_TRUE(eventually([&] { return rows().first()->sLTP == "102.10"_L1; }));
}

TEST_F(WatchLists, AFloodOfQuotesIsPaintedOncePerIntervalAndTheLastOneIsNotLost)
{
    struct PaintCounter : QObject {
        bool eventFilter(QObject* /*watched*/, QEvent* event) override
        {
            // Returning false lets the event go on to its widget, so counting does not keep
            // anything from being drawn.
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
        int paints = 0;
    } counter;
    logIn();
    // Paints still due from the login must be over before the filter goes on, or they would be
    // counted as the flood's.
    finishAnimations();
    list()->viewport()->installEventFilter(&counter);

    // The quotes go straight into the list's handler, bypassing the broker. A hundred of them may
    // cost one paint during the loop and one more when the interval has run out, hence 1 and then
    // 2 below.
    for (int price = 10001; price <= 10100; ++price) {
        marketWatch()->watchList().processMarketWatchResponse(u"64=209|1=1|7=1001|8=%1"_s.arg(price));
        settle();
    }
    EXPECT_EQ(counter.paints, 1);
    finishAnimations();
    EXPECT_EQ(counter.paints, 2);

    // Nor does anything else that shows a stream paint for each message.
    const auto flood = [&] {
        // Each step raises both prices by 5, so no quote repeats the one before, and waits for at
        // least three stream messages so that the step's quotes have arrived before the next
        // begins.
        for (int step = 0; step < 20; ++step) {
            const BusRecorder streams{209, 128, 222};
            for (const auto* instrument : {&broker.market.instrument("ALPHA"), &broker.market.instrument("NIFTY")})
                broker.market.setPrice(*instrument, instrument->quote.last + 5);
            ASSERT_TRUE(eventually([&] { return streams.messages.size() >= 3; }));
            settle();
        }
    };
    // This first round uses up the paints that come at once, as happened with the hundred quotes
    // above; without it the count of zero after the second round would not hold.
    flood();
    counter.paints = 0;
    // The list's viewport already has this filter, but its paints are not counted twice: Qt keeps
    // a filter object once for each watched object.
    for (QWidget* widget : zuno->findChildren<QWidget*>())
        widget->installEventFilter(&counter);
    flood();
    EXPECT_EQ(counter.paints, 0);
}

TEST_F(WatchLists, TheBuySellCalloutAsksForAnOrderAtThePricesItOpenedWith)
{
    logIn();
    QStringList orders;
    QObject listener;
    // Notes an order as side, symbol and price in one string, the form that the comparison below
    // expects, and consumes the event.
    EventTarget::of(zuno).addEventListener(CustomEvent::NEW_ORDER, &listener, [&](CustomEvent& event) {
        orders << payload<QString>(event.oSource) + u' ' + payload<ScripPtr>(event.oData)->getSymbol() + u' '
                      + payload<QString>(event.oAdditionalData);
        event.consume();
    });

    // The price moves to 110.00 while the callout is open, yet Buy must ask for 101.55, the price
    // it opened with.
    tapArea(list(), 0, buySell);
    trade(u"ALPHA"_s, 11000, 0, u"110.00"_s);
    tapButton(zuno, u"Buy"_s);
    // The second tap must replace the callout of row 3, not add another, so one pop-up is left and
    // Sell speaks of BRAVO.
    tapArea(list(), 3, buySell);
    tapArea(list(), 1, buySell);
    EXPECT_EQ(zuno->popUpLayer().popUps().size(), 1);
    tapButton(zuno, u"Sell"_s);
    EXPECT_EQ(orders, (QStringList{u"BUY ALPHA 101.55"_s, u"SELL BRAVO 842.30"_s}));

    // A tap on the same row opens the callout, closes it and opens it again. It is left open at
    // the end so that the turn to portrait has something to close.
    for (const bool open : {true, false, true}) {
        tapArea(list(), 1, buySell);
        EXPECT_EQ(topPopUp(zuno) != nullptr, open);
    }
    turnToPortrait();
    EXPECT_FALSE(topPopUp(zuno));

    // Gives the row an instrument of another segment, for which Sell is refused with a message and
    // no event. Buy is then tapped without opening the callout again, so the refusal must leave it
    // open.
    rows().first()->oScrip = Scrip::createScrip(u"1=%1$7=5"_s.arg(C_V_OFS_IPO_BONDS), u"$"_s);
    tapArea(list(), 0, buySell);
    tapButton(zuno, u"Sell"_s);
    EXPECT_TRUE(acknowledge(u"Sell order is not allowed for this segment"_s));
    EXPECT_EQ(orders.size(), 2);
    tapButton(zuno, u"Buy"_s);
    EXPECT_EQ(orders.size(), 3);
}

TEST_F(WatchLists, OpeningARowsNewsOrAlertsAcknowledgesItsMark)
{
    logIn();
    C_V_ALERTS_ALLOWED = true;
    QStringList asked;
    QObject listener;
    // Takes away the receivers that the list already has for these two signals, so that a choice
    // reaches just the note below and opens nothing over the rows.
    list()->disconnect(SIGNAL(newsRequested(ScripPtr)));
    list()->disconnect(SIGNAL(alertsRequested(ScripPtr)));
    const auto note = [&](const ScripPtr& scrip) { asked << scrip->getSymbol(); };
    QObject::connect(list(), &QuoteView::newsRequested, &listener, note);
    QObject::connect(list(), &QuoteView::alertsRequested, &listener, note);
    const auto choose = [&](int row, const QString& choice) {
        tapArea(list(), row, marks);
        tapButton(topPopUp(zuno), choice);
    };

    // GREEN and BLUE turn RED once the news is opened; WHITE stays. The lower-case "green" stays
    // too, because the comparison minds the case.
    const std::pair<QString, QString> readings[]{
        {u"GREEN"_s, u"RED"_s}, {u"BLUE"_s, u"RED"_s}, {u"WHITE"_s, u"WHITE"_s}, {u"green"_s, u"green"_s}};
    for (const auto& [before, after] : readings) {
        rows().at(0)->sNewsCondition = before;
        choose(0, u"News"_s);
        EXPECT_EQ(rows().at(0)->sNewsCondition, after);
    }
    // Opening the alerts clears a mark that has been triggered, while one that is merely set must
    // survive, since that alert is still waiting.
    rows().at(1)->sAlertCondition = C_S_ALERT_TRIGGERED;
    rows().at(2)->sAlertCondition = C_S_ALERT_SET;
    choose(1, u"Alerts"_s);
    choose(2, u"Alerts"_s);
    EXPECT_EQ(rows().at(1)->sAlertCondition, C_S_ALERT_NULL);
    EXPECT_EQ(rows().at(2)->sAlertCondition, C_S_ALERT_SET);

    // Without the permission the callout's whole text is "News", so the entry for alerts is absent
    // and not just disabled.
    C_V_ALERTS_ALLOWED = false;
    tapArea(list(), 0, marks);
    EXPECT_EQ(popUpText(zuno), u"News"_s);
    pressKey(zuno, Qt::Key_Escape);
    // Four readings of row 0 come first, then the alerts of rows 1 and 2; the callout left with
    // Escape adds nothing.
    EXPECT_EQ(asked.join(u' '), u"ALPHA ALPHA ALPHA ALPHA BRAVO CEDAR"_s);
}

TEST_F(WatchLists, AListIsCreatedOrderedMadeTheDefaultAndDeleted)
{
    logIn();
    tapButton(zuno, u"Manage profiles"_s);
    // The existing list is SHARES, so the check for a duplicate must ignore case; the name "mine"
    // is likewise shown as MINE below.
    fill(u"txtProfileName"_s, u"shares"_s);
    tapButton(zuno, u"Add"_s);
    EXPECT_TRUE(panelSays(u"Profile already exists."_s));
    fill(u"txtProfileName"_s, u"mine"_s);
    EXPECT_FALSE(panelMessage().contains("exists"_L1));
    // Return in the name field does the work of Add. The new list opens in its edit, and the
    // drop-down is disabled so that the user cannot leave it for another list.
    pressKey(zuno, Qt::Key_Return);
    EXPECT_EQ(dropDown()->text(), u"MINE"_s);
    EXPECT_FALSE(dropDown()->isEnabled());

    tapButton(zuno, u"Add scrips"_s);
    for (const QString& symbol : {u"DUNE"_s, u"EMBER"_s, u"FJORD"_s})
        searchAndAdd(symbol);
    closeTopPopUp();
    tapButton(zuno, u"Reorder scrips"_s);
    // Dropping row 0 on row 2 moves DUNE to the end: DUNE EMBER FJORD becomes EMBER FJORD DUNE,
    // which is why DUNE ticks in row 2 afterwards.
    drag(list()->viewport(), list()->areaRect(0, RowList::dragHandle).center(), list()->areaRect(2).center());
    tapButton(zuno, u"Save changes"_s);
    tapButton(zuno, u"Yes"_s);
    ASSERT_TRUE(acknowledge(u"Profile saved successfully."_s));
    EXPECT_FALSE(topPopUp(zuno));
    trade(u"DUNE"_s, 31800, 2, u"318.00"_s);

    tapButton(zuno, u"Manage profiles"_s);
    tapArea(ownLists(), 2, PrListRenderer::defaultArea);
    tapArea(ownLists(), 2, PrListRenderer::confirmArea);
    EXPECT_TRUE(panelSays(u"Profile saved successfully."_s));
    // Logging out and in again makes the terminal load the lists anew, so the default and the
    // order below come from what the broker has stored.
    zuno->sendLogoutRequest();
    ASSERT_TRUE(received(108));
    logIn();
    EXPECT_EQ(dropDown()->text(), u"MINE"_s);
    EXPECT_EQ(symbols().join(u' '), u"EMBER FJORD DUNE"_s);

    tapButton(zuno, u"Manage profiles"_s);
    // MINE is both shown and the default at this point, so its deletion must bring the screen back
    // to SHARES.
    tapArea(ownLists(), 2, PrListRenderer::deleteArea);
    tapArea(ownLists(), 2, PrListRenderer::confirmArea);
    EXPECT_TRUE(panelSays(u"Profile deleted successfully."_s));
    EXPECT_EQ(rowTexts(ownLists()).join(u' '), u"SHARES CONTRACTS"_s);
    closeTopPopUp();
    EXPECT_EQ(dropDown()->text(), u"SHARES"_s);
}

TEST_F(WatchLists, TheBrokersListIsSavedUnderANewName)
{
    logIn();
    pick(dropDown(), u"DEFAULT"_s);
    const QStringList brokers = symbols();
    tapButton(zuno, u"Edit profile"_s);
    tapButton(zuno, u"Save changes"_s);
    // The space makes the name invalid, whereas the ampersand and the hyphen of the next name are
    // accepted.
    typeText(zuno, u"r d"_s);
    tapButton(zuno, u"Ok"_s);
    ASSERT_TRUE(acknowledge(u"Profile name contains invalid characters."_s));
    fill(u"txtProfileName"_s, u"r&d-1"_s);
    tapButton(zuno, u"Ok"_s);
    ASSERT_TRUE(acknowledge(u"Profile saved successfully."_s));

    EXPECT_EQ(dropDown()->text(), u"R&D-1"_s);
    // SHARES, CONTRACTS and the broker's DEFAULT make three entries; the saved copy is the fourth,
    // as DEFAULT itself is not overwritten.
    EXPECT_EQ(dropDown()->dataProvider().size(), 4);
    EXPECT_EQ(symbols(), brokers);
}

TEST_F(WatchLists, ARefusedOrStalledSaveLeavesTheEditToBeCancelled)
{
    logIn();
    tapButton(zuno, u"Edit profile"_s);
    tapArea(list(), 0, MWEditRenderer::deleteArea);
    // After the refused save the edit must still be there: ALPHA stays deleted in it, so BRAVO is
    // first.
    broker.next(-15).status(500);
    tapButton(zuno, u"Save changes"_s);
    tapButton(zuno, u"Yes"_s);
    ASSERT_TRUE(acknowledge(u"Failed to save Profile."_s));
    EXPECT_FALSE(topPopUp(zuno));
    EXPECT_EQ(symbols().first(), u"BRAVO"_s);

    broker.next(-15).withhold();
    tapButton(zuno, u"Save changes"_s);
    tapButton(zuno, u"Yes"_s);
    EXPECT_TRUE(shows(u"Please Wait"_s));
    // Ends the wait by hand, since no answer comes. The missing buy and sell area in row 0 shows
    // that the list is still being edited.
    zuno->closeIndicator();
    EXPECT_TRUE(list()->areaRect(0, buySell).isNull());
    tapButton(zuno, u"Cancel changes"_s);
    tapButton(zuno, u"Yes"_s);
    // ALPHA is back in row 0 after the cancel, and its quotes run again.
    trade(u"ALPHA"_s, 10300, 0, u"103.00"_s);
    EXPECT_TRUE(list()->isEnabled());
}

TEST_F(WatchLists, TheDeleteAndReorderIconsTakeTurns)
{
    logIn();
    const auto offers = [this](const QString& area) { return !list()->areaRect(0, area).isNull(); };
    tapButton(zuno, u"Edit profile"_s);
    EXPECT_TRUE(offers(MWEditRenderer::deleteArea));
    tapButton(zuno, u"Reorder scrips"_s);
    EXPECT_TRUE(offers(RowList::dragHandle) && !offers(MWEditRenderer::deleteArea));
    tapButton(zuno, u"Delete scrips"_s);
    ASSERT_TRUE(offers(MWEditRenderer::deleteArea) && !offers(RowList::dragHandle));
    // A deletion after the round trip shows that the icon works again and is not merely drawn.
    tapArea(list(), 0, MWEditRenderer::deleteArea);
    EXPECT_EQ(symbols().first(), u"BRAVO"_s);
}

TEST_F(WatchLists, AnInstrumentPickedInTheLookupJoinsTheListUntilItIsFull)
{
    logIn();
    // The list starts with 12 instruments, so a limit of 13 leaves room for exactly one more.
    VAL_MAX_NO_OF_SCRIPS_PER_PROFILES = 13;
    tapButton(zuno, u"Look up a scrip"_s);
    searchAndAdd(u"ALPINE"_s);
    ASSERT_TRUE(acknowledge(u"Scrip added successfully."_s));
    EXPECT_FALSE(topPopUp(zuno));
    EXPECT_TRUE(rows().last()->oScrip->sScripDesc.startsWith("ALPINE"_L1));

    tapButton(zuno, u"Manage profiles"_s);
    typeText(zuno, u"ONE"_s);
    tapButton(zuno, u"Add"_s);
    // With a limit of 1, DUNE fits and the lookup stays open; EMBER goes over the limit, which
    // brings the message and closes the lookup.
    VAL_MAX_NO_OF_SCRIPS_PER_PROFILES = 1;
    tapButton(zuno, u"Add scrips"_s);
    searchAndAdd(u"DUNE"_s);
    searchAndAdd(u"EMBER"_s);
    ASSERT_TRUE(acknowledge(u"Max. no of scrips per profile reached : 1"_s));
    EXPECT_FALSE(topPopUp(zuno));
}

TEST_F(WatchLists, ThePanelChangesNothingThatTheServerRefuses)
{
    logIn();
    tapButton(zuno, u"Manage profiles"_s);
    tapArea(ownLists(), 0, PrListRenderer::defaultArea);
    EXPECT_TRUE(ownLists()->areaRect(0, PrListRenderer::confirmArea).isNull());
    // The second tap of a double tap must not run into the confirmation that the first one brings
    // up. The count of -14, the request that deletes, is checked for this further down.
    doubleTap(ownLists()->viewport(), ownLists()->areaRect(0, PrListRenderer::deleteArea).center());

    broker.next(-15).answer(u"1"_s);
    tapArea(ownLists(), 1, PrListRenderer::defaultArea);
    tapArea(ownLists(), 1, PrListRenderer::confirmArea);
    EXPECT_TRUE(panelSays(u"Failed to save Profile."_s));
    // The session's own copy must not change ahead of the server's consent either.
    EXPECT_FALSE(session().user->alProfileList.all().at(1).bDefault);
    EXPECT_EQ(broker.count(-14), 0);

    broker.next(-14).status(404);
    tapArea(ownLists(), 1, PrListRenderer::deleteArea);
    tapArea(ownLists(), 1, PrListRenderer::confirmArea);
    EXPECT_TRUE(panelSays(u"Failed to delete Profile."_s));
    EXPECT_EQ(rowTexts(ownLists()).size(), 2);

    // What the server accepts counts even when the panel has been closed by then.
    broker.next(-14).withhold();
    tapArea(ownLists(), 1, PrListRenderer::deleteArea);
    tapArea(ownLists(), 1, PrListRenderer::confirmArea);
    closeTopPopUp();
    // Waits for the second deletion, the first being the refused one, so that the answer is
    // released after the panel has closed.
    ASSERT_TRUE(received(-14, 2));
    broker.release();
    EXPECT_TRUE(eventually([&] { return dropDown()->dataProvider().size() == 2; }));
}

TEST_F(WatchLists, AUserWithNoListIsOfferedToCreateOne)
{
    broker.accounts[u"TRADER"_s].watchLists.clear();
    logIn();
    finishAnimations();
    snapshot(*zuno, u"watch-none"_s);
    tapButton(zuno, u"Create Profile"_s);
    typeText(zuno, u"FIRST"_s);
    tapButton(zuno, u"Add"_s);
    EXPECT_TRUE(list()->isVisible());
    // Cancelling the edit of the first list leaves the user with none, so the list is hidden
    // again.
    tapButton(zuno, u"Cancel changes"_s);
    tapButton(zuno, u"Yes"_s);
    EXPECT_FALSE(list()->isVisible() || topPopUp(zuno));
}

TEST_F(WatchLists, EveryControlCanBeReachedInEveryThemeAndShape)
{
    for (const QLatin1StringView edition : themedEditions) {
        environment().edition = edition;
        restart();
        // All rounds log in to the same broker, so the session token of the round before is
        // cleared first.
        broker.accounts[u"TRADER"_s].sessionToken.clear();
        logIn();
        const auto shoot = [&](const char* state) {
            finishAnimations();
            snapshot(*zuno, "watch-%1-%2"_L1.arg(edition, QLatin1StringView(state)));
        };
        broker.market.step();
        trade(u"ALPHA"_s, 9000, 0, u"90.00"_s);
        rows().at(1)->sNewsCondition = C_S_NEWS_COLOR_GREEN;
        rows().at(2)->sAlertCondition = C_S_ALERT_TRIGGERED;
        tapArea(list(), 1, buySell);
        shoot("wide");
        turnToPortrait();
        pick(dropDown(), u"CONTRACTS"_s);
        // Waits for the last row's full quote, so that the picture does not show a half-filled
        // list.
        EXPECT_TRUE(eventually([&] { return !rows().last()->sLifeTimeHigh.isEmpty(); }));
        tapArea(list(), 2, marks);
        shoot("tall");
        turnToLandscape();
        tapButton(zuno, u"Manage profiles"_s);
        // Brings up the confirmation for the picture; the panel is then closed without confirming,
        // so the list stays.
        tapArea(ownLists(), 1, PrListRenderer::deleteArea);
        shoot("manage");
        closeTopPopUp();
        tapButton(zuno, u"Edit profile"_s);
        shoot("edit");
    }
}

} // namespace
