/*
 * Drives the symbol lookup popup and the panels that are filled through it. `LookingUp` opens the
 * popup directly and listens for its picks, so a test can compare what was tapped with what was
 * handed over. `InstrumentReports` works on a hosted panel instead, and reads its rows as joined
 * text. Broker answers are scripted before the search that is to use them; by withholding and
 * releasing them, the tests make replies arrive late or out of order.
 */
#include "common/ScreenValues.h"
#include "common/Segments.h"
#include "common/Settings.h"
#include "support/ui/Lookup.h"
#include "support/ui/Screenshots.h"
#include "support/ui/Terminal.h"
#include "ui/components/CallDown.h"
#include "ui/components/RowList.h"
#include "ui/renderers/SymbolLookupResultRenderer.h"
#include "ui/trading/lookup/SymbolLookupPopup.h"
#include "ui/trading/marketwatch/HostedPanel.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

class LookingUp : public Terminal {
protected:
    void openLookup(int mode = ScripLookup_Mode_Single_Select, int side = 0, bool withBuySell = false)
    {
        finishAnimations();
        lookup = zuno->displaySymbolLookupPopup(ScripLookup_Activity_OrderEntryChangeScrip, mode, side, withBuySell);
        // The listener is attached after the popup is made and before anything is tapped, so no
        // pick is missed. It copies the pick and the side out of the event, which it then
        // consumes.
        EventTarget::of(lookup).addEventListener(CustomEvent::SCRIP_ADD, lookup.data(), [this](CustomEvent& event) {
            picks << payload<ScripPick>(event.oData);
            pickedSide = payload<int>(event.oSource);
            event.consume();
        });
        settle();
    }

    void search(const QString& symbol) const
    {
        // Nothing here reports how the search went. The caller has to check for the request, the
        // message or the idle web, which makes this the way to start searches that are meant to
        // fail or hang.
        typeInto(named(lookup, "txtSymbol"), symbol);
        pressKey(zuno, Qt::Key_Return);
    }

    QStringList choices(const QString& dropDown) const
    {
        QStringList labels;
        for (const PickItem& item : named<CallDown>(lookup, dropDown)->dataProvider())
            labels << item.label;
        return labels;
    }

    QStringList enabledTerms() const
    {
        QStringList names{"txtExpiryDate", "ddlOptionType", "txtStrikePrice"};
        // Starts from all three fields and strikes out the disabled ones, so the order is fixed.
        // For FUTCOM only `txtExpiryDate` is left, and for EQUITIES the list is empty.
        names.removeIf([this](const QString& name) { return !named(lookup, name)->isEnabled(); });
        return names;
    }

    /// The paging controls on show.
    QStringList pager() const
    {
        QStringList shown = visibleTexts(lookup).filter("Page ");
        for (const auto* button : lookup->findChildren<IconButton*>()) {
            // The close button is an `IconButton` too and has to be left out by name. What remains
            // on the first of two pages is "Page 1 of 2" and "Next".
            if (button->isVisible() && button->objectName() != "btnClose")
                shown << button->toolTip();
        }
        return shown;
    }

    bool isBusy() const { return named(lookup, "busyMark")->isVisible(); }
    bool isAdded(int row) const
    {
        return lookupResults(zuno)->model()->index(row, 0).data(SymbolLookupResultRenderer::AddedRole).toBool();
    }

    // Turns null when the popup is destroyed, which is how a test sees that a pick has closed it.
    QPointer<SymbolLookupPopup> lookup;
    QList<ScripPick> picks;
    // Starts at a value that no test passes as a side, so a missing pick cannot be mistaken for
    // side 0.
    int pickedSide = -1;
};

