#pragma once

#include "bl/trading/orders/IOrder.h"
#include "support/ui/Terminal.h"

/// For tests that open the order ticket themselves.
class OrderTicketFixture : public Terminal {
protected:
    static OrderPtr newOrder(const standin::Instrument& instrument, const QString& side = "BUY");
    /// Opens a ticket to buy, and waits for its first quote.
    void openBuy(const standin::Instrument& instrument);
    /// Opens a ticket on a pending order, as the order book does.
    void openModify(const QString& gatewayNo);

    /// The open ticket, or null.
    QWidget* ticket() const;
    QWidget* control(const QString& name) const;
    /// What a box, list or label says.
    QString textOf(const QString& name) const;
    void submitAndConfirm();
    /// These fields of the last order that the broker received: "11=1|12=100".
    QString sent(std::initializer_list<int> tags) const;
    /// The orders that the broker has received, once all that is under way has arrived.
    int ordersSent() const;

    standin::Instrument& alpha = broker.market.instrument("ALPHA");
};
