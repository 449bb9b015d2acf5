#include "OrderTicketFixture.h"

#include "bl/trading/orders/OrderListManager.h"
#include "bl/trading/orders/OrderManager.h"
#include "ui/components/CallDown.h"
#include "ui/trading/ticket/OrderEntryPopup.h"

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
    broker.market.setPrice(instrument, instrument.quote.last);
    ASSERT_TRUE(eventually([&] { return textOf("lblLTP") != "-"; }));
    settle();
}

void OrderTicketFixture::openModify(const QString& gatewayNo)
{
    const OrderDetailsPtr row = session().oOrderList->findOrder(gatewayNo);
    ASSERT_TRUE(row);
    zuno->displayOrderEntryPopup(OrderManager::setModifyOrder(row->oIOrder->clone(), row->iPendingQty),
                                 row->oIOrder->getPrice());
    settle();
}

QWidget* OrderTicketFixture::ticket() const
{
    for (PopUp* popUp : zuno->popUpLayer().popUps()) {
        if (qobject_cast<OrderEntryPopup*>(popUp))
            return popUp;
    }
    return nullptr;
}

QWidget* OrderTicketFixture::control(const QString& name) const
{
    return named(ticket() ? ticket() : zuno, name);
}

QString OrderTicketFixture::textOf(const QString& name) const
{
    const QWidget* widget = control(name);
    if (const auto* list = qobject_cast<const CallDown*>(widget))
        return list->text();
    return widget ? widget->property("text").toString() : QString();
}

void OrderTicketFixture::submitAndConfirm()
{
    tapButton(ticket(), "Submit");
    ASSERT_TRUE(shows("Do you want to submit the order?"));
    tapButton(zuno, "Yes");
}

QString OrderTicketFixture::sent(std::initializer_list<int> tags) const
{
    if (!received(121))
        return "nothing";
    QStringList fields;
    for (const int tag : tags)
        fields << QString::number(tag) + '=' + broker.last(121).value(tag);
    return fields.join('|');
}

int OrderTicketFixture::ordersSent() const
{
    EXPECT_TRUE(webIsIdle());
    return broker.count(121);
}