TEST_F(LookingUp, TheFormFollowsTheUsersExchangesAndTheInstrument)
{
    logIn();
    openLookup();
    snapshot(*zuno, "lookup-form");
    EXPECT_EQ(choices("ddlExch").join(u' '), "NSE BSE MCX NCDEX NSECDS NSE-OTS");
    EXPECT_EQ(enabledTerms(), QStringList());

    // The field drops `|` and `^` and keeps the other signs, so nine typed characters become
    // seven. Choosing an instrument afterwards takes the typed name away again.
    typeInto(named(lookup, "txtName"), "a|b^c]_{}");
    EXPECT_TRUE(visibleTexts(lookup).contains("abc]_{}"));
    pick(named(lookup, "ddlInstrument"), "OPTIDX");
    EXPECT_FALSE(visibleTexts(lookup).contains("abc]_{}"));
    EXPECT_EQ(enabledTerms().size(), 3);
    EXPECT_EQ(choices("ddlOptionType").join(u' '), "CE PE");

    ASSERT_TRUE(lookUp(zuno, "GOLD", "MCX", "FUTCOM"));
    EXPECT_EQ(enabledTerms(), QStringList{"txtExpiryDate"});

    tapButton(lookup, "Clear");
    EXPECT_EQ(named<CallDown>(lookup, "ddlInstrument")->text(), "EQUITIES");
    EXPECT_EQ(enabledTerms(), QStringList());
    EXPECT_FALSE(visibleTexts(lookup).contains("GOLD"));
    EXPECT_FALSE(lookupResults(zuno)->isVisible());
}

TEST_F(LookingUp, AUserWithoutExchangesCanOnlyClose)
{
    logIn();
    // The list has to be emptied after the login that fills it and before the popup opens, as the
    // form is built from it.
    session().user->iExchangeAllowed.clear();
    openLookup();
    EXPECT_TRUE(acknowledge("Failed to load screen"));
    tapButton(lookup, "Clear");
    search("ALPHA");
    EXPECT_FALSE(isBusy());
    tapButton(lookup, "Close");
    EXPECT_FALSE(topPopUp(zuno));
}

TEST_F(LookingUp, PagesThroughTheLastSearchAndHandsOverOnePick)
{
    logIn();
    openLookup(ScripLookup_Mode_Single_Select, 2, true);
    ASSERT_TRUE(lookUp(zuno, "alpha", "NSE", "OPTSTK"));
    EXPECT_EQ(pager(), (QStringList{"Page 1 of 2", "Next"}));
    const QStringList firstPage = rowTexts(lookupResults(zuno));
    snapshot(*zuno, "lookup-wide");

    // Changing the form after a search must not change what is paged through. Next and Previous
    // still follow the NSE search, and coming back gives the same rows as before.
    pick(named(lookup, "ddlExch"), "BSE");
    tapButton(lookup, "Next");
    ASSERT_TRUE(showsLookupResults(zuno));
    EXPECT_EQ(pager(), (QStringList{"Page 2 of 2", "Previous"}));
    tapButton(lookup, "Previous");
    ASSERT_TRUE(showsLookupResults(zuno));
    EXPECT_EQ(rowTexts(lookupResults(zuno)), firstPage);

    tapLookupResult(zuno, 1);
    EXPECT_FALSE(lookup);
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks[0].Activity, ScripLookup_Activity_OrderEntryChangeScrip);
    EXPECT_EQ(picks[0].Scrip->sScripDesc, firstPage[1]);
    EXPECT_EQ(picks[0].Scrip->getMarketSegmentId(), standin::NseDerivatives);
    EXPECT_EQ(picks[0].Scrip->getTokenNo(), 44002);
    EXPECT_EQ(pickedSide, 2);
}

TEST_F(LookingUp, SeveralPicksLeaveTheirMarksUntilTheNextPage)
{
    logIn();
    turnToPortrait();
    openLookup(ScripLookup_Mode_Multi_Select);
    ASSERT_TRUE(lookUp(zuno, "ALPHA", "NSE", "OPTSTK"));
    // Row 3 is tapped twice: the repeat is handed over as a fourth pick, while only three rows
    // carry a mark.
    for (const int row : {0, 2, 3, 3})
        tapLookupResult(zuno, row);
    EXPECT_EQ(picks.size(), 4);
    EXPECT_TRUE(isAdded(0) && !isAdded(1) && isAdded(2) && isAdded(3));
    snapshot(*zuno, "lookup-tall");

    tapButton(lookup, "Next");
    ASSERT_TRUE(showsLookupResults(zuno));
    EXPECT_FALSE(isAdded(0));
}

