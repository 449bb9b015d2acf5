/*
 * Picks the order class that fits an instrument, and readies a filled order for sending as an
 * entry or as a modification. Both setters change the very order they are given, so a caller who
 * still needs the earlier values must copy them first.
 */
#include "bl/trading/orders/OrderManager.h"

#include "bl/trading/orders/CashNSpotOrder.h"
#include "bl/trading/orders/FutureOrder.h"
#include "bl/trading/orders/InstrumentClass.h"
#include "bl/trading/orders/OptionOrder.h"
#include "common/OrderVocabulary.h"

using namespace Constants;

OrderPtr OrderManager::createOrder(int instrumentId)
{
    switch (instrumentClass(instrumentId)) {
    case InstrumentClass::Equity:
    case InstrumentClass::Spot:
        return std::make_shared<CashNSpotOrder>();
    case InstrumentClass::Future:
    case InstrumentClass::Commodity:
    case InstrumentClass::Currency:
        return std::make_shared<FutureOrder>();
    case InstrumentClass::Option:
        return std::make_shared<OptionOrder>();
    // Ends in null, which OrderListManager::mergeOrder takes as the sign to leave the record out.
    case InstrumentClass::Untraded:
        break;
    }
    return nullptr;
}

OrderPtr OrderManager::setNewOrder(OrderPtr order)
{
    order->setOrderRequestType(C_V_ORDER_REQUEST_ENTRY);
    order->setOrderTime({});
    order->setAMOId({});
    order->setClientOrderId(1);
    order->setExchangeOrderId({});
    order->setGatewayOrderId({});
    return order;
}

OrderPtr OrderManager::setModifyOrder(OrderPtr order, qint64 quantity)
{
    order->setOrderRequestType(C_V_ORDER_REQUEST_MODIFY);
    order->setQuantity(quantity);
    return order;
}
