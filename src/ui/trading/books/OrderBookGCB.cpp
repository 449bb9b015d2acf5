/*
 * Shows the order book and turns the session's modify and cancel events into an order ticket or a
 * cancellation request. Both events take the same path: a refusal ends it with a message, then
 * askFirst deals with a change that is still open, and only then does the action start. The events
 * are heard only between reactivate and deactivate; the constructor does not register for them.
 */
#include "ui/trading/books/OrderBookGCB.h"

#include "bl/trading/orders/Cancellation.h"
#include "bl/trading/orders/ExchangeManager.h"
#include "bl/trading/orders/OrderListManager.h"
#include "bl/trading/orders/OrderManager.h"
#include "bl/trading/requests/RequestRecord.h"
#include "bl/trading/ticket/OrderPermissions.h"
#include "ui/components/RowList.h"
#include "ui/renderers/BookRenderer.h"
#include "ui/renderers/OrderBookDetailsCallout.h"
#include "ui/shell/SecondRequestQuestion.h"
#include "ui/shell/ZunoCB.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

// Returns the reason to show the user, or an empty string if the order may be modified. The
// general permission comes first; after it, a Margin Plus order is refused when its leg indicator
// is 1, while one with indicator 2 passes.
QString modifyRefusal(const Session& session, const OrderDetails& record)
{
    if (QString refusal = OrderPermissions::validateModifyOrderAllowed(session, record); !refusal.isEmpty())
        return refusal;
    const OrderFields& order = record.oIOrder->fields();
    return order.isMarginPlus() && order.iLegIndicator == 1 ? u"Modify Order not allowed for First Leg Orders "_s
                                                            : QString();
}

// Follows the same convention as modifyRefusal, but tests Margin Plus first: such an order is
// refused whatever its leg, with its own message and not that of the general check.
QString cancelRefusal(const Session& session, const OrderDetails& record)
{
    if (record.oIOrder->fields().isMarginPlus())
        return u"Cancel Order not allowed for Margin Plus Orders"_s;
    return OrderPermissions::validateCancelOrderAllowed(session, record);
}

} // namespace

OrderBookGCB::OrderBookGCB()
    : BookPanel(u"OrderBook"_s, ZunoCB::getInstance()->session.oOrderList->getOrderList(), new OrderBookRendererAS,
                u"No orders."_s)
    , m_app(*ZunoCB::getInstance())
{
    // Taps on other parts of a row are ignored here.
    connect(lstOrders, &RowList::tapped, this, [this](int row, const QString& area, const QRect& rect) {
        if (area == OrderBookRendererAS::moreArea)
            openDetailsCallout(row, rect);
    });
}

void OrderBookGCB::reactivate()
{
    Session& session = m_app.session;
    session.oOrderList->subscribe();
    session.root.addEventListener(CustomEvent::MODIFY_ORDER, this, &OrderBookGCB::sendModifyOrdReq);
    session.root.addEventListener(CustomEvent::CANCEL_ORDER, this, &OrderBookGCB::sendCancelOrdReq);
}

// No fill is missed meanwhile: a list load reactivates before the event loop turns, and every longer pause closes the
// sockets and ends with a download of both books.
void OrderBookGCB::deactivate()
{
    Session& session = m_app.session;
    session.root.removeEventListener(CustomEvent::MODIFY_ORDER, this);
    session.root.removeEventListener(CustomEvent::CANCEL_ORDER, this);
    // The order list may already be gone when the panel is deactivated, whereas reactivate relies
    // on its being there.
    if (session.oOrderList)
        session.oOrderList->unsubscribe();
}

void OrderBookGCB::openDetailsCallout(int row, const QRect& button)
{
    const QAbstractItemModel* book = lstOrders->model();
    // The callout receives the record and not the row number, so it stays with its order even if
    // rows are inserted above it.
    auto* callout =
        new OrderBookDetailsCallout(book->index(row, 0).data(BookModel::RecordRole).value<OrderDetailsPtr>());
    // A change in any row refreshes the callout. As the receiver, it also ends the connection when
    // it is destroyed.
    connect(book, &QAbstractItemModel::dataChanged, callout, &OrderBookDetailsCallout::refresh);
    callout->open(lstOrders->viewport(), button);
}

void OrderBookGCB::sendModifyOrdReq(const CustomEvent& event)
{
    const auto record = payload<OrderDetailsPtr>(event.oData);
    if (const QString refusal = modifyRefusal(m_app.session, *record); !refusal.isEmpty()) {
        m_app.displayPopup(refusal, ALERTYPE_INFO);
        return;
    }
    // The callback may run after this handler has returned, so it holds its own copy of the
    // pointer. The ticket works on a clone, which keeps the user's edits out of the order shown in
    // the book.
    askFirst(*record, RequestLife::Kind::Modification, [this, record] {
        m_app.displayOrderEntryPopup(OrderManager::setModifyOrder(record->oIOrder->clone(), record->iPendingQty),
                                     record->oIOrder->getPrice());
    });
}

void OrderBookGCB::sendCancelOrdReq(const CustomEvent& event)
{
    const auto record = payload<OrderDetailsPtr>(event.oData);
    if (const QString refusal = cancelRefusal(m_app.session, *record); !refusal.isEmpty()) {
        m_app.displayPopup(refusal, ALERTYPE_INFO);
        return;
    }
    // The user may face two questions in turn: whether to make a second change while one is open,
    // and then whether to cancel at all. Nothing is sent before the Yes to the latter.
    askFirst(*record, RequestLife::Kind::Cancellation, [this, record] {
        const auto onYes = [this, record] {
            m_app.confirmSuccessCallback();
            sendCancelOrderRequest(*record);
        };
        m_app.displayConfirmation(u"Do you want to submit cancel order ? "_s, {this, onYes},
                                  {&m_app, &ZunoCB::confirmFailCallback});
    });
}

void OrderBookGCB::askFirst(const OrderDetails& record, RequestLife::Kind kind, const std::function<void()>& go)
{
    // For an order without open changes the list is empty, and value(0) then yields null where
    // plain indexing would be invalid. If there are several, the first one is passed on.
    const RequestLife* open = m_app.session.requests.openChangesOf(record.oIOrder->getGatewayOrderId()).value(0);
    SecondRequestQuestion::ask(m_app, this, open, kind, [go](bool send) {
        if (send)
            go();
    });
}

void OrderBookGCB::sendCancelOrderRequest(const OrderDetails& record)
{
    Session& session = m_app.session;
    // A missing user and a cancellation that cannot be built both end as null and share one
    // message; in neither case is anything sent.
    const OrderPtr order = session.user ? cancellationOf(record, *session.user) : nullptr;
    if (!order)
        m_app.displayPopup(u"Failed to cancel order."_s, ALERTYPE_INFO);
    else if (const auto result = ExchangeManager::sendOrderRequest(session, *order);
             result == ExchangeManager::SendResult::Sent)
        m_app.displayPopup(u"Order cancellation request sent"_s, ALERTYPE_INFO);
    else if (result == ExchangeManager::SendResult::NotKept)
        m_app.displayPopup(RequestRecord::notKept, ALERTYPE_INFO);
    else
        m_app.displayPopup(u"Failed to sent order cancellation request"_s, ALERTYPE_INFO);
}
