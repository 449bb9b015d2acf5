/*
 * Logs in to a terminal and follows what a user watching the market meets: ticking rows, switched
 * and changed lists, news and alert marks, refreshes, tickets, menus and the logout. Prices, news
 * and failures are set at the test broker, and the tests check both the screen and the requests
 * that the broker has received. The broker's record also holds the login's requests, so tests that
 * count a later action's requests forget the earlier ones first. Where a request must not be sent,
 * or not twice, the count is read after the traffic has settled.
 */
#include "common/Settings.h"
#include "support/ui/Lookup.h"
#include "support/ui/Screenshots.h"
#include "support/ui/Terminal.h"
#include "ui/components/AboutPopUpG.h"
#include "ui/components/CallDown.h"
#include "ui/components/LinksUI.h"
#include "ui/components/Logo.h"
#include "ui/components/RowList.h"
#include "ui/renderers/MarketWatchRendererAS.h"
#include "ui/trading/alerts/EventScanner.h"
#include "ui/trading/alerts/SetAlertsPopup.h"
#include "ui/trading/lookup/SymbolLookupPopup.h"
#include "ui/trading/ticket/OrderEntryPopup.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using standin::message;

namespace {

class Watching : public Terminal {
protected:
    /// The starts and stops of whole lists, each with its number of instruments: "stop 12".
    QStringList listRequests() const
    {
        QStringList requests;
        for (const standin::Request& request : broker.requests(206)) {
            // An instrument adds one "$7=" to the request, so twelve of them give "stop 12".
            // Requests with a single instrument are left out, and so would be a list that holds
            // just one.
            if (const qsizetype pairs = request.text.count("$7="); pairs > 1)
                requests << (request.number(230) == 1 ? "start " : "stop ") + QString::number(pairs);
        }
        return requests;
    }

    // Relies on ALPHA being in the first row; with another list on the screen it would run out of
    // time and return false.
    bool alphaTicksTo(qint64 price)
    {
        broker.market.setPrice(alpha, price);
        return eventually([&] { return rows().first()->sLTP == alpha.priceText(price); });
    }

    // Asks for an order as the callout does, through an event at the root. The value is a price by
    // default, but a quantity when the object is a SquareOff.
    void requestOrder(const QString& side, const QString& value, const std::any& object = {})
    {
        session().root.dispatchEvent({.type = CustomEvent::NEW_ORDER,
                                      .oData = rows().first()->oScrip,
                                      .oSource = side,
                                      .oAdditionalData = value,
                                      .oObject = object});
        settle();
    }

    template <typename T>
    bool onTop() const
    {
        // With no pop-up open the cast gets a null pointer and yields null, so the answer is false
        // and not a crash.
        return dynamic_cast<T*>(topPopUp(zuno)) != nullptr;
    }

    PanelFrame* pane() { return static_cast<PanelFrame*>(revealWatchList()); }
    CallDown* lists() const { return named<CallDown>(zuno, "ddlProfile"); }

