#include "support/ui/Screenshots.h"
#include "support/ui/Terminal.h"
#include "support/ui/Themed.h"
#include "ui/components/CallDown.h"
#include "ui/components/ColumnTable.h"
#include "ui/components/DrawerList.h"
#include "ui/components/TextInput.h"
#include "ui/trading/reports/NetPositionG.h"

#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace {

const QString conversionSent = u"Position conversion request send to server."_s;
const QString serverFailure = u"Failed to process request at server. Please try after sometime."_s;
const QString deliveryGroup = u"DELIVERY / CARRYFORWARD"_s;

class Reports : public Terminal {
protected:
    /// A trade made by the client's dealer.
    void trade(standin::Side side, qint64 quantity, const standin::Word& product = "M")
    {
        // Goes straight to the broker and not through the window, so it works before the login as
        // well as during a session.
        broker.orders.place(broker.market.instrument("ALPHA"), side, quantity, 0, product);
    }

    /// Reveals a panel once all that it asks for has come.
    HostedPanel* open(Holder holder)
    {
        // From here on the helpers look at this panel; a list or control fetched earlier still
        // belongs to the former one.
        panel = reveal(holder);
        // EXPECT and not ASSERT, because a fatal assertion can stand only in a function that
        // returns void.
        EXPECT_TRUE(webIsIdle());
        finishAnimations();
        return panel;
    }

    // Returns once the web requests are over, so the outcome can be checked at once. A test that
    // needs a request still under way calls tapButton itself, since the wait here would not end
    // well with an answer held back.
    void press(const QString& caption)
    {
        tapButton(panel, caption);
        EXPECT_TRUE(webIsIdle());
        settle();
    }

    // Needs a trade made beforehand, or there is no first row to tap. Leaves the row's actions,
    // such as Convert Net and Square Off, within reach.
    void selectFirstPosition()
    {
        open(Holder::NetPositions);
        press("Submit");
        tapRow(list(), 0, QPoint(20, 10));
    }

    bool says(const QString& text) const { return visibleTexts(panel).contains(text); }
    DrawerList* list() const { return panel->findChild<DrawerList*>(); }
    // The child that is found is used unchecked, so the open panel must hold a ColumnTable.
    QList<QStringList> table() const { return panel->findChild<ColumnTable*>()->rows(); }

    /// Waits for the list to show these net quantities.
    bool showsPositions(const QStringList& quantities) const
    {
        // Polls, because fills and answers arrive after the action that causes them. The result is
        // returned and not asserted, so that the caller decides how a timeout counts.
        return eventually([&] {
            QStringList shown;
            // The cast is unchecked: call this while the net positions panel is the open one.
            for (const NetPosition& position : static_cast<NetPositionG*>(panel)->positions())
                shown << position.net.quantityText;
            // The whole list is compared, in order: {"60"} means exactly one position, with a net
            // quantity of 60.
            return list()->isVisible() && shown == quantities;
        });
    }

    // Null until the first open; the window's panel, not owned here.
    HostedPanel* panel = nullptr;
};

class ReportsInEitherMode : public Reports, public testing::WithParamInterface<Mode> {};
INSTANTIATE_TEST_SUITE_P(Modes, ReportsInEitherMode, testing::Values(Mode::Streaming, Mode::Lite));

TEST_F(Reports, PositionsAreListedOnSubmitAndFollowAFill)
{
    trade(standin::Buy, 100);
    logIn();
    open(Holder::NetPositions);
    EXPECT_TRUE(says("Select desired options."));
    // Opening the panel asks the broker for nothing; the request goes out with Submit.
    EXPECT_EQ(broker.count(-21), 0);

    selectFirstPosition();
    EXPECT_TRUE(showsPositions({"100"}));
    press("Convert Net");

    // 100 bought less 100 sold leaves 0, and the list gets there without another Submit.
    trade(standin::Sell, 100);
    EXPECT_TRUE(showsPositions({"0"}));
    ASSERT_TRUE(popUpText(zuno).startsWith("TRADE"));
    // Closes the notice of the trade, which would otherwise lie over the panel.
    pressKey(zuno, Qt::Key_Return);
    EXPECT_FALSE(says("Net Qty")) << "the entry was for the old quantity";
    // A net quantity of 0 leaves nothing to convert or to square off.
    tapRow(list(), 0);
    EXPECT_FALSE(says("Convert Net"));
    EXPECT_FALSE(named(panel, "btnSquareOff")->isEnabled());

    pick(named(panel, "ddlPositionType"), "Expiry");
    pick(named(panel, "ddlProductrType"), "MTF");
    press("Submit");
    // Joining the two fields checks both choices in one comparison.
    EXPECT_EQ(broker.last(-21).value("Position") + broker.last(-21).value(368), "1MF");
    // The trades were made under "M", so the MTF choice matches none. An empty result must read
    // differently from a failed request.
    EXPECT_TRUE(says("No data found."));
    EXPECT_FALSE(says(ReportBody::failureText));
}