TEST_F(LookingUp, SellOnARowAsksForAnOrderAndPicksNothing)
{
    logIn();
    openLookup(ScripLookup_Mode_Single_Select, 0, true);
    // Receives a copy of the event, because the listener is given only a reference to it. SELL
    // raises this event in place of `SCRIP_ADD`, so `picks` stays empty.
    CustomEvent order;
    EventTarget::of(lookup).addEventListener(CustomEvent::NEW_ORDER, lookup.data(),
                                             [&order](CustomEvent& event) { order = event; });
    ASSERT_TRUE(lookUp(zuno, "BRAVO"));
    EXPECT_EQ(pager(), QStringList{"Page 1 of 1"});
    tapLookupResult(zuno, 0, "SELL");

    ASSERT_TRUE(payload<ScripPtr>(order.oData));
    EXPECT_EQ(payload<ScripPtr>(order.oData)->getTokenNo(), 1002);
    EXPECT_EQ(payload<QString>(order.oSource), "SELL");
    EXPECT_TRUE(picks.isEmpty());
}

TEST_F(LookingUp, EveryFailureHasItsMessageAndLeavesThePanelUsable)
{
    logIn(Mode::Lite);
    openLookup();
    search("A");
    EXPECT_TRUE(acknowledge("Please enter atleast 2 characters in Symbol."));
    typeInto(named(lookup, "txtCode"), "9999999999");
    search("AL");
    EXPECT_TRUE(acknowledge("No Scrip found."));
    pick(named(lookup, "ddlInstrument"), "FUTSTK");
    typeInto(named(lookup, "txtExpiryDate"), "31APR2030");
    search("AL");
    EXPECT_TRUE(acknowledge("Invalid Date.Please enter date in DDMMMYYYY format, e.g, 12JAN2014."));
    // The three searches above were refused inside the terminal, even the one whose message reads
    // like a search without matches.
    EXPECT_EQ(broker.count(125), 0);
    // Removes the code and the date, which would otherwise get the next searches refused before
    // they reach the broker.
    tapButton(lookup, "Clear");

    const QString failed = "Failed to process response.";
    // The six prepared answers are used up in order, one per search. The loop runs seven times, so
    // its last search gets the broker's ordinary answer, which holds no match for ZZ.
    broker.next(125).answer("1");
    broker.next(125).answer("39=0|40=1|36=99");
    broker.next(125).answer("-101");
    broker.next(125).status(404);
    broker.next(125).status(500);
    broker.next(125).drop();
    for (const QString& message :
         QStringList{failed, failed, "Failed to process request at server. Please try after sometime.",
                     MsgServerNotFound, failed, failed, "No Scrip found."}) {
        search("ZZ");
        ASSERT_TRUE(acknowledge(message));
        EXPECT_FALSE(isBusy());
    }

    // A broker that cannot be reached gives the same message as a dropped connection, and the
    // popup has to find rows again once the broker is back.
    broker.stop();
    search("AL");
    EXPECT_TRUE(acknowledge(failed));
    ASSERT_TRUE(broker.start());
    EXPECT_TRUE(lookUp(zuno, "AL"));
}

