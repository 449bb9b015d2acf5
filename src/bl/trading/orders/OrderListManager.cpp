#include "bl/trading/orders/OrderListManager.h"

#include "bl/trading/orders/OrderManager.h"
#include "bl/trading/orders/OrderUpdates.h"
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

constexpr QLatin1StringView unconfirmedText{
    "The connection was lost before your order request was confirmed. Kindly check the order book."};
constexpr QLatin1StringView unknownOutcomeText{
    "The server did not confirm whether it received your order request. Kindly check the order book."};

QString unansweredText()
{
    return u"Your order request has had no answer for %1 seconds. Kindly check the order book."_s.arg(
        UnansweredRequests::answerTimeLimit.count());
}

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

bool isAdmitted(const OrderDetailsPtr& row)
{
    return row && !row->oIOrder->getProductType().isEmpty();
}

} // namespace

OrderListManager::OrderListManager(Session& session)
    : m_session(session)
    , m_unanswered([this](const UnansweredRequests::Request& request) { doubt(request, unansweredText()); })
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
    const auto merge = [this, sent = ++m_now, doubted = m_doubted](const QString& reply) {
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
        if (isWholeBook && unlisted.isEmpty()) {
            m_wholeBookAt = std::max(m_wholeBookAt, sent);
            for (const int clientOrderId : doubted)
                removeFromOrderList(clientOrderId);
        }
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
    iNewClientOrderNo = std::max(iNewClientOrderNo, record.number(C_V_TAG_CLIENTORDERNO));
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
    if (!oOrderList.contains(gatewayOrderId) && m_placeholders.contains(record.order.iClientOrderId)) {
        // The broker has the order, so its request is answered, whatever became of its acknowledgement.
        m_unanswered.settle(UnansweredRequests::Request{.clientOrderId = record.order.iClientOrderId});
        rekey(record.order.iClientOrderId, gatewayOrderId, moment);
    }

    const auto held = oOrderList.find(gatewayOrderId);
    if (held == oOrderList.end()) {
        addOrder(record, moment);
        return;
    }
    m_replyWasLate |= held->heard > moment;
    held->heard = std::max(held->heard, moment);
    const OrderDetailsPtr row = held->row;
    row->updateOrderDetails(record);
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
    if (order.getOrderRequestType() == C_V_ORDER_REQUEST_ENTRY) {
        if (const OrderDetailsPtr row = OrderUpdates::placeholderFor(order); isAdmitted(row)) {
            m_placeholders.insert(order.getClientOrderId(), row);
            alOrdList.add(row);
        }
    } else if (order.getOrderRequestType() == C_V_ORDER_REQUEST_SQUAREOFF) {
        // It shows no row until the server lists it, so a null placeholder stands for it while it is unanswered.
        m_placeholders.insert(order.getClientOrderId(), nullptr);
    } else if (const OrderDetailsPtr row = findOrder(order.getGatewayOrderId());
               row && order.fields().changesPlacedOrder()) {
        OrderUpdates::showRequest(*row, order);
        alOrdList.refresh(*row);
    }
}

void OrderListManager::withdrawRequest(const IOrder& order)
{
    if (!order.fields().changesPlacedOrder()) {
        removeFromOrderList(order.getClientOrderId());
    } else if (const OrderDetailsPtr row = findOrder(order.getGatewayOrderId()); row && row->oBeforeRequest) {
        OrderUpdates::revert(*row);
        alOrdList.refresh(*row);
    }
}

void OrderListManager::doubtUnansweredRequests()
{
    const QList<int> doubtedBefore = std::exchange(m_doubted, unansweredEntries());
    const auto isNew = [&doubtedBefore](int clientOrderId) { return !doubtedBefore.contains(clientOrderId); };
    if (std::ranges::any_of(m_doubted, isNew) || isChangeUnanswered(m_toldChanges)) {
        // The user has now been told of every request that is still out.
        m_unanswered.clear();
        m_session.host.displayPopup(unconfirmedText, ALERTYPE_INFO);
    }
}

QString OrderListManager::unsettledWarning() const
{
    const bool isUnsettled = !unansweredEntries().isEmpty() || isChangeUnanswered({}) || !m_unanswered.isEmpty()
                             || m_doubtedAt > m_wholeBookAt;
    return isUnsettled ? QString(unconfirmedText) : QString();
}

void OrderListManager::warnOfUnansweredRequests()
{
    if (const QString warning = unsettledWarning(); !warning.isEmpty())
        m_session.host.displayPopup(warning, ALERTYPE_INFO);
}

QList<int> OrderListManager::unansweredEntries() const
{
    QList<int> unanswered = m_placeholders.keys();
    // An order that the gateway has rejected may never get a number, but it has had its answer.
    unanswered.removeIf([this](int clientOrderId) {
        const OrderDetailsPtr row = m_placeholders.value(clientOrderId);
        return row && row->iOrderStatus == C_V_ORDERSTATUS_GATEWAYREJECT;
    });
    return unanswered;
}

bool OrderListManager::isChangeUnanswered(const QSet<QString>& toldOf) const
{
    for (auto held = oOrderList.cbegin(); held != oOrderList.cend(); ++held) {
        if (held->row->oBeforeRequest && !toldOf.contains(held.key()))
            return true;
    }
    return false;
}

void OrderListManager::awaitAnswer(const IOrder& request)
{
    if (request.fields().changesPlacedOrder())
        m_toldChanges.remove(request.getGatewayOrderId());
    m_unanswered.await(request);
}

bool OrderListManager::settleRequest(const IOrder& request)
{
    return m_unanswered.settle(request);
}

void OrderListManager::doubtRequest(const IOrder& request)
{
    if (!m_unanswered.settle(request))
        return;
    if (request.fields().changesPlacedOrder())
        doubt({.gatewayOrderId = request.getGatewayOrderId()}, unknownOutcomeText);
    else
        doubt({.clientOrderId = request.getClientOrderId()}, unknownOutcomeText);
}

void OrderListManager::doubt(const UnansweredRequests::Request& request, const QString& text)
{
    // A modification or cancellation needs no mark, since any download replaces the row that shows it; but the user
    // has heard of it now, and is not told again when its socket goes.
    if (!request.gatewayOrderId.isEmpty())
        m_toldChanges.insert(request.gatewayOrderId);
    else if (!m_doubted.contains(request.clientOrderId))
        m_doubted << request.clientOrderId;
    m_doubtedAt = ++m_now;
    m_session.host.displayPopup(text, ALERTYPE_INFO);
    downloadOrderDetails();
}

void OrderListManager::removeFromOrderList(int clientOrderId)
{
    if (const OrderDetailsPtr row = m_placeholders.take(clientOrderId))
        alOrdList.remove(*row);
}

int OrderListManager::getMaxClientOrderNo()
{
    if (iNewClientOrderNo == std::numeric_limits<int>::max())
        iNewClientOrderNo = 0;
    return ++iNewClientOrderNo;
}