TEST_F(Reports, AnOvertakenAnswerIsDroppedUnlessItEndsTheSession)
{
    trade(standin::Buy, 7);
    logIn();
    open(Holder::NetPositions);
    // Lets a second Submit overtake the first, then gives the first the passed answer. An ASSERT
    // in here leaves the lambda alone, not the test.
    const auto answerLate = [this](const QString& answer) {
        // Without this the second call would find the first call's request at the head of the
        // list.
        broker.forgetRequests();
        // A handler that does nothing leaves the first request open until it is answered by hand
        // below.
        broker.next(-21).run([](const standin::Request&) {});
        tapButton(panel, "Submit");
        ASSERT_TRUE(received(-21));
        tapButton(panel, "Submit");
        ASSERT_TRUE(showsPositions({"7"}));
        broker.requests(-21).first().answer(answer);
        ASSERT_TRUE(webIsIdle());
    };

    answerLate("NSE$$1001$ALPHA$EQ$1$100|");
    EXPECT_TRUE(showsPositions({"7"}));
    // The same late arrival, but this answer ends the session, so it has to count even when
    // overtaken.
    answerLate("-100");
    EXPECT_TRUE(eventually([this] { return !marketWatch(); }));
}

TEST_P(ReportsInEitherMode, PartOfAMarginPositionMovesToDelivery)
{
    trade(standin::Buy, 100);
    logIn(GetParam());
    selectFirstPosition();
    press("Convert Net");
    auto* quantity = named<TextInput>(panel, "txtQty");
    EXPECT_EQ(quantity->text(), "100");
    EXPECT_TRUE(says("To product type DELIVERY"));

    // One more than the net quantity of 100: refused in the window, before any request 250 is
    // sent.
    typeInto(quantity, "101");
    press("Convert");
    ASSERT_TRUE(acknowledge("Convert Qty should be less than or equal to Net Qty"));
    EXPECT_TRUE(quantity->hasFocus());
    EXPECT_EQ(broker.count(250), 0);

    typeInto(quantity, "40");
    // Return in the entry does what the Convert button does.
    pressKey(panel, Qt::Key_Return);
    ASSERT_TRUE(acknowledge(conversionSent));
    // 100 less the 40 converted; the 40 turn up under the delivery group below.
    EXPECT_TRUE(showsPositions({"60"}));
    EXPECT_EQ(broker.count(250), 1);

    pick(named(panel, "ddlProductrType"), deliveryGroup);
    press("Submit");
    EXPECT_TRUE(showsPositions({"40"}));
}

TEST_F(Reports, ALiteConversionCannotBeRepeatedBeforeItsAnswer)
{
    trade(standin::Buy, 100);
    logIn(Mode::Lite);
    selectFirstPosition();
    press("Convert Net");
    broker.next(250).withhold();
    // Not press, which waits for the web to be idle while this answer is withheld.
    tapButton(panel, "Convert");
    ASSERT_TRUE(received(250));
    EXPECT_FALSE(topPopUp(zuno) || named(panel, "btnConvertNet")->isEnabled());

    broker.release();
    EXPECT_TRUE(acknowledge(conversionSent));
}

TEST_F(Reports, ARefusedConversionShowsTheServersReason)
{
    trade(standin::Buy, 100);
    logIn();
    selectFirstPosition();
    broker.push(standin::message(251, {{19, " "}}));
    broker.push(standin::message(252, {{19, " Not enough funds "}}));
    ASSERT_TRUE(acknowledge("Not enough funds"));
    ASSERT_TRUE(webIsIdle());
    // The one request is that of the first Submit: a refusal does not fetch the positions again.
    EXPECT_EQ(broker.count(-21), 1);
}

TEST_F(Reports, AShortPositionIsSquaredOffByABuy)
{
    trade(standin::Sell, 75);
    logIn();
    selectFirstPosition();
    press("Square Off");

    ASSERT_TRUE(topPopUp(zuno));
    // The net quantity is short, but the ticket takes it without a sign. Side and product are
    // locked, so that the order can only offset this position.
    EXPECT_EQ(named<TextInput>(zuno, "txtQty")->text(), "75");
    EXPECT_FALSE(named(zuno, "ddlBuySell")->isEnabled());
    EXPECT_FALSE(named(zuno, "ddlProductType")->isEnabled());

    pick(named(zuno, "ddlOrderType"), "RL MKT");
    tapButton(topPopUp(zuno), "Submit");
    ASSERT_TRUE(shows("Do you want to submit the order?"));
    tapButton(zuno, "Yes");
    EXPECT_TRUE(showsPositions({"0"}));
}

