#include "bl/trading/orders/OrderListManager.h"
#include "common/Settings.h"
#include "common/Tags.h"
#include "support/ui/Screenshots.h"
#include "support/ui/TradingTerminal.h"
#include "ui/components/PopUp.h"
#include "ui/components/RowList.h"
#include "ui/renderers/BookTexts.h"
#include "ui/renderers/OrderBookDetails.h"

#include <QLabel>

using namespace Constants;

namespace {

class Books : public TradingTerminal {
protected:
    // The result is not checked for null, so the order must be in the session's list already. It
    // is the live row: what is written through it changes what the book holds.
    OrderDetails& record(const QString& order) const { return *session().oOrderList->findOrder(order); }

    /// What comes of a button of the order's details.
    QString answerTo(const QString& button, const QString& order)
    {
        openDetails(order);
        tapButton(zuno, button);
        // An empty string means that no message came up at all.
        return dismissMessages().join('|');
    }
};

TEST_F(Books, SayThatTheyAreEmptyOnlyUntilTheirFirstRow)
{
    // With "N" the orders travel over the web and not over the socket.
    broker.loginAnswer.tail[standin::LoginAnswer::OrderRouting] = "N";
    logIn();
    EXPECT_EQ(orderBook().list->noDataText(), "No orders.");

    broker.next(121).answer("1");
    openTicket("ALPHA");
    enter({.quantity = "1"});
    submitAndConfirm();
    dismissMessages();
    // The order book has no row here and still does not bring its text back. The trade book, which
    // no trade has reached, keeps its own.
    EXPECT_TRUE(orderBook().rows.isEmpty());
    EXPECT_EQ(orderBook().list->noDataText(), "");
    EXPECT_EQ(tradeBook().list->noDataText(), "No trades.");
}

TEST_F(Books, TheSelectionAndTheDetailsStayWithTheirOrder)
{
    // A second order gives the first place to someone else, so that the selection has somewhere to
    // move from.
    broker.orders.place(alpha, standin::Buy, 10, 9000);
    const QString order = broker.orders.place(alpha, standin::Buy, 100, 10000);
    logIn();
    openDetails(order);

    record(order).sTime = "2000-01-01 091500";
    session().oOrderList->getOrderList().refresh(record(order));
    EXPECT_EQ(detail("Time"), "2000-01-01 09:15:00");
    // The far-off date moves the order to row 0, and the selection has to move along with it.
    record(order).sTime = "2999-01-01 091500";
    session().oOrderList->getOrderList().refresh(record(order));
    EXPECT_EQ(orderBook().placeOf(order), 0);
    EXPECT_EQ(orderBook().list->currentIndex().row(), 0);
}

TEST_F(Books, AnOrderThatFillsUnderItsDetailsCannotBeChanged)
{
    logIn();
    for (const QString button : {"Modify", "Cancel"}) {
        const QString order = broker.orders.place(alpha, standin::Buy, 100, 10000);
        // The order is placed after the login, so its own messages are cleared away before those
        // of the fill are looked at.
        dismissMessages();
        openDetails(order);
        broker.orders.fill(order, 100);
        dismissMessages();
        EXPECT_EQ(detail("Status"), "EXECUTED");
        tapButton(zuno, button);
        EXPECT_EQ(dismissMessages(), QStringList{button + " failed. Not a pending order"});
        // Neither the details nor a ticket is left open after the refusal.
        EXPECT_FALSE(topPopUp(zuno));
    }
    EXPECT_EQ(ordersSent(), 0);
}

TEST_F(Books, RefuseWhatMayNotBeChanged)
{
    const QString plain = broker.orders.place(alpha, standin::Buy, 100, 10000);
    const QString leg = broker.orders.place(alpha, standin::Sell, 10, 11000, "MP");
    logIn(Mode::Lite);
    record(leg).oIOrder->setLegIndicator(1);
    EXPECT_EQ(answerTo("Modify", leg), "Modify Order not allowed for First Leg Orders ");

    // The leg indicator is still 1. A modify now names the exchange before the first leg, while a
    // cancellation names Margin Plus before the exchange, so the order of the checks differs
    // between the two buttons.
    bNSE_OrderAllowed = false;
    EXPECT_EQ(answerTo("Modify", leg), "You can not modify order for NSE, Please contact your Broker");
    EXPECT_EQ(answerTo("Cancel", leg), "Cancel Order not allowed for Margin Plus Orders");
    EXPECT_EQ(answerTo("Cancel", plain), "You can not cancel order for NSE, Please contact your Broker");
    EXPECT_FALSE(topPopUp(zuno));

    bNSE_OrderAllowed = true;
    // The same order as second leg may be modified: no message comes, and the ticket opens.
    record(leg).oIOrder->setLegIndicator(2);
    EXPECT_EQ(answerTo("Modify", leg), "");
    EXPECT_TRUE(ticket());
}

TEST_F(Books, ACancellationSpeaksAsTheExchangeWantsAndLeavesTheRowAlone)
{
    const QString order =
        broker.orders.place(broker.market.instrument("ALPHA", standin::BseCash), standin::Buy, 7, 900);
    logIn(Mode::Lite);
    session().user->sBSEPartType = "40";
    session().user->b2FATransEnabled = true;
    // This is the order inside the book's row. Its terms are changed by hand and copied into a
    // snapshot, so that any trace the cancellation leaves on the row shows in the last comparison.
    IOrder& held = *record(order).oIOrder;
    held.setOrderType("SL MKT");
    held.setPrice("0");
    held.setTriggerPrice("11000");
    held.setValidity("GTT");
    held.setGTTtime("15:30:00");
    held.getScripDetails()->setStrikePrice("0");
    const OrderFields before = held.fields();

    // The look-up that follows the acceptance would bring the broker's own terms.
    broker.next(-23).answer("");
    cancel(order);
    // SL MKT goes out as 72=4, the price as 14=0 with the trigger in 15, and 15:30:00 loses its
    // colons to become 477=153000. The 40 comes from the user's sBSEPartType.
    EXPECT_EQ(sent({22, 72, 12, 14, 15, 477, 404}), "22=3|72=4|12=7|14=0|15=11000|477=153000|404=40");
    // A strike price of "0" yields no value in the request.
    EXPECT_EQ(broker.last(121).value(C_V_TAG_STRIKEPRICE), "");
    EXPECT_TRUE(held.fields() == before);
}

TEST_F(Books, ACancellationKeepsAFillTypeThatTheServerHasYetToConfirm)
{
    const QString order =
        broker.orders.place(broker.market.instrument("PEARL", standin::Adx), standin::Buy, 7, 700, "D", "GULF");
    logIn(Mode::Lite, "GULF");
    record(order).oIOrder->setValidity("8");
    cancel(order);
    // The 8 stays in the validity tag 16 and is not moved to 480, which goes out empty.
    EXPECT_EQ(sent({22, 16, 480}), "22=3|16=8|480=");
}

TEST(OrderDetailLines, TellValidityFromFillTypeOnTheGulfExchanges)
{
    // Returns the values of three captions in the order of the details. A line without a value is
    // dropped, whereas an empty value stays and shows as two bars in a row, as in "GTD||No".
    const auto shown = [](int segment, const QString& validity, const QString& fill, const QString& flag = {}) {
        const ScripPtr scrip = Scrip::createScripFromDetails(segment, 1, "PEARL", "", "", "", "", "EQUITIES");
        const auto row = OrderDetails::createOrderDetails(
            {.order = {.sValidity = validity, .oScrip = scrip, .sPrivateOrder = flag, .iFillType = fill}});
        QStringList values;
        for (const OrderDetailLine& line : orderDetailLines(*row)) {
            if (line.value && QStringList{"Validity", "Fill Type", "Private Order"}.contains(line.caption))
                values << *line.value;
        }
        return values.join('|');
    };
    EXPECT_EQ(shown(standin::Adx, "", "1", "5"), "-|AON|Yes");
    EXPECT_EQ(shown(standin::Adx, "FAK", "8", "6"), "-|FAK|No");
    // On this exchange a fill type may stand in the validity field: the 6 is shown as Fill or Kill
    // under Fill Type, and Validity gets a dash. As the flag, 5 and 7 mean Yes, while 6 and an
    // empty one mean No.
    EXPECT_EQ(shown(standin::Adx, "6", ""), "-|Fill or Kill|No");
    EXPECT_EQ(shown(standin::Dfm, "DAY", "2", "7"), "DAY|AT BEST|Yes");
    EXPECT_EQ(shown(standin::Dfm, "GTD", ""), "GTD||No");
    // Off the Gulf exchanges the fill type and the flag are given but not shown.
    EXPECT_EQ(shown(standin::NseCash, "DAY", "1", "5"), "DAY");
}

TEST(BookTimes, AreTheSecondPieceOfTheStamp)
{
    // The piece gets its colons when it has none, so 0915 becomes 09:15, and a third piece is
    // ignored. A leading space does not count as a first piece, which is why " 091500" has no
    // time.
    for (const auto& [stamp, time] : {std::pair{"2026-06-14 091500", "09:15:00"},
                                      {"14JUN2026 0915", "09:15"},
                                      {"14JUN2026 09:15:07 IST", "09:15:07"},
                                      {"091500", ""},
                                      {" 091500", ""},
                                      {"0", ""}}) {
        OrderDetails record;
        record.sTime = stamp;
        EXPECT_EQ(BookTexts::time(record), time) << stamp;
    }
}

TEST_F(Books, TheDetailsFitTheWindowInEveryTheme)
{
    const auto place = [this](const char* symbol, int segment, standin::Side side, qint64 quantity, qint64 price) {
        return broker.orders.place(broker.market.instrument(symbol, segment), side, quantity, price, "M");
    };
    // The orders differ in what is filled: 5 of 5, 2 of 12, 25000 of 125000 and 0 of 300. They are
    // placed before the first login and serve all themes.
    broker.orders.fill(place("USDINR", standin::NseCurrency, standin::Sell, 5, 612575000), 5);
    broker.orders.fill(place("GOLD", standin::Mcx, standin::Buy, 12, 2700000), 2);
    const QString order = place("PEARL", standin::Adx, standin::Sell, 125000, 790);
    broker.orders.fill(order, 25000);
    place("Q&Z", standin::NseCash, standin::Buy, 300, 0);

    for (const QString edition : themedEditions) {
        const Themed themed(edition);
        logIn(Mode::Lite);
        // A long reason with markup in it strains the wrapping. It is set after the login because
        // the record is looked up in the session's list.
        record(order).sReason = "RMS: Margin exceeds. Required 98,750.00, available 12,000.00 for this client across "
                                "<b>all</b> exchanges and segments";
        for (const QString shape : {"wide", "tall"}) {
            shape == "wide" ? turnToLandscape() : turnToPortrait();
            // On the second shape the details are still open from the first, so this also checks
            // that turning the window closes them.
            EXPECT_FALSE(topPopUp(zuno));
            const auto picture = [&](const char* name) {
                finishAnimations();
                snapshot(zuno, "books-" + edition + '-' + shape + '-' + name);
            };
            tradeBook();
            picture("trades");
            orderBook();
            picture("orders");
            openDetails(order);
            picture("details");
            ASSERT_TRUE(topPopUp(zuno));
            EXPECT_TRUE(zuno->rect().contains(topPopUp(zuno)->geometry()));
            for (const QLabel* label : topPopUp(zuno)->findChildren<QLabel*>()) {
                // A wrapping label needs enough height for its width, any other enough width for
                // its hint; hidden labels are passed over.
                EXPECT_TRUE(!label->isVisible()
                            || (label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                                  : label->sizeHint().width() <= label->width()))
                    << label->text().toStdString();
            }
        }
        // The session ends and its requests run out before the theme goes and the next pass logs
        // in.
        zuno->sendLogoutRequest();
        ASSERT_TRUE(webIsIdle());
    }
}

} // namespace
