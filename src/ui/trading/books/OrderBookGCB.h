#pragma once

#include "bl/trading/orders/OrderDetails.h"
#include "ui/trading/books/BookPanel.h"

struct CustomEvent;
class ZunoCB;

/// The day's orders, from which the user modifies or cancels one. The store hears the stream while this is active.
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

    ZunoCB& m_app;
};
