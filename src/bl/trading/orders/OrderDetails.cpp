/*
 * Makes, renews and reads back the rows of the order and trade books. Both factories begin with
 * emptyRow, which lets the instrument choose the class of the order. An order row is then filled
 * by updateOrderDetails, the same method that renews it later, and that ends by saving the values
 * as confirmed. A trade row is filled directly and saves no such values.
 */
#include "bl/trading/orders/OrderDetails.h"

#include "bl/trading/orders/OrderManager.h"
#include "common/Dates.h"
#include "common/Numbers.h"
#include "common/OrderVocabulary.h"
#include "common/Texts.h"

using namespace Constants;
using namespace Utilities;

namespace {

OrderDetailsPtr emptyRow(const ScripPtr& scrip)
{
    // Null stands for two cases, a missing instrument and an id for which no order is made; both
    // factories pass it on to their caller.
    OrderPtr order = scrip ? OrderManager::createOrder(scrip->getInstrumentId()) : nullptr;
    if (!order)
        return nullptr;
    auto row = std::make_shared<OrderDetails>();
    row->oIOrder = std::move(order);
    return row;
}

} // namespace

OrderDetailsPtr OrderDetails::createOrderDetails(const OrderRecord& record)
{
    OrderDetailsPtr row = emptyRow(record.order.oScrip);
    if (!row)
        return nullptr;

    // The caller's record is const, so the tidying works on a copy.
    OrderRecord tidied = record;
    OrderFields& order = tidied.order;
    // A flag that is neither of the two words is left as it is.
    if (order.sCOL == C_S_OFF)
        order.sCOL = OrderFields::colOff;
    else if (order.sCOL == C_S_ON)
        order.sCOL = OrderFields::colOn;
    order.sProtPercentage = QString::number(toInt64(order.sProtPercentage));
    row->updateOrderDetails(tidied);
    return row;
}

OrderDetailsPtr OrderDetails::createTradeDetails(const TradeRecord& record)
{
    OrderDetailsPtr row = emptyRow(record.scrip);
    if (!row)
        return nullptr;

    // Fields that are not named here fall back to their defaults. The instrument must be among the
    // named ones, because setFields replaces the whole order.
    row->oIOrder->setFields({.sOrderSide = record.side,
                             .sPrice = record.price,
                             .sProductType = record.productType,
                             .oScrip = record.scrip,
                             .sOrderTime = record.orderTime,
                             .sGatewayOrderId = record.gatewayOrderId,
                             .sExchangeOrderId = record.exchangeOrderId,
                             .iClientOrderId = record.clientOrderId,
                             .sParticipantId = record.participantId});
    row->iTradedQty = record.tradedQty;
    row->sTradeNo = record.tradeNo;
    row->sTradedValue = record.tradedValue;
    row->sTime = record.time;
    row->iPreOrderStatus = record.preOrderStatus;
    row->sInitiatedFrom = record.initiatedFrom;
    row->sModifiedFrom = record.modifiedFrom;
    return row;
}

QString OrderDetails::goodTillTime(const QString& validity, const QString& time)
{
    // Eight characters are accepted as well as six because a row's own time, such as "09:15:00",
    // comes back here when its record() is used. A "-" is one character long and so gives "-"
    // again.
    return validity == C_S_VALUE_GTT && (time.size() == 6 || time.size() == 8) ? FormatTime(time) : C_S_HYPHEN;
}

void OrderDetails::updateOrderDetails(const OrderRecord& record)
{
    OrderFields order = record.order;
    // The record's request type and market status are overwritten with those the order already
    // has, before setFields would lose them.
    order.iOrderReqType = oIOrder->getOrderRequestType();
    order.sMarketStatus = oIOrder->getMarketStatus();
    order.sGTTtime = goodTillTime(order.sValidity, order.sGTTtime);
    oIOrder->setFields(std::move(order));

    sTime = record.time;
    iPendingQty = record.pendingQty;
    iTradedQty = record.tradedQty;
    iOrderStatus = record.status;
    sReason = record.reason;
    iPreOrderStatus = record.preOrderStatus;
    sInitiatedFrom = record.initiatedFrom;
    sModifiedFrom = record.modifiedFrom;
    // The renewed values replace what a refused request would have gone back to, so the saved
    // order and the note of an answered change are dropped.
    oBeforeRequest.reset();
    iAnsweredChange = 0;
    // Has to stay last: it copies the values set above, and an earlier call would save the old
    // quantities and status as the confirmed ones.
    takeSnapshot();
}

OrderRecord OrderDetails::record() const
{
    // The trade number, the traded value, the sending time, the saved values and the unconfirmed
    // text are not part of a record, so a row made from it starts without them.
    return {.order = oIOrder->fields(),
            .time = sTime,
            .pendingQty = iPendingQty,
            .tradedQty = iTradedQty,
            .status = iOrderStatus,
            .reason = sReason,
            .preOrderStatus = iPreOrderStatus,
            .initiatedFrom = sInitiatedFrom,
            .modifiedFrom = sModifiedFrom};
}

void OrderDetails::takeSnapshot()
{
    const OrderFields& order = oIOrder->fields();
    sOldPrice = order.sPrice;
    sOldTrigPrice = order.sTriggerPrice;
    sOldValidity = order.sValidity;
    sOldProductType = order.sProductType;
    sOldDays = order.sDays;
    sOldOrderType = order.sOrderType;
    iOldQuantity = order.iQuantity;
    iOldDiscQty = order.iDiscQty;
    iOldTradedQty = iTradedQty;
    iOldPendingQty = iPendingQty;
    iOldOrderStatus = iOrderStatus;
}

QString OrderDetails::statusText() const
{
    // The unconfirmed text only covers the status; iOrderStatus keeps its value underneath and
    // shows again once the text is empty.
    return sUnconfirmed.isEmpty() ? Utilities::getOrderStatus(iOrderStatus) : sUnconfirmed;
}