    standin::Instrument& alpha = broker.market.instrument("ALPHA");
};

TEST_F(Watching, TheDefaultListTicksAfterThePasswordNotice)
{
    submitLogin(Mode::Streaming);
    EXPECT_TRUE(acknowledge("Password will expire in " + session().user->sDaysToExpire + " Days"));
    EXPECT_EQ(lists()->text(), "SHARES");
    EXPECT_TRUE(alphaTicksTo(10200));
    EXPECT_EQ(rows().first()->iChange, 1);
    EXPECT_TRUE(alphaTicksTo(10100));
    EXPECT_EQ(rows().first()->iChange, -1);
    EXPECT_TRUE(eventually([&] { return visibleTexts(named(zuno, "ownIndex")).contains("NIFTY"); }));
    // A second -44 could still be under way when the first is seen, so the traffic must end before
    // the count is read.
    EXPECT_TRUE(received(-44) && webIsIdle());
    EXPECT_EQ(broker.count(-44), 1);

    tapRow(named<RowList>(zuno, "lstScrips"), 2, QPoint(30, 10));
    // Compares the pointers: the details must show the tapped row's own object, so that its quotes
    // reach both.
    EXPECT_EQ(marketWatch()->watchList().oDetails(), rows()[2]);
    finishAnimations();
    snapshot(*zuno, "market-watch");
}

TEST_F(Watching, DepthIsTakenForAQuoteOnlyFromABroadcastServerOfItsOwn)
{
    // The flag in the login answer decides whether a depth message on the broadcast channel may
    // change the row: with it 4242 is shown as "42.42", without it the old price stays.
    for (const bool sbs : {false, true}) {
        broker.loginAnswer.sbs = sbs;
        broker.accounts["TRADER"].sessionToken.clear();
        restart();
        logIn();
        const standin::Instrument& second = *broker.accounts["TRADER"].watchLists.first().instruments[1];
        const QString before = rows()[1]->sLTP;
        broker.push(message(128, {{1, second.segment}, {7, second.token}, {399, 100}, {8, 4242}}),
                    standin::Channel::Broadcast);
        // This tick is sent after the depth message and waited for, which gives that message time
        // to arrive before the row is read. The price differs in each round, so the second cannot
        // pass on the first round's text.
        ASSERT_TRUE(alphaTicksTo(sbs ? 10200 : 10300));
        EXPECT_EQ(rows()[1]->sLTP, sbs ? u"42.42"_s : before);
    }
}

TEST_F(Watching, SwitchingListsStopsBothBeforeItStartsTheNewOne)
{
    logIn();
    broker.forgetRequests();
    pick(lists(), "CONTRACTS");

    // The rows already belong to the new list here, while its requests may still be on their way.
    const QString count = QString::number(rows().size());
    EXPECT_TRUE(eventually([&] { return listRequests().size() == 3; }));
    EXPECT_EQ(listRequests(), QStringList({"stop 12", "stop " + count, "start " + count}));
    EXPECT_EQ(marketWatch()->watchList().oDetails(), rows().first());
}

TEST_F(Watching, TheScreenFollowsChangesOfTheListsByTheirIds)
{
    logIn();
    ProfileList& saved = session().user->alProfileList;
    const WatchListLoader& watch = marketWatch()->watchList();
    // Changing the stored lists and announcing the change are two steps; the screen acts on the
    // announcement, so both are needed, in this order.
    const auto remove = [&](const QString& id) {
        saved.removeProfile(id);
        saved.announce({id, ProfileChange::deleted});
    };
    // Has the name of the list on the screen but another id and a single row, so a match by name
    // would show up at once.
    const Profile namesake{.sProfileId = "900", .sProfileName = "SHARES", .alScripList = {rows()[1]->oScrip}};
    const auto save = [&](const Profile& list) { saved.announce({saved.updateProfile(list), ProfileChange::saved}); };

    const MWRObjectPtr shown = rows().first();
    save(namesake);
    // The same object as before, so the shown list was not even loaded again.
    EXPECT_EQ(rows().first(), shown);
    // Chosen by its id, because the text SHARES would now fit two entries of the drop-down.
    marketWatch()->watchList().ddlProfile_changeHandler("900");
    save(saved.all().first());
    EXPECT_EQ(lists()->selectedData(), "900");
    remove("900");
    EXPECT_EQ(rows().size(), 12);

    // The id is copied because remove() still needs it for the announcement, after the entry that
    // held it is gone.
    while (!saved.all().isEmpty())
        remove(QString(saved.all().last().sProfileId));
    EXPECT_TRUE(rows().isEmpty());
    // With no list left the details are an empty object, not null: they have no instrument and
    // show "-" as the price.
    EXPECT_FALSE(watch.oDetails()->oScrip);
    EXPECT_EQ(watch.oDetails()->sLTP, "-");
    save(namesake);
    EXPECT_EQ(rows().size(), 1);
}

TEST_F(Watching, NewsAndAlertsMarkTheirRows)
{
    // The 18 separators put 1001 into the 19th field, and 11 more fill the record up to 30 fields.
    // 1001 is the token of ALPHA in row 0, which therefore starts with its alert marked as set.
    broker.every(-44).answer("1" + QString(18, u'$') + "1001" + QString(11, u'$') + '|');
    logIn();
    EXPECT_EQ(rows()[0]->sAlertCondition, Constants::C_S_ALERT_SET);

    // The pair "1$1002" names the instrument of row 1, which must be marked besides the headline
    // being shown.
    broker.push(message(
        301, {{427, "Y"}, {1, 1}, {424, 2}, {422, "03"}, {426, "1$1002"}, {431, "H"}, {432, 1}, {429, "Bravo wins"}}));
    EXPECT_TRUE(shows("Bravo wins"));
    EXPECT_EQ(rows()[1]->sNewsCondition, "BLUE");
    broker.push(message(907, {{451, 33}, {325, "x@1@1001"}}));
    EXPECT_TRUE(eventually([&] { return rows()[0]->sAlertCondition == Constants::C_S_ALERT_TRIGGERED; }));
}

TEST_F(Watching, ALiteRefreshUpdatesTheRowsAndAlwaysGivesItsControlBack)
{
    logIn(Mode::Lite);
    broker.forgetRequests();
    broker.market.setPrice(alpha, 10300);
    tapButton(pane(), "Refresh");
    EXPECT_TRUE(eventually([&] { return rows().first()->sLTP == "103.00" && !pane()->isBusy(); }));
    for (const int code : {1002, -23, -24, -13})
        EXPECT_TRUE(received(code)) << code;
    // The chart asks for a quote of its own once its bars are in.
    ASSERT_TRUE(webIsIdle());

    // Empty answers to the quote requests leave the refresh with nothing to finish on: the web is
    // idle, yet the pane stays busy until the time limit of 30 seconds frees it. The second round
    // shows that the button works again after that.
    broker.every(206).answer({});
    broker.every(127).answer({});
    for (int round = 0; round < 2; ++round) {
        tapButton(pane(), "Refresh");
        ASSERT_TRUE(webIsIdle());
        EXPECT_TRUE(pane()->isBusy());
        clock.advance(30s);
        EXPECT_FALSE(pane()->isBusy());
    }
}

TEST_F(Watching, TheBooksRefreshDownloadsTheShownBookAndEndsWithItsFailureToo)
{
    logIn();
    // The login's own downloads must be over, or they would be counted among those of the refresh.
    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(broker.count(-23), 1) << "a login downloads each book once";
    EXPECT_EQ(broker.count(-24), 1);
    broker.forgetRequests();
    // Holding the answer back keeps the refresh running long enough to see the busy state.
    broker.next(-24).withhold();
    HostedPanel* trades = reveal(Holder::TradeBook);
    tapButton(trades, "Refresh");
    ASSERT_TRUE(received(-24));
    EXPECT_TRUE(trades->isBusy());
    broker.release();
    EXPECT_TRUE(eventually([&] { return !trades->isBusy(); }));
    // The order book is not on the screen, so its download, -23, must not be sent along.
    EXPECT_EQ(broker.count(-23), 0);

    broker.next(-23).drop();
    tapButton(reveal(Holder::OrderBook), "Refresh");
    EXPECT_TRUE(received(-23) && eventually([&] { return !trades->isBusy(); }));
}

TEST_F(Watching, ARowOpensATicketThatChangesInstrumentOnItsSide)
{
    logIn();
    const ScripPtr other = rows()[1]->oScrip;
    auto* list = named<RowList>(zuno, "lstScrips");
    tap(list->viewport(), list->areaRect(0, MarketWatchRendererAS::buySellArea).center());
    tapButton(zuno, "Sell");
    // Sell starts from 101.45, where Buy on the same row would take 101.55.
    EXPECT_EQ(named<QLineEdit>(zuno, "txtPrice")->text(), "101.45");

    tap(named(zuno, "btnChangeScrip"));
    ASSERT_TRUE(qobject_cast<SymbolLookupPopup*>(topPopUp(zuno)));
    ASSERT_TRUE(lookUp(zuno, other->getSymbol()));
    tapLookupResult(zuno);

    // The lookup has closed and a ticket is the one pop-up left; it has the new instrument but
    // keeps the side chosen at first.
    ASSERT_EQ(zuno->popUpLayer().popUps().size(), 1);
    ASSERT_TRUE(qobject_cast<OrderEntryPopup*>(topPopUp(zuno)));
    EXPECT_TRUE(popUpText(zuno).contains(other->getSymbol()));
    EXPECT_EQ(named<CallDown>(zuno, "ddlBuySell")->text(), "SELL");
    topPopUp(zuno)->closePopUp();
    EXPECT_FALSE(topPopUp(zuno));
    EXPECT_TRUE(alphaTicksTo(10400));
}

TEST_F(Watching, ALaunchClosesTheLookupAndASquareOffBringsItsQuantity)
{
    logIn();
    zuno->displaySymbolLookupPopup(Constants::ScripLookup_Activity_UpdateProfile,
                                   Constants::ScripLookup_Mode_Single_Select);
    // Were the lookup still open beneath the ticket, the count of pop-ups would be 2. The
    // SquareOff object makes the "50" a quantity.
    requestOrder("BUY", "50", SquareOff{"D"});
    ASSERT_EQ(zuno->popUpLayer().popUps().size(), 1);
    EXPECT_EQ(named<QLineEdit>(zuno, "txtQty")->text(), "50");

    zuno->closeAllOpenPopup();
    // With no segment allowed, the request ends in the message and no ticket opens.
    session().user->iLoginAllowed.clear();
    requestOrder("BUY", {});
    EXPECT_TRUE(acknowledge("You are currently not allowed to place order in this segment"));
    EXPECT_FALSE(topPopUp(zuno));
}

TEST_F(Watching, EveryEntryOfTheMainMenuOpensWhatItNames)
{
    logIn();
    // The order matters: Reports comes before Market Watch, so that the latter has something to
    // switch back from. Log Out merely asks, and closing its question keeps the user logged in for
    // the last check.
    const struct {
        const char* label;
        std::function<bool()> isShown;
    } entries[]{
        {"Reports", [this] { return marketWatch()->showsReports() && !topPopUp(zuno); }},
        {"Market Watch", [this] { return !marketWatch()->showsReports() && !topPopUp(zuno); }},
        {"Alerts", [this] { return onTop<SetAlertsPopup>(); }},
        {"Links", [this] { return onTop<LinksUI>(); }},
        {"Help", [this] { return openedAddresses == QStringList{broker.url("Help.aspx")}; }},
        {"About", [this] { return onTop<AboutPopUpG>(); }},
        {"Event Scanner", [this] { return onTop<EventScanner>(); }},
        {"Log Out", [this] { return popUpText(zuno) == "Do you want to logout?"; }},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.label);
        chooseFromMenu(entry.label);
        ASSERT_TRUE(webIsIdle());
        EXPECT_TRUE(entry.isShown());
        zuno->closeAllOpenPopup();
    }
    EXPECT_TRUE(atMarketWatch());
}

