#pragma once

#include "bl/trading/orders/OrderDetails.h"
#include "bl/trading/requests/RequestLife.h"
#include "ui/trading/books/BookPanel.h"

struct CustomEvent;
class ZunoCB;

/// The day's orders, from which the user modifies or cancels one. The store hears the stream while this is active. A
/// second change of an order whose first one is open is made only once the user has said Yes to it.
class OrderBookGCB : public BookPanel {
    Q_OBJECT

public:
    OrderBookGCB();

    void reactivate() override;
    void deactivate() override;

private:
    void openDetailsCallout(int row, const QRect& button);
    void sendModifyOrdReq(const CustomEvent& event);
    void sendCancelOrdReq(const CustomEvent& event);
    void sendCancelOrderRequest(const OrderDetails& record);
    /// Calls `go` at once, unless a change of the order is open: then only once the user has said Yes to another.
    void askFirst(const OrderDetails& record, RequestLife::Kind kind, const std::function<void()>& go);

    ZunoCB& m_app;
};