TEST_F(Reports, FundsStockAndMembershipSurviveASwitchOfPages)
{
    logIn();
    // The login may ask for memberships too, so the final count is taken relative to this one.
    const qsizetype membershipsAtLogin = broker.count(-34);
    open(Holder::Funds);
    ASSERT_TRUE(eventually([this] { return !table().isEmpty(); }));
    EXPECT_EQ(table().at(1), (QStringList{"Funds Transferred", "25000.00"}));
    pick(named(panel, "ddlPeriodicities"), "Weekly");
    // Picking a period sends nothing; the one request came from opening the panel, and Select
    // sends the second.
    EXPECT_EQ(broker.count(-20), 1);
    press("Select");

    open(Holder::StockView);
    EXPECT_TRUE(says("Kindly use refresh button."));
    press("Refresh");
    EXPECT_EQ(rowTexts(list()), (QStringList{"ALPHA", "BRAVO", "CEDAR", "DUNE"}));
    EXPECT_TRUE(says("Total Current Value: 1040150.00"));
    tapRow(list(), 0);
    press("POOL");
    EXPECT_TRUE(says("Buy Avg Price") && says("Member"));
    press("COMBINED");
    EXPECT_TRUE(says("200") && !says("Member"));
    tapRow(list(), 0, QPoint(20, 10));
    EXPECT_FALSE(says("POOL"));

    open(Holder::Membership);
    EXPECT_EQ(table().at(0), (QStringList{"NSE Equity", "90001", "ZZB000000011"}));

    chooseFromMenu("Market Watch");
    chooseFromMenu("Reports");
    open(Holder::Funds);
    EXPECT_EQ(table().at(1), (QStringList{"Funds Transferred", "50000.00"}));
    open(Holder::StockView);
    EXPECT_TRUE(list()->isVisible());
    // The second visits add no request: -20 went out at the first opening and at Select, the
    // others once each.
    EXPECT_EQ((QList{broker.count(-19), broker.count(-20), broker.count(-22), broker.count(-34) - membershipsAtLogin}),
              (QList<qsizetype>{1, 2, 1, 1}));
}

TEST_F(Reports, SelectWithoutAPeriodAsksForThePeriodsAgain)
{
    logIn();
    // With the periods lost the drop-down has nothing to offer, so Select has to fetch them before
    // it can fetch funds.
    broker.next(-19).drop();
    open(Holder::Funds);
    EXPECT_TRUE(says("Kindly select desired option.") && says(ReportBody::failureText));
    EXPECT_FALSE(named(panel, "ddlPeriodicities")->isEnabled());

    press("Select");
    EXPECT_TRUE(eventually([this] { return !table().isEmpty(); }));
    EXPECT_EQ(named<CallDown>(panel, "ddlPeriodicities")->text(), "Daily");
}

TEST_F(Reports, AGulfClientHasHoldingsRatesAndPurchasePower)
{
    logIn(Mode::Streaming, "GULF");
    open(Holder::Holdings);
    EXPECT_EQ(table().size(), 6);
    snapshot(*zuno, "reports-holdings");
    const auto* holdings = panel->findChild<ColumnTable*>();
    drag(holdings->viewport(), {400, 40}, {100, 40});
    EXPECT_TRUE(eventually([holdings] { return holdings->horizontalScrollBar()->value() > 0; }));
    pick(named(panel, "ddlExch"), "ADX");
    ASSERT_EQ(table().size(), 3);
    EXPECT_EQ(table().at(0).first(2), (QStringList{"ADX", "FALCON"}));
    // The exchange filter works on the rows already fetched, three of the six, without a new
    // request.
    EXPECT_EQ(broker.count(-53), 1);

    broker.next(-53).status(500);
    press("Refresh");
    ASSERT_TRUE(acknowledge(serverFailure));
    // A failed refresh keeps the earlier rows and the filter.
    EXPECT_EQ(table().size(), 3);

    open(Holder::ExchangeMaster);
    EXPECT_TRUE(table().contains(QStringList{"ADX", "ADX Equities", "0.275", "10", "75"}));

    open(Holder::PurchasePower);
    const QStringList lastLine{"Opening Purchase Power", "1120000.00"};
    EXPECT_EQ(table().last(), lastLine);
    // The deposit begins with the same characters as the answer "-100" that ends a session, so a
    // comparison of the beginning alone would log the user out.
    broker.next(-58).answer("-100,000.00|0|0|1|0|0|0|0|0|2|0");
    press("Refresh");
    ASSERT_TRUE(marketWatch()) << "a negative deposit is no expiry";
    EXPECT_EQ(table().first(), (QStringList{"Cash Deposit", "-100000.00"}));
    EXPECT_EQ(table().last(), lastLine);

    broker.next(-58).answer("");
    press("Refresh");
    EXPECT_TRUE(says(ReportBody::failureText)) << "the old figures are still on show";
}