TEST_F(Watching, TheMenusLeadToTheBackOffice)
{
    logIn(Mode::Lite);
    tapButton(zuno, "Menu");
    finishAnimations();
    snapshot(*zuno, "main-menu");
    // Goes into the submenu, back out and in again before choosing. Moving about must open no
    // page, so this loop accounts for one of the two addresses below.
    for (const char* label : {"Funds", "Back", "Funds", "Payout"})
        pickFromCallout(zuno, label);
    chooseFromMenu("My Account");
    pickFromCallout(zuno, "Contract Notes");

    ASSERT_EQ(openedAddresses.size(), 2);
    EXPECT_TRUE(openedAddresses[0].startsWith(broker.url("ZunoAllied.aspx?MenuId=1014&UserID=TRADER&")));
    EXPECT_TRUE(openedAddresses[1].startsWith(broker.url("OpenBackOffice.aspx?UserID=TRADER&")));
    EXPECT_TRUE(openedAddresses[1].endsWith("&Link=notes"));
}

TEST_F(Watching, ThePartnersLogoStaysInTheActionBarAfterTheLogin)
{
    environment().edition = Constants::CLIENT_WENDOX;
    // The edition is set before the restart, so that the terminal starts with it.
    restart();
    logIn();
    EXPECT_TRUE(std::ranges::any_of(marketWatch()->findChildren<Logo*>(), [](const Logo* logo) {
        return logo->isVisible() && logo->image() == "/images/ActionLogoWendox.png";
    }));
}

TEST_F(Watching, EscapeAsksAndLogsOutWithTheQuotesStopped)
{
    logIn();
    broker.forgetRequests();
    pressKey(zuno, Qt::Key_Escape);
    ASSERT_EQ(zuno->popUpLayer().popUps().size(), 1);
    // On the question the back key is its No.
    pressKey(zuno, Qt::Key_Escape);
    EXPECT_FALSE(topPopUp(zuno));
    // Answering No must leave the quotes running, which a fresh tick shows.
    EXPECT_TRUE(alphaTicksTo(10400));

    pressKey(zuno, Qt::Key_Escape);
    ASSERT_TRUE(shows("Do you want to logout?"));
    tapButton(zuno, "Yes");
    EXPECT_TRUE(atLoginScreen() && received(108) && received(206));
    // The record was cleared after the login, so this one stop is the sole request for a whole
    // list since then: the declined question sent none.
    EXPECT_EQ(listRequests(), QStringList("stop 24"));
}

} // namespace
