#include "bl/trading/orders/OrderListManager.h"

#include "bl/trading/orders/OrderManager.h"
#include "bl/trading/orders/OrderUpdates.h"
#include "bl/trading/orders/RequestTexts.h"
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

bool isAdmitted(const OrderDetailsPtr& row)
{
    return row && !row->oIOrder->getProductType().isEmpty();
}

} // namespace

OrderListManager::OrderListManager(Session& session)
    : m_session(session)
    , m_notices(session.host)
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
    if (!oOrderList.contains(gatewayOrderId) && m_placeholders.contains(record.order.iClientOrderId)) {
        // The broker has the order, so its request is settled, whatever became of its answer.
        if (RequestLife* life = m_requests.openEntry(record.order.iClientOrderId))
            settle(*life);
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
    if (RequestLife* life = m_requests.openChange(gatewayOrderId)) {
        // Nothing more can come of a change to an order that has ended. Otherwise the row shows the broker's values
        // now, and the look-ups go on, as the change may still be made.
        if (OrderUpdates::hasEnded(*row))
            settle(*life);
        else
            clearUnconfirmed(*life);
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

int OrderListManager::track(const IOrder& sent)
{
    const int serial = m_requests.add(sent, turns()).serial();
    emit requestsChanged();
    return serial;
}

int OrderListManager::trackConversion(const RequestLife::ConversionSent& sent)
{
    const int serial = m_requests.addConversion(sent, turns()).serial();
    emit requestsChanged();
    return serial;
}

QList<const RequestLife*> OrderListManager::openRequests()
{
    QList<const RequestLife*> lives;
    for (const RequestLife* life : m_requests.open())
        lives << life;
    return lives;
}

RequestLife::Turns OrderListManager::turns()
{
    // The store outlives its session until the event loop turns, and a moved clock can run a turn meanwhile.
    const auto isCurrent = [this] { return m_session.oOrderList.get() == this; };
    return {
        .overdue =
            [this, isCurrent](RequestLife& life) {
                if (isCurrent())
                    doubt(life, RequestLife::Doubt::NoAnswer);
            },
        .lookUp =
            [this, isCurrent](RequestLife& life) {
                if (isCurrent())
                    lookUp(life);
            },
        .changed =
            [this, isCurrent](const RequestLife&) {
                if (isCurrent())
                    emit requestsChanged();
            },
    };
}

bool OrderListManager::hearPost(int serial, PostVerdict verdict)
{
    RequestLife* life = m_requests.find(serial);
    if (!life || !life->isOpen())
        return false;
    const bool isStreaming = m_session.user && m_session.user->isStreaming();
    switch (verdict) {
    case PostVerdict::Accepted:
        // In Streaming mode the web server only says that it took the request; the stream tells what became of it.
        if (!isStreaming) {
            const bool wasUnknown = life->isUnknown();
            settle(*life);
            // An order that was shown as not confirmed is in the broker's book now.
            if (wasUnknown && life->placesOrder())
                downloadOrderDetails();
        }
        break;
    case PostVerdict::Refused:
    case PostVerdict::NotSent:
        settle(*life);
        if (life->order())
            withdrawRequest(*life->order());
        break;
    case PostVerdict::Unknown:
        doubt(*life, RequestLife::Doubt::UnclearAnswer);
        break;
    case PostVerdict::Expired:
    case PostVerdict::Message:
        settle(*life);
        break;
    }
    return true;
}

void OrderListManager::withdraw(int serial)
{
    if (RequestLife* life = m_requests.find(serial); life && life->settle() && life->order())
        withdrawRequest(*life->order());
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

void OrderListManager::settle(RequestLife& life)
{
    const bool wasUnknown = life.isUnknown();
    life.settle();
    m_notices.settled(life);
    if (wasUnknown)
        clearUnconfirmed(life);
}

void OrderListManager::doubt(RequestLife& life, RequestLife::Doubt why)
{
    if (!life.markUnknown(why))
        return;
    markUnconfirmed(life);
    m_notices.unknown(life);
    lookUp(life);
}

void OrderListManager::doubtUnansweredRequests()
{
    QList<RequestLife*> doubted;
    for (RequestLife* life : m_requests.open()) {
        if (life->markUnknown(RequestLife::Doubt::ConnectionLost)) {
            markUnconfirmed(*life);
            doubted << life;
        }
    }
    if (doubted.isEmpty())
        return;
    // One notice, and one look-up of each book, for all of them.
    m_notices.unknown(*doubted.first());
    if (std::ranges::any_of(doubted, [](const RequestLife* life) { return life->order() != nullptr; }))
        downloadOrderDetails();
    if (const auto conversion = std::ranges::find(doubted, RequestLife::Kind::Conversion, &RequestLife::kind);
        conversion != doubted.end())
        lookUp(**conversion);
}

void OrderListManager::lookUp(RequestLife& life)
{
    if (life.kind() == RequestLife::Kind::Conversion) {
        // Only the positions can show what became of a conversion; once the window has closed there is nothing left
        // to wait for.
        if (life.isWindowClosed())
            life.settle();
        DataManager::addResponse(Request::web(C_V_POSITIONS_UNSETTLED).dropBar().text());
        DataManager::handleResponse();
        return;
    }
    if (life.isWindowClosed())
        life.stampWindowClosed(++m_now);
    downloadOrderDetails();
}

void OrderListManager::settleByWholeBook(Moment sent)
{
    for (RequestLife* life : m_requests.open()) {
        const Moment closedAt = life->windowClosedAt();
        if (!life->isUnknown() || !life->order() || closedAt == 0 || closedAt >= sent)
            continue;
        // A listed order would have settled its request as the book was merged.
        clearUnconfirmed(*life);
        life->markNotPlaced();
        if (life->placesOrder())
            removeFromOrderList(life->clientOrderId());
        m_notices.notPlaced(*life);
    }
    m_requests.prune();
}

void OrderListManager::hearFromStream(int code, const BookRecord& message)
{
    if (RequestLife* life = m_requests.heardOf(code, message)) {
        const bool wasUnknown = life->isUnknown();
        life->hearFromStream();
        m_notices.settled(*life);
        if (wasUnknown)
            clearUnconfirmed(*life);
    }
}

void OrderListManager::markUnconfirmed(const RequestLife& life)
{
    if (life.placesOrder() && !m_placeholders.value(life.clientOrderId())) {
        // Lite mode and a square-off show no row until the broker lists the order, but one whose outcome is unknown
        // must stay in sight, or the user would send it again.
        if (const OrderDetailsPtr row = OrderUpdates::placeholderFor(*life.order()); isAdmitted(row)) {
            m_placeholders.insert(life.clientOrderId(), row);
            alOrdList.add(row);
        }
    }
    if (const OrderDetailsPtr row = rowOf(life)) {
        row->sUnconfirmed = RequestTexts::unconfirmedRow(life);
        alOrdList.refresh(*row);
    }
}

void OrderListManager::clearUnconfirmed(const RequestLife& life)
{
    if (const OrderDetailsPtr row = rowOf(life); row && !row->sUnconfirmed.isEmpty()) {
        row->sUnconfirmed.clear();
        alOrdList.refresh(*row);
    }
}

OrderDetailsPtr OrderListManager::rowOf(const RequestLife& life) const
{
    if (life.placesOrder())
        return m_placeholders.value(life.clientOrderId());
    return life.changesOrder() ? findOrder(life.gatewayOrderId()) : nullptr;
}

QString OrderListManager::unsettledWarning()
{
    return m_requests.hasOpen() ? RequestTexts::connectionLost() : QString();
}

void OrderListManager::warnOfUnansweredRequests()
{
    if (const QString warning = unsettledWarning(); !warning.isEmpty())
        m_session.host.displayPopup(warning, ALERTYPE_INFO);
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