TEST_F(Reports, OtherClientsAskForNeither)
{
    logIn();
    open(Holder::PurchasePower);
    press("Refresh");
    EXPECT_TRUE(says("No data found."));
    EXPECT_FALSE(marketWatch()->panel(Holder::Holdings) || marketWatch()->panel(Holder::ExchangeMaster));
    // Counts cannot be negative, so a sum of 0 means that neither request was sent.
    EXPECT_EQ(broker.count(-53) + broker.count(-58), 0);
}

TEST_F(Reports, WithoutTheWebServerNothingPassesForSuccess)
{
    trade(standin::Buy, 100);
    logIn(Mode::Lite);
    selectFirstPosition();

    // First the server has only stopped; then the monitor has noticed.
    broker.stop();
    press("Convert Net");
    press("Convert");
    ASSERT_TRUE(acknowledge("Failed to send request."));
    // One failure gives one box, with no second one beneath it.
    EXPECT_FALSE(topPopUp(zuno)) << popUpText(zuno).toStdString();
    // Leaves the entry open, so that Convert can be pressed again after the return to this panel.
    press("Convert Net");
    open(Holder::StockView);
    press("Refresh");
    EXPECT_TRUE(says(ReportBody::failureText));
    snapshot(*zuno, "reports-failed");

    setNetworkAvailable(false);
    while (topPopUp(zuno))
        pressKey(zuno, Qt::Key_Return);
    open(Holder::NetPositions);
    press("Convert");
    ASSERT_TRUE(acknowledge("Failed to send request."));
    EXPECT_FALSE(topPopUp(zuno)) << popUpText(zuno).toStdString();

    press("Submit");
    EXPECT_TRUE(topPopUp(zuno));
    EXPECT_TRUE(says(ReportBody::failureText));
}

// Holding the theme as a member keeps it for the whole test, from before SetUp until after
// TearDown.
class ReportsGallery : public Reports, public testing::WithParamInterface<QLatin1StringView> {
    const Themed m_themed{GetParam()};
};
INSTANTIATE_TEST_SUITE_P(Themes, ReportsGallery, testing::Values(Constants::CLIENT_ULMAR, Constants::CLIENT_BRASK));

TEST_P(ReportsGallery, TheActionsOfAPositionFitInEveryShape)
{
    // Both sides are traded in the same share, so that the row has a sell to convert.
    trade(standin::Buy, 100);
    trade(standin::Sell, 40);
    broker.orders.place(broker.market.instrument("TOP50", standin::NseDerivatives, "OPTIDX"), standin::Sell, 150, 0,
                        "M");
    broker.orders.place(broker.market.instrument("GOLD", standin::Mcx), standin::Buy, 120, 0, "M");
    broker.orders.place(broker.market.instrument("USDINR", standin::NseCurrency), standin::Buy, 3, 0, "M");
    broker.market.step();
    logIn();
    const auto check = [this](const QString& shape) {
        finishAnimations();
        for (const QWidget* control : panel->findChildren<QAbstractButton*>()) {
            if (control->isVisible()) {
                // A button that is cut off or covered has a visible region smaller than its own
                // rectangle. Hidden ones are passed over, as theirs is empty.
                EXPECT_EQ(control->visibleRegion().boundingRect(), control->rect()) << shape.toStdString();
            }
        }
        snapshot(*zuno, u"reports-%1-%2"_s.arg(shape, GetParam()));
    };

    selectFirstPosition();
    check("wide");
    press("Convert Sell");
    check("entry");
    turnToPortrait();
    check("tall");
    turnToLandscape();
    press("Maximise");
    check("zoomed");
    press("Restore");

    open(Holder::StockView);
    press("Refresh");
    tapRow(list(), 1);
    press("POOL");
    check("stock");

    open(Holder::NetPositions);
    pick(named(panel, "ddlProductrType"), deliveryGroup);
    check("longest-choice");
}

} // namespace
