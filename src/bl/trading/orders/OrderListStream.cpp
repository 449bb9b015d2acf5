// The store's side of the streamed order messages.
#include "bl/trading/orders/OrderListManager.h"
#include "bl/trading/orders/OrderUpdates.h"
#include "bl/user/Session.h"
#include "common/MessageCodes.h"
#include "common/OrderVocabulary.h"
#include "common/Tags.h"

using namespace Constants;

void OrderListManager::subscribe()
{
    if (!m_session.user || !m_session.user->isStreaming())
        return;
    // The answers to a position conversion are heard only to settle its request; the positions panel shows them.
    for (const int code : {C_V_MSGCODES_ORDER_RESPONSE, C_V_MSGCODES_ORDER_ACKNOWLEDGEMENT, C_V_MSGCODES_TRADE_RESPONSE,
                           C_V_MSGCODES_SLTRIGGER_RESPONSE, C_V_MSGCODES_POSITION_CONVERSION_ACK,
                           C_V_MSGCODES_POSITION_CONVERSION_RESPONSE})
        DataManager::subscribe(this, code);
}

void OrderListManager::unsubscribe()
{
    DataManager::unsubscribeAll(this);
}

void OrderListManager::processMessage(const QString& message)
{
    ++m_now;
    const BookRecord record(message);
    m_session.requests.hear(record.number(C_V_TAG_MSGCODE), record);
    switch (record.number(C_V_TAG_MSGCODE)) {
    case C_V_MSGCODES_ORDER_ACKNOWLEDGEMENT:
        processOrderAcknowledgeResponse(record);
        break;
    case C_V_MSGCODES_ORDER_RESPONSE:
        processOrderResponse(record);
        break;
    case C_V_MSGCODES_TRADE_RESPONSE:
        processTradeResponse(record);
        break;
    case C_V_MSGCODES_SLTRIGGER_RESPONSE:
        processTriggerOrderResponse(record);
        break;
    default:
        break;
    }
}

/// The row that a message speaks of, which from now on is newer than the downloads that are out.
OrderDetailsPtr OrderListManager::rowFor(const BookRecord& message)
{
    const auto held = oOrderList.find(message.gatewayOrderId());
    if (held == oOrderList.end())
        return nullptr;
    held->heard = m_now;
    return held->row;
}

void OrderListManager::processOrderAcknowledgeResponse(const BookRecord& message)
{
    const int type = message.number(C_V_TAG_ORDRESPONSE_TYPE);
    if (type == C_V_ORDER_REQUEST_ENTRY) {
        acknowledgeEntry(message);
    } else if (type == C_V_ORDER_REQUEST_MODIFY || type == C_V_ORDER_REQUEST_CANCEL) {
        if (const OrderDetailsPtr row = rowFor(message)) {
            OrderUpdates::acknowledgeChange(*row, message);
            alOrdList.refresh(*row);
        } else {
            downloadOrderDetails();
        }
    }
}

void OrderListManager::acknowledgeEntry(const BookRecord& message)
{
    const int clientOrderId = message.number(C_V_TAG_CLIENTORDERNO);
    const QString gatewayOrderId = message.gatewayOrderId();
    const QString error = message.text(C_V_TAG_ERRSTRING);

    // The order was heard of first by a record that did not carry its client order number. Its row stands where the
    // one from its sending stood.
    if (error.isEmpty() && !gatewayOrderId.isEmpty() && oOrderList.contains(gatewayOrderId)) {
        if (const OrderDetailsPtr sent = m_placeholders.value(clientOrderId)) {
            const OrderDetailsPtr held = oOrderList.value(gatewayOrderId).row;
            held->sSentTime = sent->sSentTime;
            alOrdList.refresh(*held);
        }
        removeFromOrderList(clientOrderId);
    }

    const OrderDetailsPtr row = m_placeholders.value(clientOrderId);
    if (!row) {
        m_placeholders.remove(clientOrderId);
        // A request with no row shows why it was refused here; a held order shows it on its own.
        if (!error.isEmpty() && (gatewayOrderId.isEmpty() || !oOrderList.contains(gatewayOrderId)))
            m_session.host.displayPopup(error, ALERTYPE_INFO);
        downloadOrderDetails();
        return;
    }
    row->sReason = error;
    row->iOrderStatus = error.isEmpty() ? C_V_ORDERSTATUS_OMSXMITTED : C_V_ORDERSTATUS_GATEWAYREJECT;
    row->iOldOrderStatus = row->iOrderStatus;
    if (!gatewayOrderId.isEmpty())
        rekey(clientOrderId, gatewayOrderId, m_now, false);
    alOrdList.refresh(*row);
}

void OrderListManager::processOrderResponse(const BookRecord& message)
{
    const QString gatewayOrderId = message.gatewayOrderId();
    const OrderDetailsPtr row = rowFor(message);
    if (!row) {
        mergeOrder(readOrder(message), m_now);
        // Any box that the new row brought stands for this response's.
        m_confirmationTold.remove(gatewayOrderId);
        downloadOrderDetailsWithGatewayOrderId(gatewayOrderId);
        return;
    }

    oOrderList[gatewayOrderId].listed = true;
    const qint64 tradedBefore = row->iTradedQty;
    const bool isAlert = OrderUpdates::applyResponse(*row, message);
    alOrdList.refresh(*row);
    // The response gives the order as the broker holds it, which shows which of its changes the broker has made.
    listed(*row, false);
    const bool isToldAlready = message.number(C_V_TAG_ORDRESPONSE_TYPE) == C_V_ORDER_REQUEST_ENTRY
                               && m_confirmationTold.remove(gatewayOrderId);
    if (isAlert && !isToldAlready && m_session.user) {
        m_session.host.displayPopup(OrderUpdates::responseText(*row, message, m_session.user->strOrderDetailsMessage),
                                    ALERTYPE_INFO);
    }
    // Fills are never taken back, so this response is older than a trade that we hold.
    if (row->iTradedQty < std::min(tradedBefore, m_filled.value(gatewayOrderId)))
        downloadOrderDetails();
}

void OrderListManager::processTradeResponse(const BookRecord& message)
{
    const OrderDetailsPtr row = rowFor(message);
    // When the row and the trades we hold disagree, a download or a response may have counted this fill already.
    const bool addsUp = row && row->iTradedQty == m_filled.value(message.gatewayOrderId());
    const OrderDetailsPtr trade = addTrade(message);

    const bool applies = trade && addsUp && OrderUpdates::canTakeFill(*row, trade->iTradedQty);
    if (applies) {
        OrderUpdates::applyFill(*row, message);
        alOrdList.refresh(*row);
    }
    if (trade)
        m_session.host.displayPopup(OrderUpdates::tradeText(*trade), ALERTYPE_INFO);
    if (!applies)
        downloadOrderDetails();
}

void OrderListManager::processTriggerOrderResponse(const BookRecord& message)
{
    if (const OrderDetailsPtr row = rowFor(message)) {
        OrderUpdates::applyTrigger(*row, message);
        alOrdList.refresh(*row);
    }
}
