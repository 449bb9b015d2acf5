#include "OrderTicketFixture.h"
#include "bl/trading/orders/OrderListManager.h"
#include "common/OrderVocabulary.h"
#include "common/Settings.h"
#include "common/WireValues.h"
#include "support/ui/Screenshots.h"
#include "ui/components/ScrollPane.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

using namespace Constants;
using standin::MarketState;

namespace {

// Expected when the second leg cannot be had and the answer brings no message of its own.
const QString noMarginPlus = "Margin Plus order not allowed . Please try after sometime.";

class OrderTicket : public OrderTicketFixture {
protected:
    void chooseMarginPlus()
    {
        pick(control("ddlProductType"), "MARGINPLUS");
        // Picking the product asks the server for the second leg, so its fields count as ready
        // once the web is idle.
        ASSERT_TRUE(webIsIdle());
        settle();
    }

    /// The token panel takes the focus by itself.
    void enterToken(const QString& token)
    {
        typeText(zuno, token);
        pressKey(zuno, Qt::Key_Return);
    }
};

TEST_F(OrderTicket, BuysAtTheBestOfferOnceHoweverOftenItIsTapped)
{
    logIn();
    // No order gets an answer, so a second request could not be put down to the broker's reply.
    broker.every(121).withhold();
    alpha.quote.last = 10145;
    openBuy(alpha);
    EXPECT_EQ(textOf("txtPrice"), "101.50");
    // The last price moves on, but the price already filled in stays, and 14=10150 is what goes
    // out.
    broker.market.setPrice(alpha, 10300);
    EXPECT_TRUE(showsLastPrice("103.00"));

    // The field drops what is not a digit: 1x0.0 becomes 100, sent as 12=100.
    typeInto(control("txtQty"), "1x0.0");
    doubleTap(control("btnSubmit"));
    ASSERT_TRUE(shows("Do you want to submit the order?"));
    doubleTap(named(zuno, "btnYes"));
    EXPECT_TRUE(acknowledge("New Order request sent"));

    EXPECT_FALSE(topPopUp(zuno));
    EXPECT_EQ(sent({7, 11, 12, 14, 72, 22}), "7=1001|11=1|12=100|14=10150|72=1|22=1");
    EXPECT_EQ(session().oOrderList->getOrderList().rowCount(), 1);
    EXPECT_EQ(ordersSent(), 1);
}

TEST_F(OrderTicket, AWebRoutedOrderShowsInTheBookAtOnce)
{
    broker.loginAnswer.tail[standin::LoginAnswer::OrderRouting] = "N";
    logIn();
    broker.every(121).withhold();
    openBuy(alpha);
    typeInto(control("txtQty"), "10");
    typeInto(control("txtPrice"), "101.50");
    submitAndConfirm();
    // The broker has not answered, so the row comes from the sending itself.
    EXPECT_EQ(session().oOrderList->getOrderList().rowCount(), 1);
    ASSERT_EQ(sent({14}), "14=10150");
    EXPECT_FALSE(broker.last(121).socket);
}

TEST_F(OrderTicket, StopsOnlyAQuoteThatItStarted)
{
    logIn();
    const auto streams = [&](const standin::Instrument& each) {
        return broker.feeds.isStreaming(standin::FeedDesk::Quotes, each);
    };
    const standin::Instrument& unwatched = broker.market.instrument("EURINR", standin::NseCurrency);
    // A precondition: nothing else streams this quote, so it is the ticket that starts it. The
    // quote of alpha is running already for the watch list.
    ASSERT_FALSE(streams(unwatched));
    openBuy(alpha);
    openBuy(unwatched);
    EXPECT_EQ(textOf("txtPrice"), "81.7575");
    tapButton(ticket(), "Back");
    // The stop takes a moment to reach the broker. The other quote is looked at after that, when a
    // wrong stop would have had its chance to arrive.
    EXPECT_TRUE(eventually([&] { return !streams(unwatched); }));
    EXPECT_TRUE(streams(alpha));
}

TEST_F(OrderTicket, IsWorkedFromTheKeyboard)
{
    logIn(Mode::Lite);
    openBuy(alpha);
    // Typed at the window, not at a control, so this also checks that the quantity has the focus
    // when the ticket opens.
    typeText(zuno, "10");
    pressKey(zuno, Qt::Key_Tab);
    typeText(zuno, "99.5");
    for (const char* next : {"ddlProductType", "ddlValidity", "txtDiscQty", "btnSubmit", "btnClear", "btnBack"}) {
        pressKey(zuno, Qt::Key_Tab);
        EXPECT_TRUE(control(next)->hasFocus()) << next;
    }
    tap(control("txtQty"));
    // Return in a field acts as Submit, and Escape takes back the question but not the ticket.
    pressKey(zuno, Qt::Key_Return);
    ASSERT_TRUE(shows("Do you want to submit the order?"));
    pressKey(zuno, Qt::Key_Escape);
    EXPECT_TRUE(ticket());
    EXPECT_EQ(ordersSent(), 0);

    submitAndConfirm();
    EXPECT_EQ(sent({12, 14}), "12=10|14=9950");
    EXPECT_TRUE(received(-13));
}

TEST_F(OrderTicket, ALateFirstQuoteChangesNoPriceThatIsBeingConfirmed)
{
    logIn(Mode::Lite);
    // Forgets the quote requests of the login, so that the 206 awaited below is the ticket's own.
    broker.forgetRequests();
    broker.next(206).withhold();
    // The price is given, so the ticket can be submitted before any quote has come.
    zuno->displayOrderEntryPopup(newOrder(alpha), "100.00", 1);
    typeInto(control("txtQty"), "10");
    tapButton(ticket(), "Submit");

    ASSERT_TRUE(received(206));
    // The message carries tag 6 twice. The label has to show the leading 10155 as 101.55 and not
    // the later 777.
    broker.last(206).answer(standin::withHeader(209, "1=1|7=1001|8=10150|6=10155|#1=3|7=1001|8=777|6=777|"));
    ASSERT_TRUE(eventually([&] { return textOf("lblSellPrice") == "101.55"; }));
    tapButton(zuno, "Yes");
    EXPECT_EQ(sent({14}), "14=10000");
}

TEST_F(OrderTicket, ARefusedModifyIsCorrectedAndSentAsTyped)
{
    const QString order = broker.orders.place(alpha, standin::Side::Buy, 100, 10000);
    broker.orders.fill(order, 60);
    logIn();
    openModify(order);
    // Of the 100 ordered 60 are filled, so the ticket opens with the 40 still pending.
    EXPECT_EQ(textOf("txtQty") + ' ' + textOf("txtPrice") + ' ' + textOf("ddlProductType"), "40 100.00 DELIVERY");
    EXPECT_FALSE(control("ddlBuySell")->isEnabled() || control("ddlProductType")->isEnabled());
    EXPECT_FALSE(control("btnChangeScrip")->isVisible());

    // 100.52 lies between two steps of 0.05, 100.50 and 100.55, and is refused. The ticket stays
    // open for the correction.
    typeInto(control("txtPrice"), "100.52");
    submitAndConfirm();
    EXPECT_TRUE(acknowledge("Price should be in multiples of price tick 0.05"));
    typeInto(control("txtPrice"), "101");
    pick(control("ddlValidity"), "IOC");
    submitAndConfirm();
    EXPECT_TRUE(shows("Modify Order request sent"));
    EXPECT_EQ(sent({22, 12, 14, 16, 368, 28}), "22=2|12=40|14=10100|16=4|368=D|28=" + order);
}

TEST_F(OrderTicket, AFillUnderAModifyIsNeverTradedAgain)
{
    const QString order = broker.orders.place(alpha, standin::Side::Buy, 100, 10000);
    logIn();
    session().user->b2FATransEnabled = true;
    // Each fill brings exactly one message, which is cleared at once so that it does not stand
    // over the ticket.
    const auto fill = [&](int quantity) {
        broker.orders.fill(order, quantity);
        EXPECT_EQ(dismissMessages().size(), 1);
    };
    // After a stop the ticket holds the new pending quantity but keeps the price that was typed.
    const auto stoppedAt = [&](int filled, int pending) {
        EXPECT_TRUE(acknowledge(QString("Modify not sent: %1 traded in the meantime and %2 is pending now. "
                                        "Please check the quantity and submit again.")
                                    .arg(filled)
                                    .arg(pending)));
        EXPECT_EQ(textOf("txtQty") + ' ' + textOf("txtPrice"), QString::number(pending) + " 99");
    };
    openModify(order);
    enter({.price = "99"});

    fill(10);
    tapButton(ticket(), "Submit");
    stoppedAt(10, 90);

    // One fill under the confirmation, and one under the token panel.
    tapButton(ticket(), "Submit");
    fill(20);
    tapButton(zuno, "Yes");
    // Since the last correction 20 and 30 were traded, so the message speaks of 50, and of the 90
    // then pending 40 are left.
    fill(30);
    // The modify sent later must carry this time as 254=777, taken from the row as it is then and
    // not as it was when the ticket opened.
    session().oOrderList->findOrder(order)->oIOrder->setOrderTime("777");
    // A message has just been dismissed over the token panel, so its field is tapped before
    // typing.
    tap(control("grpSecondLevelAuth")->findChild<QLineEdit*>());
    enterToken("123456");
    stoppedAt(50, 40);
    EXPECT_EQ(ordersSent(), 0);

    session().user->b2FATransEnabled = false;
    submitAndConfirm();
    dismissMessages();
    EXPECT_EQ(sent({22, 12, 14, 254}), "22=2|12=40|14=9900|254=777");

    openModify(order);
    tapButton(ticket(), "Submit");
    // This fill takes all that was left. There is nothing to correct any more, so the ticket
    // closes instead of asking again, and the count stays at the one order sent before.
    fill(40);
    tapButton(zuno, "Yes");
    EXPECT_EQ(dismissMessages(), QStringList{"Modify failed. Not a pending order"});
    EXPECT_FALSE(ticket());
    EXPECT_EQ(ordersSent(), 1);
}

TEST_F(OrderTicket, CanBeSentAgainAfterTheConnectionWasDown)
{
    logIn();
    openBuy(alpha);
    typeInto(control("txtQty"), "10");
    session().user->bIntractivePortConnect = false;
    submitAndConfirm();
    EXPECT_TRUE(acknowledge("Re-establishing server connection. Kindly try after sometime."));
    // The refused order must leave no row behind in the book.
    EXPECT_EQ(session().oOrderList->getOrderList().rowCount(), 0);

    session().user->bIntractivePortConnect = true;
    // The ticket still holds what was typed, so submitting again is enough.
    submitAndConfirm();
    EXPECT_EQ(sent({14}), "14=10155");
}

TEST_F(OrderTicket, SquaresOffAfterMarket)
{
    broker.status.set(standin::NseCash, {{MarketState::Normal, MarketState::Closed}, {MarketState::AfterMarket}});
    logIn(Mode::Lite);
    const OrderPtr order = newOrder(alpha, "SELL");
    order->setOrderRequestType(C_V_ORDER_REQUEST_SQUAREOFF);
    order->setProductType("D");
    // With 2 as the last argument the text in the middle is the quantity, sent as 12=25; with 1 it
    // is the price.
    zuno->displayOrderEntryPopup(order, "25", 2);
    pick(control("ddlOrderType"), "RL MKT");
    submitAndConfirm();
    EXPECT_TRUE(shows("Square off Order request sent"));
    // In the after-market session the product type D goes out as AD. A market order carries 14=0,
    // and a square off is sent as a new order.
    EXPECT_EQ(sent({11, 12, 14, 72, 368, 22}), "11=2|12=25|14=0|72=2|368=AD|22=1");
}

TEST_F(OrderTicket, WarnsOfABannedFutureAndHoldsItToItsLot)
{
    standin::Instrument& future = broker.market.instrument("ALPHA", standin::NseDerivatives, "FUTSTK");
    future.banned = true;
    logIn(Mode::Lite);
    session().user->bBannedScripUserStatus = true;
    openBuy(future);
    ASSERT_TRUE(webIsIdle());
    typeInto(control("txtQty"), "100");
    tapButton(ticket(), "Submit");
    // The question about the ban comes before the check of the lot: 100 is no multiple of 250, but
    // that is said only after Yes.
    ASSERT_TRUE(shows("Security is in banned list, do you want to place order?"));
    tapButton(zuno, "Yes");
    EXPECT_TRUE(acknowledge("Quantity should be in multiples of market lot 250"));
    EXPECT_EQ(ordersSent(), 0);

    // Now the look-up of the ban itself fails, which the ticket has to report.
    broker.next(-55).status(500);
    zuno->displayOrderEntryPopup(newOrder(future), {}, 1);
    EXPECT_TRUE(shows("Failed to retrieve Banned Scrip Status"));
}

TEST_F(OrderTicket, ConfirmsAGulfOrderWithItsBrokerage)
{
    logIn(Mode::Lite, "GULF");
    openBuy(broker.market.instrument("PEARL", standin::Adx));
    typeInto(control("txtQty"), "100");
    pick(control("ddlFill"), "AON");
    tap(control("chkPrivateOrder"));
    tapButton(ticket(), "Submit");
    // The amount has to stand in the question itself, before the user says yes.
    EXPECT_TRUE(visibleTexts(topPopUp(zuno)).contains("812.00"));
    tapButton(zuno, "Yes");
    // On this exchange AON is a fill type and goes into 480, so the validity tag 16 stays empty.
    // The ticked box becomes 481=5.
    EXPECT_EQ(sent({14, 16, 480, 481}), "14=737|16=|480=1|481=5");
}

TEST_F(OrderTicket, TakesTheGoodTillTimeFromThePicker)
{
    logIn(Mode::Lite, "DGCX");
    iServerTimeDifference = 0;
    DGCX_EX_END_TIME = "23:30:00";
    openBuy(broker.market.instrument("GOLD", standin::Dgcx));
    typeInto(control("txtQty"), "1");
    pick(control("ddlValidity"), "GTT");
    tap(control("toggleButtonTime"));
    // The picker is accepted as it opens, so the end time of 23:30:00 set above comes out as
    // 477=233000.
    tapButton(zuno, "OK");
    submitAndConfirm();
    EXPECT_EQ(sent({16, 477}), "16=7|477=233000");
}

TEST_F(OrderTicket, SendsMarginPlusWithASecondLegInRange)
{
    logIn(Mode::Lite);
    openBuy(alpha);
    chooseMarginPlus();
    // The range runs from 20 percent below 100.50 to 20 percent above it. The 80 typed below falls
    // just short of 80.40.
    EXPECT_EQ(textOf("lblLPR"), "LPR: 80.40 - 120.60");
    typeInto(control("txtQty"), "10");
    typeInto(control("txtSecondLegTriggerPrice"), "99");
    typeInto(control("txtSecondLegPrice"), "80");
    pressKey(zuno, Qt::Key_Return);
    // The ticket is locked while the submission is under way, and the refusal unlocks it with the
    // focus on the field at fault.
    EXPECT_FALSE(control("btnSubmit")->isEnabled() || control("txtQty")->isEnabled());
    EXPECT_TRUE(acknowledge("Limit price out of range"));

    EXPECT_TRUE(control("txtSecondLegPrice")->hasFocus());
    typeInto(control("txtSecondLegPrice"), "98");
    submitAndConfirm();
    // Price and trigger in the request are those of the second leg, 98 and 99.
    EXPECT_EQ(sent({368, 72, 14, 15}), "368=MP|72=3|14=9800|15=9900");
}

TEST_F(OrderTicket, MarginPlusNeverGoesWithoutTheLegThatTheUserSaw)
{
    logIn(Mode::Lite);
    // These are bodies of an answer that arrives, so "500" is text here and no status of the
    // server.
    for (const char* answer : {"-102", "500", "", "garbage", "0|1|Not today", "-101", "0|0|1|2|3|4"}) {
        SCOPED_TRACE(answer);
        openBuy(alpha);
        chooseMarginPlus();
        typeInto(control("txtQty"), "10");
        // Set after the product was chosen, so it meets the request that Submit makes: the leg is
        // fetched anew before the order may go.
        broker.next(-54).answer(answer);
        tapButton(ticket(), "Submit");
        ASSERT_TRUE(webIsIdle());

        const QHash<QString, QString> messages{
            {"0|1|Not today", "Not today"},
            {"-101", "Failed to process request at server. Please try after sometime."}};
        // The last answer is well formed and brings no refusal. Even so no question opens, and the
        // second leg is hidden as in the other cases.
        if (answer != QString("0|0|1|2|3|4")) {
            EXPECT_TRUE(acknowledge(messages.value(answer, noMarginPlus)));
            EXPECT_EQ(textOf("ddlProductType"), "MARGIN");
        }
        EXPECT_TRUE(topPopUp(zuno) == ticket() && control("btnSubmit")->isEnabled());
        EXPECT_FALSE(control("grpSecondLegOrder")->isVisible());
    }

    openBuy(alpha);
    setNetworkAvailable(false);
    EXPECT_TRUE(acknowledge("Connection lost."));
    pick(control("ddlProductType"), "MARGINPLUS");
    EXPECT_TRUE(acknowledge(noMarginPlus));
    EXPECT_TRUE(control("btnBack")->isEnabled());
    // Counts for all the rounds above as well as for the attempt without a network.
    EXPECT_EQ(ordersSent(), 0);
}

TEST_F(OrderTicket, AMarginPlusModifyKeepsItsSideOrCloses)
{
    const QString order = broker.orders.place(alpha, standin::Side::Sell, 10, 11000, "MP");
    logIn(Mode::Lite);
    // A new order falls back to MARGIN when this request fails. A modify cannot change its
    // product, so its ticket closes.
    broker.next(-54).drop();
    openModify(order);
    EXPECT_TRUE(acknowledge(noMarginPlus));
    EXPECT_FALSE(ticket());

    openModify(order);
    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(textOf("ddlBuySell"), "BUY");
    pick(control("ddlSecondLegOrderType"), "RL MKT");
    submitAndConfirm();
    // The ticket shows BUY, yet the request must carry 11=2, the selling side on which the order
    // was placed.
    EXPECT_EQ(sent({22, 11, 72, 368}), "22=2|11=2|72=2|368=MP");
}

TEST_F(OrderTicket, OnlyTheRightTokenSendsTheOrder)
{
    const QString order = broker.orders.place(alpha, standin::Side::Buy, 100, 10000);
    logIn(Mode::Lite);
    session().user->b2FATransEnabled = true;
    openModify(order);
    submitAndConfirm();
    for (const char* locked : {"txtPrice", "ddlValidity", "btnClear"})
        EXPECT_FALSE(control(locked)->isEnabled()) << locked;
    enterToken("000000");
    EXPECT_TRUE(eventually([&] { return !textOf("lblError").isEmpty(); }));
    tapButton(ticket(), "Cancel");
    // Leaving the token panel frees the price again, but the product type stays locked because
    // this is a modify.
    EXPECT_TRUE(control("txtPrice")->isEnabled() && !control("ddlProductType")->isEnabled());
    EXPECT_EQ(ordersSent(), 0);

    typeInto(control("txtPrice"), "99");
    submitAndConfirm();
    enterToken("123456");
    // A second Return after the right token must not send the order twice.
    pressKey(zuno, Qt::Key_Return);
    EXPECT_TRUE(shows("Modify Order request sent"));
    EXPECT_EQ(sent({14}), "14=9900");
    EXPECT_EQ(ordersSent(), 1);
}

TEST_F(OrderTicket, ATokenAcceptedTooLateSendsNothing)
{
    logIn(Mode::Lite);
    session().user->b2FATransEnabled = true;
    broker.every(-31).withhold();
    openBuy(alpha);
    typeInto(control("txtQty"), "10");
    submitAndConfirm();
    enterToken("123456");
    // The first token is still being checked when the user goes back and submits again. Its late
    // acceptance must not send the order, although a token panel is open once more.
    tapButton(ticket(), "Cancel");
    submitAndConfirm();
    ASSERT_TRUE(received(-31));
    broker.release();
    EXPECT_EQ(ordersSent(), 0);

    enterToken("123456");
    ASSERT_TRUE(received(-31, 2));
    // This time the ticket is gone when the acceptance arrives.
    tapButton(ticket(), "Back");
    broker.release();
    EXPECT_EQ(ordersSent(), 0);

    // For this vendor the order goes without a token, although b2FATransEnabled is still set. The
    // count of 1 also shows that the released checks sent nothing.
    session().user->iVendorID = C_V_VENDOR_CIPHER;
    openBuy(alpha);
    typeInto(control("txtQty"), "10");
    submitAndConfirm();
    EXPECT_EQ(ordersSent(), 1);
}

TEST_F(OrderTicket, WaitsForTheInstrumentsPreOpenStatus)
{
    logIn(Mode::Lite);
    session().user->saCRPProductTypeAllowedForUser << "15:DELIVERY";
    session().hMarketStatus[15][2] = {15, "SPOS PreOpen", 1};
    // A copy, so that the new segment does not change the instrument the other steps of the
    // fixture share.
    standin::Instrument share = alpha;
    share.segment = 15;
    const OrderPtr order = newOrder(share);

    broker.next(-47).answer("1|0");
    zuno->displayOrderEntryPopup(order, {}, 1);
    // Until the status has come the user can leave, but neither submit nor change the instrument.
    EXPECT_TRUE(control("btnBack")->isEnabled());
    EXPECT_FALSE(control("btnSubmit")->isEnabled() || control("btnChangeScrip")->isEnabled());
    ASSERT_TRUE(webIsIdle());
    EXPECT_TRUE(control("btnSubmit")->isEnabled() && !control("txtDiscQty")->isVisible());

    // A failed look-up does not block the ticket, in contrast to the expired session below, which
    // closes it.
    broker.next(-47).status(503);
    zuno->displayOrderEntryPopup(order, {}, 1);
    ASSERT_TRUE(webIsIdle());
    EXPECT_TRUE(control("btnSubmit")->isEnabled());
    EXPECT_EQ(order->getScripDetails()->getSPOS(), 1);

    broker.next(-47).answer("-100");
    zuno->displayOrderEntryPopup(order, {}, 1);
    EXPECT_TRUE(shows(MsgSessionExpired));
    EXPECT_FALSE(ticket());
}

TEST_F(OrderTicket, WithoutProductsOnlyLetsTheUserLeave)
{
    logIn(Mode::Lite);
    // The one product listed belongs to another segment, so the ticket has nothing to offer for
    // this instrument.
    session().user->saCRPProductTypeAllowedForUser = {"3:DELIVERY"};
    broker.forgetRequests();
    zuno->displayOrderEntryPopup(newOrder(alpha), {}, 1);
    EXPECT_TRUE(acknowledge("Failed to load screen"));
    EXPECT_TRUE(acknowledge("Product Types not allowed for this segment"));
    EXPECT_FALSE(control("btnSubmit")->isEnabled() || control("btnClear")->isEnabled());
    tapButton(ticket(), "Back");
    EXPECT_FALSE(ticket());
    // A ticket that cannot be used asks for no quote either; the requests of the login were
    // forgotten above.
    EXPECT_TRUE(webIsIdle() && broker.count(206) == 0);
}

TEST_F(OrderTicket, AsksForAnotherInstrumentOnTheChosenSide)
{
    logIn(Mode::Lite);
    QList<std::pair<int, int>> events;
    QObject listener;
    session().root.addEventListener(CustomEvent::CHANGE_SCRIP_ORDERENTRY, &listener, [&](const CustomEvent& event) {
        events.append({payload<int>(event.oData), payload<int>(event.oSource)});
    });
    openBuy(alpha);
    pick(control("ddlBuySell"), "SELL");
    tap(control("btnChangeScrip"));
    EXPECT_FALSE(ticket());
    // The lists are compared whole, so the two events must come in this order and without repeats.
    EXPECT_EQ(events, (QList<std::pair<int, int>>{{3, 2}, {0, 0}}));
}

TEST_F(OrderTicket, ScrollsInALowWindowWithItsButtonsInReach)
{
    logIn(Mode::Lite, "GULF");
    session().user->b2FATransEnabled = true;
    resizeWindow(*zuno, {800, 400});
    // The visible region equals the full rectangle only if no part of the control is scrolled away
    // or covered.
    const auto inSight = [&](const char* name) { return control(name)->visibleRegion() == control(name)->rect(); };
    openBuy(broker.market.instrument("PEARL", standin::Adx));
    pick(control("ddlValidity"), "GTD");
    typeInto(control("txtQty"), "10");
    typeInto(control("txtDay"), "3");
    EXPECT_FALSE(inSight("chkPrivateOrder"));
    // Moving the focus with Tab has to scroll the box into view while Submit stays in reach.
    pressKey(zuno, Qt::Key_Tab);
    pressKey(zuno, Qt::Key_Tab);
    EXPECT_TRUE(inSight("chkPrivateOrder") && inSight("btnSubmit"));
    snapshot(zuno, "ticket-low");

    tapButton(ticket(), "Submit");
    tapButton(zuno, "Yes");
    EXPECT_TRUE(inSight("btnBack"));
    snapshot(zuno, "ticket-low-token");
    enterToken("123456");
    EXPECT_TRUE(shows("New Order request sent"));
}

/// Every control lies inside the window and has room for its text, in each theme and either way up.
TEST_F(OrderTicket, FitsTheWindow)
{
    const QString order = broker.orders.place(alpha, standin::Side::Sell, 100, 11000);
    // Opens the Gulf exchange to this account, so that its instrument can be used in each of the
    // themes.
    broker.accounts["TRADER"].segments << standin::Adx;
    for (const QString edition : themedEditions) {
        const Themed themed(edition);
        logIn(Mode::Lite);
        finishAnimations();
        const auto check = [&](const QString& name) {
            for (const bool portrait : {false, true}) {
                // The ticket stays open while the window changes shape, so its layout has to adapt
                // in place.
                resizeWindow(*zuno, portrait ? QSize(768, 1024) : QSize(1024, 768));
                snapshot(zuno, "ticket-" + name + '-' + edition + (portrait ? "-portrait" : ""));
                EXPECT_TRUE(zuno->rect().contains(ticket()->geometry()));
                // A scroll bar without range means that everything fits without scrolling.
                EXPECT_EQ(ticket()->findChild<ScrollPane*>()->verticalScrollBar()->maximum(), 0) << name.toStdString();
                for (const QLabel* label : ticket()->findChildren<QLabel*>()) {
                    EXPECT_TRUE(!label->isVisible() || label->sizeHint().width() <= label->width())
                        << name.toStdString() << ": " << label->text().toStdString();
                }
            }
        };
        openBuy(broker.market.instrument("TOP50", standin::NseDerivatives, "OPTIDX"));
        pick(control("ddlBuySell"), "SELL");
        pick(control("ddlOrderType"), "SL");
        check("option");
        openBuy(broker.market.instrument("PEARL", standin::Adx));
        pick(control("ddlValidity"), "GTD");
        check("gulf");
        openModify(order);
        ASSERT_TRUE(webIsIdle());
        check("modify");
        openBuy(alpha);
        check("cash");
        // Set after the plain cash ticket was checked, so that submitting now opens the token
        // panel.
        session().user->b2FATransEnabled = true;
        typeInto(control("txtQty"), "100");
        submitAndConfirm();
        check("token");
        openBuy(broker.market.instrument("GOLD", standin::Mcx));
        chooseMarginPlus();
        check("marginplus");

        // The logout has to close the open ticket, and its requests must end before the theme is
        // taken away.
        zuno->sendLogoutRequest();
        EXPECT_FALSE(ticket());
        ASSERT_TRUE(webIsIdle());
    }
}

} // namespace
