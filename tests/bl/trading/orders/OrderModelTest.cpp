/*
 * Checks how order objects are chosen, copied, sent again and shown as rows. Segment ids go
 * through OrderManager::createOrder to find the class made for each, while sample orders built
 * from text changes go through setModifyOrder, setNewOrder and the OrderDetails factories.
 * Modified and renewed orders are compared as whole OrderFields values, so a field changed by
 * accident fails the test as well. Rows are built from order or trade records, and their order
 * object is then read back.
 */
#include "bl/trading/orders/CashNSpotOrder.h"
#include "bl/trading/orders/FutureOrder.h"
#include "bl/trading/orders/OptionOrder.h"
#include "bl/trading/orders/OrderDetails.h"
#include "bl/trading/orders/OrderManager.h"
#include "common/Segments.h"
#include "support/SampleOrders.h"

#include <gtest/gtest.h>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

// Tells the class by casting at run time. A null pointer fails each cast and gives '-', so a
// missing order can be recorded like a class.
char classOf(const OrderPtr& order)
{
    if (std::dynamic_pointer_cast<CashNSpotOrder>(order))
        return 'C';
    if (std::dynamic_pointer_cast<FutureOrder>(order))
        return 'F';
    return std::dynamic_pointer_cast<OptionOrder>(order) ? 'O' : '-';
}

OrderRecord recordOf(const QString& changes)
{
    // 60 pending and 40 traded make up the sample order's quantity of 100; a row must remember
    // these numbers and the status as its old values.
    return {.order = sampleOrder(C_V_DGCX_DERIVATIVES, u"FUTCOM"_s, changes)->fields(),
            .pendingQty = 60,
            .tradedQty = 40,
            .status = 5};
}

} // namespace

TEST(OrderModel, EachInstrumentIdHasItsClassWhichACloneKeeps)
{
    std::string classes;
    for (int id = 0; id <= 36; ++id) {
        const OrderPtr order = OrderManager::createOrder(id);
        classes += classOf(order);
        EXPECT_EQ(classOf(order ? order->clone() : nullptr), classes.back());
    }
    // The character at an index is the class for that id, ten ids to a line: id 23 gives the O in
    // the third line, and id 36 gives no order.
    EXPECT_EQ(classes, "CFFOOFCCFF"
                       "CFFFFFFFF-"
                       "---O------"
                       "-FFFFF-");
}

TEST(OrderModel, AModificationKeepsTheNumbersThatANewOrderDrops)
{
    const auto placed = u"number=17, gateway=12345, exchangeId=9, amoId=3, time=77"_s;
    const OrderPtr row = sampleOrder(C_V_NSE_CASH, u"EQUITIES"_s, placed);
    const OrderFields before = row->fields();

    OrderFields expected = before;
    expected.iOrderReqType = 2;
    expected.iQuantity = 40;
    // The clone takes the change, so the comparison after this one can show that the row keeps its
    // own quantity and numbers.
    EXPECT_EQ(OrderManager::setModifyOrder(row->clone(), 40)->fields(), expected);
    EXPECT_EQ(row->fields(), before);

    // Apart from the scrip and a client order id of 1, the new order must equal a fresh sample, so
    // the gateway, exchange and AMO numbers and the time are gone.
    expected = sampleOrder(C_V_NSE_CASH)->fields();
    expected.oScrip = before.oScrip;
    expected.iClientOrderId = 1;
    EXPECT_EQ(OrderManager::setNewOrder(row)->fields(), expected);
}

TEST(OrderModel, OnlyANewRowTidiesCOLAndProtection)
{
    const OrderDetailsPtr row = OrderDetails::createOrderDetails(recordOf(u"col=ON, protection= 250 "_s));
    const OrderPtr order = row->oIOrder;
    EXPECT_EQ(order->getCOL(), u"2"_s);
    EXPECT_EQ(order->getProtPercentage(), u"250"_s);
    EXPECT_EQ(order->getOrderRequestType(), 0);
    EXPECT_EQ(row->sOldPrice, u"100.05"_s);
    EXPECT_EQ(std::tie(row->iOldQuantity, row->iOldPendingQty, row->iOldTradedQty, row->iOldOrderStatus),
              std::tuple(100, 60, 40, 5));

    row->updateOrderDetails(recordOf(u"col=ON, price=9900"_s));
    EXPECT_EQ(row->oIOrder, order);
    // Creation turned ON into 2, but an update stores the text as it comes. Readers therefore meet
    // both forms and should ask isCOLOn rather than compare text.
    EXPECT_EQ(order->getCOL(), u"ON"_s);
    EXPECT_TRUE(order->fields().isCOLOn());
    EXPECT_EQ(order->getProtPercentage(), u""_s);
    EXPECT_EQ(row->sOldPrice, u"9900"_s);

    const OrderPtr other = OrderDetails::createOrderDetails(recordOf(u"col=OFF"_s))->oIOrder;
    EXPECT_EQ(other->getCOL(), u"1"_s);
    EXPECT_EQ(other->getProtPercentage(), u"0"_s);
}

TEST(OrderModel, ARowShowsAGoodTillTimeOnlyForThatValidity)
{
    const auto shown = [](const QString& changes) {
        return OrderDetails::createOrderDetails(recordOf(changes))->oIOrder->getGTTtime();
    };
    EXPECT_EQ(shown(u"validity=GTT, until=153045"_s), u"15:30:45"_s);
    EXPECT_EQ(shown(u"validity=GTT, until=15:30:45"_s), u"15:30:45"_s);
    // Six digits or a time with colons can be shown; four digits cannot and give the same dash as
    // another validity.
    EXPECT_EQ(shown(u"validity=GTT, until=1530"_s), u"-"_s);
    EXPECT_EQ(shown(u"validity=DAY, until=153045"_s), u"-"_s);
}

TEST(OrderModel, ATradeRowHoldsItsFillAndAnIndexHasNoRow)
{
    TradeRecord trade{.tradeNo = u"T1"_s, .tradedQty = 30, .price = u"9900"_s, .scrip = sampleScrip(C_V_NSE_CASH)};
    const OrderDetailsPtr row = OrderDetails::createTradeDetails(trade);
    EXPECT_EQ(row->oIOrder->getPrice(), u"9900"_s);
    EXPECT_EQ(row->iTradedQty, 30);
    EXPECT_EQ(row->sOldPrice, u""_s);

    // Only the scrip is exchanged, so the null result is due to the index instrument and not to
    // the fill.
    trade.scrip = sampleScrip(C_V_NSE_CASH, u"INDEX"_s);
    EXPECT_EQ(OrderDetails::createTradeDetails(trade), nullptr);
    EXPECT_EQ(OrderDetails::createOrderDetails({.order = {.oScrip = trade.scrip}}), nullptr);
    EXPECT_EQ(OrderDetails::createOrderDetails({}), nullptr);
}
