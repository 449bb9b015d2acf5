#pragma once

#include "bl/trading/orders/OrderDetails.h"

/// What the keeper of the requests needs of the books that show them: the order store of the session.
class RequestRows {
public:
    virtual ~RequestRows() = default;

    /// Puts an order's row in the order book, as the book of an order that the broker has not listed yet; nothing
    /// when it is there already.
    virtual void showRow(const OrderDetailsPtr& row) = 0;
    /// Takes an order's row out of the order book, whether or not the gateway has numbered it.
    virtual void removeRow(const OrderDetails& row) = 0;
    /// Tells the views that the row has changed.
    virtual void refreshRow(const OrderDetails& row) = 0;
    /// The row of the order with this gateway order number, or null.
    virtual OrderDetailsPtr findOrder(const QString& gatewayOrderId) const = 0;
    /// The row of an order that the broker lists with this client order number, or null.
    virtual OrderDetailsPtr listedWith(int clientOrderId) const = 0;
    /// The highest client order number that the order book or the trade book has listed in the session.
    virtual int highestClientOrderNumber() const = 0;
    /// Ask for the order book, or for the positions, once for all that ask before the event loop turns again.
    virtual void lookUpBook() = 0;
    virtual void lookUpPositions() = 0;
    /// Whether the session hears the stream of order messages, which then says what became of a posted request.
    virtual bool hearsStream() const = 0;
    /// A moment later than every download sent so far and earlier than every one to come.
    virtual quint64 nextMoment() = 0;
};
