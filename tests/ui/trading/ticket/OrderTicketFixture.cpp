#include "OrderTicketFixture.h"

#include "bl/trading/orders/OrderListManager.h"
#include "bl/trading/orders/OrderManager.h"
#include "support/BusRecorder.h"

OrderPtr OrderTicketFixture::newOrder(const standin::Instrument& instrument, const QString& side)
{
    const ScripPtr scrip = Scrip::createScrip(instrument.record().joined(u'$'), "$");
    OrderPtr order = OrderManager::setNewOrder(OrderManager::createOrder(scrip->getInstrumentId()));
    order->setScripDetails(scrip);
    order->setOrderSide(side);
    return order;
}

void OrderTicketFixture::openBuy(const standin::Instrument& instrument)
{
    zuno->displayOrderEntryPopup(newOrder(instrument), {}, 1);
    // What the watch list streams already is not sent again until it moves.
    const BusRecorder quotes{209};
    // The price is set to what it already is, which makes the broker send a quote without changing
    // its value. The recorder stands ready before that.
    broker.market.setPrice(instrument, instrument.quote.last);
    ASSERT_TRUE(eventually([&] { return !quotes.messages.isEmpty() && textOf("lblLTP") != "-"; }));
    settle();
}

void OrderTicketFixture::openModify(const QString& gatewayNo)
{
    const OrderDetailsPtr row = session().oOrderList->findOrder(gatewayNo);
    ASSERT_TRUE(row);
    // The ticket works on a clone, with the pending quantity in place of the ordered one.
    zuno->displayOrderEntryPopup(OrderManager::setModifyOrder(row->oIOrder->clone(), row->iPendingQty),
                                 row->oIOrder->getPrice());
    settle();
}