TEST_F(LookingUp, OnlyTheLatestSearchIsShownButAnyReplyCanExpireTheSession)
{
    logIn(Mode::Lite);
    openLookup();
    // The reply for ALPHA is held back while BRAVO is answered. Released afterwards, it is out of
    // date and must not replace BRAVO's rows.
    broker.next(125).withhold();
    search("ALPHA");
    ASSERT_TRUE(received(125));
    EXPECT_TRUE(isBusy());
    ASSERT_TRUE(lookUp(zuno, "BRAVO", "BSE"));
    const QStringList latest = rowTexts(lookupResults(zuno));
    broker.release();
    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(rowTexts(lookupResults(zuno)), latest);

    broker.every(125).withhold();
    search("CEDAR");
    // The third request, after ALPHA and BRAVO. Clearing the form gives this search up, so its
    // late reply may bring back neither the busy mark nor the rows.
    ASSERT_TRUE(received(125, 3));
    EXPECT_FALSE(lookupResults(zuno)->isEnabled());
    tapButton(lookup, "Clear");
    broker.release();
    ASSERT_TRUE(webIsIdle());
    EXPECT_FALSE(isBusy() || lookupResults(zuno)->isVisible());

    search("CEDAR");
    ASSERT_TRUE(received(125, 4));
    tapButton(lookup, "Close");
    // The popup that sent this request is already closed, but a reply of -100 concerns the whole
    // session and must still be heeded.
    broker.last(125).answer("-100");
    EXPECT_TRUE(shows(MsgSessionExpired));
}

TEST_F(LookingUp, ADgcxOptionIsSoughtWithNeitherAnOptionTypeNorAStrikeThatIsNoNumber)
{
    logIn(Mode::Lite);
    // Added before the popup opens, so that its exchange list offers DGCX.
    session().user->iExchangeAllowed << C_V_MAPPED_DGCX_DERIVATIVES;
    openLookup();
    pick(named(lookup, "ddlExch"), "DGCX");
    pick(named(lookup, "ddlInstrument"), "OPTCUR");
    pick(named(lookup, "ddlOptionType"), "CA");
    EXPECT_EQ(enabledTerms().size(), 3);
    typeInto(named(lookup, "txtExpiryDate"), "31apr2030");
    typeInto(named(lookup, "txtStrikePrice"), "abc");
    search("GOLD");

    ASSERT_TRUE(received(125));
    const QString sent = broker.last(125).text;
    // The bars on both sides make the match cover a whole field: `|35=|` is found only if that
    // field is empty, not if it merely begins a longer value. The date goes out in capitals, one
    // field goes out empty and the other is left out altogether.
    EXPECT_TRUE(sent.contains("|33=31APR2030|")) << sent.toStdString();
    EXPECT_TRUE(sent.contains("|35=|")) << sent.toStdString();
    EXPECT_FALSE(sent.contains("|34=")) << sent.toStdString();
}

class InstrumentReports : public Terminal {
protected:
    void show(Holder holder)
    {
        panel = reveal(holder);
        finishAnimations();
    }

    void askAbout(const QString& symbol, const QString& exchange = "NSE", const QString& instrument = "EQUITIES")
    {
        tapButton(panel, "Lookup");
        ASSERT_TRUE(lookUp(zuno, symbol, exchange, instrument));
        tapLookupResult(zuno);
    }

    /// The panel's rows, their cells joined by ": ", or else its no-data text.
    QStringList lines() const
    {
        // Cells are joined across the columns, so a market status row of three cells reads "NSE
        // EQUITY: Normal: Open". A row whose second cell is empty ends in ": ".
        const auto* list = panel->findChild<RowList*>();
        QStringList lines;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < list->model()->columnCount(); ++column)
                cells << list->model()->index(row, column).data().toString();
            lines << cells.join(": ");
        }
        return lines.isEmpty() ? QStringList{list->noDataText()} : lines;
    }

    bool says(const QString& line) const
    {
        // The busy check keeps a line left over from an earlier answer from passing while a new
        // request is still under way.
        return eventually([&] { return !panel->isBusy() && lines().contains(line); });
    }

    // Null until `show` has run, so `show` must come before `askAbout`, `lines` and `says`.
    HostedPanel* panel = nullptr;
};

TEST_F(InstrumentReports, TheMarketStatusFollowsAPushEvenOutOfSight)
{
    using standin::MarketState;
    logIn();
    show(Holder::MarketStatus);
    EXPECT_EQ(lines().size(), 8);
    EXPECT_EQ(lines().first(), "NSE EQUITY: Normal: Open");

    revealWatchList();
    broker.status.set(standin::NseCash, {{MarketState::Normal, MarketState::Closed}});
    broker.status.set(standin::BseCash, {{MarketState::Normal, MarketState::PreOpen}});
    // Waits for the second of the two changes while the panel is out of sight. The first was sent
    // before it, and is then read without another wait.
    EXPECT_TRUE(says("BSE EQUITY: Normal: Pre-Open"));
    show(Holder::MarketStatus);
    EXPECT_EQ(lines().first(), "NSE EQUITY: Normal: Close");
    snapshot(*zuno, "market-status");
}

