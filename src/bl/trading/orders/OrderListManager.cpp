#include "bl/trading/orders/OrderListManager.h"

#include "bl/trading/orders/OrderManager.h"
#include "bl/trading/orders/OrderUpdates.h"
#include "bl/trading/reports/NetPosition.h"
#include "bl/trading/requests/RequestTexts.h"
#include "bl/user/Session.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/OrderVocabulary.h"
#include "common/Settings.h"
#include "common/Tags.h"
#include "common/bus/Request.h"
#include "common/bus/WebAnswer.h"
#include "communication/Communicator.h"

#include <algorithm>
#include <limits>

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

QString getUserOrderRequest(int code, const User& user)
{
    return Request::web(code)
        .add(C_V_TAG_USERCODE, user.sUserCode)
        .add(C_V_TAG_SESSIONID, user.sOCToken)
        .add(C_V_TAG_OC_PROFILE_CON, user.oUserInfo.sOCProfileDBConString)
        .add(C_V_TAG_OC_TRANSACTION_CON, user.oUserInfo.sOCTransactionDBConString)
        .dropBar()
        .text();
}

} // namespace

bool OrderListManager::isAdmitted(const OrderDetailsPtr& row)
{
    return row && !row->oIOrder->getProductType().isEmpty();
}

OrderListManager::OrderListManager(Session& session)
    : m_session(session)
    , m_notices(std::make_unique<RequestNotices>(session.host))
{
    subscribe();
}

void OrderListManager::processOrderDownloadResponse(const QString& download)
{
    for (const QStringView text : BookRecord::split(download)) {
        const OrderRecord record = readOrder(BookRecord(text));
        if (isIntialOrdDN)
            addOrder(record, ++m_now);
        else
            mergeOrder(record, ++m_now);
    }
}

void OrderListManager::processTradeDownloadResponse(const QString& download, bool isAlert)
{
    for (const QStringView text : BookRecord::split(download)) {
        if (const OrderDetailsPtr trade = addTrade(BookRecord(text)); trade && isAlert)
            m_session.host.displayPopup(OrderUpdates::tradeText(*trade), ALERTYPE_INFO);
    }
}

void OrderListManager::processOrderDownloadResponseWithGatewayOrderId(const QString& download,
                                                                      const QString& gatewayOrderId)
{
    const OrderDetailsPtr row = findOrder(gatewayOrderId);
    if (!row)
        return;
    for (const QStringView text : BookRecord::split(download)) {
        if (const BookRecord record(text); record.gatewayOrderId() == gatewayOrderId) {
            row->oIOrder->setScripDetails(record.scrip());
            alOrdList.refresh(*row);
            return;
        }
    }
}

void OrderListManager::downloadOrderDetails(const Callback<>& onFinished)
{
    const auto merge = [this, sent = ++m_now](const QString& reply) {
        const QList<QStringView> records = BookRecord::split(reply);
        bool isWholeBook = reply.isEmpty() || !records.isEmpty();
        // The day's orders never leave the book, so a reply that leaves out one that we hold is not all of it.
        QSet<QString> unlisted(oOrderList.keyBegin(), oOrderList.keyEnd());
        for (const QStringView text : records) {
            const OrderRecord record = readOrder(BookRecord(text));
            isWholeBook &= !record.order.sGatewayOrderId.isEmpty();
            unlisted.remove(record.order.sGatewayOrderId);
            mergeOrder(record, sent);
        }
        if (isWholeBook && unlisted.isEmpty())
            settleByWholeBook(sent);
    };
    const auto finish = [this, onFinished] {
        finishOrderDownload();
        onFinished();
    };
    ++m_orderDownloadsOut;
    download(C_V_MSGCODES_ORDERBOOK, {this, merge}, {this, finish});
}

// A reply travels apart from the stream and can undo a fill that overtook it. Only another download can tell.
void OrderListManager::finishOrderDownload()
{
    if (--m_orderDownloadsOut == 0 && std::exchange(m_replyWasLate, false))
        downloadOrderDetails();
}

void OrderListManager::downloadTradeDetails(const Callback<>& onFinished)
{
    download(C_V_MSGCODES_TRADEBOOK, {this, [this](const QString& reply) { processTradeDownloadResponse(reply); }},
             onFinished);
}

void OrderListManager::downloadOrderDetailsWithGatewayOrderId(const QString& gatewayOrderId)
{
    const auto takeInstrument = [this, gatewayOrderId](const QString& reply) {
        processOrderDownloadResponseWithGatewayOrderId(reply, gatewayOrderId);
    };
    download(C_V_MSGCODES_ORDERBOOK, {this, takeInstrument}, {});
}

