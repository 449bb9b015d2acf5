/*
 * Makes a cancel request by copying a book row's record and rewriting the fields that a request
 * words differently from the book.
 */
#include "bl/trading/orders/Cancellation.h"

#include "bl/trading/orders/OrderRequest.h"
#include "bl/trading/orders/OrderRules.h"
#include "bl/trading/orders/OrderTerms.h"
#include "bl/user/User.h"
#include "common/OrderVocabulary.h"
#include "common/Segments.h"

using namespace Constants;

OrderPtr cancellationOf(const OrderDetails& row, const User& user)
{
    const OrderDetailsPtr copy = OrderDetails::createOrderDetails(row.record());
    if (!copy)
        return nullptr;

    IOrder& order = *copy->oIOrder;
    order.setOrderRequestType(C_V_ORDER_REQUEST_CANCEL);
    order.setValidity(validityName(order.fields()));
    // A request knows a market order only by its price of 0.
    const int type = Utilities::getOrderType(order.getOrderType());
    // Only the two market types are renamed; any other type goes out as the row has it.
    if (type == C_V_ORDER_REGULARLOT_MARKET)
        order.setOrderType(C_S_ORDER_REGULARLOT_TEXT);
    else if (type == C_V_ORDER_STOPLOSS_MARKET)
        order.setOrderType(C_S_ORDER_STOPLOSS_TEXT);

    const ScripPtr scrip = order.getScripDetails();
    OrderTerms::dropZeroStrike(*scrip);
    // In the two BSE segments the user's own participant id replaces the one copied from the row;
    // elsewhere the copied one stays.
    if (OrderRules::isAnyOf(scrip->getMarketSegmentId(), {C_V_BSE_CASH, C_V_BSE_DERIVATIVES}))
        order.setParticipantId(user.sBSEPartType);
    return copy->oIOrder;
}