TEST_F(InstrumentReports, InLiteModeTheMarketStatusFollowsARefresh)
{
    logIn(Mode::Lite);
    show(Holder::MarketStatus);
    broker.status.set(standin::Mcx, {{standin::MarketState::Normal, standin::MarketState::Closed}});
    // The broker's state has already changed, but nothing is pushed in Lite mode, so the old value
    // stays until the refresh below.
    EXPECT_TRUE(says("MCX FUTCOM: Normal: Open"));

    QWidget* watchList = revealWatchList();
    tapButton(watchList, "Refresh");
    EXPECT_TRUE(says("MCX FUTCOM: Normal: Close"));
}

TEST_F(InstrumentReports, ShowsAShareAndThenAFutureWithItsMargins)
{
    logIn();
    show(Holder::SecurityInformation);
    EXPECT_EQ(lines(), QStringList{"Click Lookup button and select Scrip"});

    askAbout("ALPHA");
    ASSERT_TRUE(says("Quantity Freeze: 100000"));
    EXPECT_EQ(panel->title(), "Security Information");
    EXPECT_EQ(lines().first(), "Security Name: Alpha Industries");
    EXPECT_EQ(lines().size(), 17);
    snapshot(*zuno, "security-information");

    askAbout("GOLD", "MCX", "FUTCOM");
    // The wait is for a line of the new answer; the title and the first line are read only after
    // it, or they could still be those of ALPHA.
    ASSERT_TRUE(says("Initial Buy Margin: 5.00"));
    EXPECT_EQ(panel->title(), "Contract Information");
    EXPECT_EQ(lines().first(), "Contract Name: Gold 1 kg");
    EXPECT_EQ(lines().indexOf("Margin Details: "), 19);
    turnToPortrait();
    show(Holder::SecurityInformation);
    panel->findChild<RowList*>()->scrollToBottom();
    snapshot(*zuno, "contract-information");
}

TEST_F(InstrumentReports, InformationComesOnlyFromTheLatestAnswerAndNeverFromAFailure)
{
    logIn(Mode::Lite);
    show(Holder::SecurityInformation);
    // An empty answer before anything else has been shown leaves the prompt in place. The same
    // answer at the end of this test, after other answers, gives "No data found." instead.
    broker.next(-11).answer("");
    askAbout("ALPHA");
    EXPECT_TRUE(says("Click Lookup button and select Scrip"));
    broker.next(-11).drop();
    askAbout("ALPHA");
    EXPECT_TRUE(says("No data found."));
    broker.next(-11).answer("-101|Timeout");
    askAbout("ALPHA");
    EXPECT_TRUE(acknowledge("Failed to process request at server. Please try after sometime."));
    broker.next(-11).status(404);
    askAbout("ALPHA");
    EXPECT_TRUE(acknowledge(MsgServerNotFound));
    EXPECT_TRUE(says("No data found."));

    broker.next(-11).withhold();
    askAbout("ALPHA");
    // Four answered or failed requests came before this one, so the withheld request is the fifth.
    // BRAVO's answer overtakes it, and its release must change nothing.
    ASSERT_TRUE(received(-11, 5));
    EXPECT_TRUE(panel->isBusy());
    askAbout("BRAVO", "NSE", "FUTSTK");
    ASSERT_TRUE(says("Contract Name: Bravo Motors"));
    broker.release();
    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(lines().first(), "Contract Name: Bravo Motors");
    EXPECT_EQ(lines().size(), 16);

    broker.next(-11).answer("");
    askAbout("ALPHA");
    EXPECT_TRUE(says("No data found."));
}

} // namespace