void OrderListManager::download(int code, const SuccessCallback& onReply, const Callback<>& onFinished)
{
    if (!m_session.user || !m_session.Comm) {
        onFinished();
        return;
    }
    const auto receive = [&host = m_session.host, code, onReply, onFinished](const QString& reply) {
        const bool expired = toInt(reply) == C_V_SESSION_EXPIRE;
        if (!expired)
            onReply(reply);
        onFinished();
        if (expired)
            host.sessionExpired();
        else if (code == C_V_MSGCODES_ORDERBOOK && WebAnswer::classify(reply) == WebAnswer::Kind::ServerFailure)
            host.handleHTTPException(C_V_WEBSERVER_EXCEPTION);
    };
    m_session.Comm->sendHTTPRequest(getUserOrderRequest(code, *m_session.user), {this, receive}, onFinished);
}

OrderRecord OrderListManager::readOrder(const BookRecord& record)
{
    m_clientOrderNumbers.noteListed(record.number(C_V_TAG_CLIENTORDERNO));
    return record.toOrder();
}

void OrderListManager::addOrder(const OrderRecord& record, Moment moment)
{
    const OrderDetailsPtr row = OrderDetails::createOrderDetails(record);
    if (!isAdmitted(row))
        return;
    oOrderList.insert(record.order.sGatewayOrderId, {row, moment});
    alOrdList.add(row);
}

void OrderListManager::mergeOrder(const OrderRecord& record, Moment moment)
{
    if (!OrderManager::createOrder(record.order.oScrip->getInstrumentId()))
        return;

    const QString& gatewayOrderId = record.order.sGatewayOrderId;
    const int clientOrderId = record.order.iClientOrderId;
    if (!oOrderList.contains(gatewayOrderId) && m_placeholders.contains(clientOrderId)) {
        // The broker has the order, so its request is settled, whatever became of its answer, and the row that
        // showed the request is the order's.
        if (RequestLife* life = m_requests.followedEntry(clientOrderId))
            stopFollowing(*life);
        rekey(clientOrderId, gatewayOrderId, moment);
    }

    const auto held = oOrderList.find(gatewayOrderId);
    if (held == oOrderList.end()) {
        addOrder(record, moment);
        if (const OrderDetailsPtr row = findOrder(gatewayOrderId))
            noticeContradictedVerdict(*row);
        return;
    }
    m_replyWasLate |= held->heard > moment;
    held->heard = std::max(held->heard, moment);
    const OrderDetailsPtr row = held->row;
    row->updateOrderDetails(record);
    if (RequestLife* life = m_requests.followedChange(gatewayOrderId)) {
        // Nothing more can come of a change to an order that has ended, or of one that the record shows made.
        // Otherwise the row shows the broker's values, still marked while the outcome is unknown, and the look-ups go
        // on, as the change may yet be made over them.
        if (OrderUpdates::hasEnded(*row) || showsChangeMade(*life, record))
            stopFollowing(*life);
        else if (life->isOpen())
            row->sUnconfirmed = RequestTexts::unconfirmedRow(*life);
    }
    alOrdList.refresh(*row);
}

void OrderListManager::rekey(int clientOrderId, const QString& gatewayOrderId, Moment moment)
{
    const OrderDetailsPtr row = m_placeholders.take(clientOrderId);
    if (!row)
        return;
    row->oIOrder->setGatewayOrderId(gatewayOrderId);
    oOrderList.insert(gatewayOrderId, {row, moment});
}

/// Null for a trade that is known already, or whose instrument cannot be traded.
OrderDetailsPtr OrderListManager::addTrade(const BookRecord& record)
{
    const QString key = record.text(C_V_TAG_TRADENO) + u'*' + record.exchangeOrderId();
    OrderDetailsPtr trade = oTradeList.contains(key) ? nullptr : OrderDetails::createTradeDetails(record.toTrade());
    if (trade) {
        oTradeList.insert(key);
        m_filled[record.gatewayOrderId()] += trade->iTradedQty;
        alTradedOrdList.add(trade);
    }
    return trade;
}

void OrderListManager::updateOrderList(const IOrder& order)
{
    // An entry and a square-off alike are in sight from their sending, so that nobody sends them again.
    if (!order.fields().changesPlacedOrder()) {
        if (const OrderDetailsPtr row = OrderUpdates::placeholderFor(order); isAdmitted(row)) {
            m_placeholders.insert(order.getClientOrderId(), row);
            alOrdList.add(row);
        }
    } else if (const OrderDetailsPtr row = findOrder(order.getGatewayOrderId())) {
        OrderUpdates::showRequest(*row, order);
        // Lite mode hears no acknowledgement that would say the change is on its way, so the row says it from now.
        if (m_session.user && !m_session.user->isStreaming()) {
            row->iOrderStatus = order.getOrderRequestType() == C_V_ORDER_REQUEST_CANCEL
                                    ? C_V_ORDERSTATUS_OMSCANCELXMITTED
                                    : C_V_ORDERSTATUS_OMSMODIFYXMITTED;
        }
        alOrdList.refresh(*row);
    }
}

void OrderListManager::removeFromOrderList(int clientOrderId)
{
    if (const OrderDetailsPtr row = m_placeholders.take(clientOrderId))
        alOrdList.remove(*row);
}

std::optional<int> OrderListManager::getMaxClientOrderNo()
{
    return m_clientOrderNumbers.next(m_session.user ? m_session.user->sUserId : QString());
}
