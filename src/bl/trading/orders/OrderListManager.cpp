/*
 * Keeps the order rows in the book model and finds them again through two hashes: by client order
 * number until the gateway has numbered the order, by gateway order number afterwards. A request
 * enters through updateOrderList, changes hash in rekey once its number is known, and is then
 * updated in place by mergeOrder. Downloads and messages draw their moments from the one counter
 * m_now, and comparing these shows when a reply is older than what its row has heard, which leads
 * to another download. Trades are kept apart, and each is added once.
 */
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
    // The null test comes first, so callers can pass on whatever the making of a row returned.
    return row && !row->oIOrder->getProductType().isEmpty();
}

OrderListManager::OrderListManager(Session& session)
    : m_session(session)
{
    subscribe();
}

void OrderListManager::processOrderDownloadResponse(const QString& download)
{
    for (const QStringView text : BookRecord::split(download)) {
        // Each record draws a fresh moment below, so mergeOrder takes it as newer than anything
        // heard and never marks it as late. A reply in downloadOrderDetails carries the moment of
        // its sending instead.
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
        // The trade is added before isAlert is looked at, so it is stored whether or not a popup
        // is wanted.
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
            // Only the instrument is replaced and the row's moment stays as it was, so an old
            // reply cannot undo a newer status or fill here.
            row->oIOrder->setScripDetails(record.scrip());
            alOrdList.refresh(*row);
            return;
        }
    }
}

void OrderListManager::downloadOrderDetails(const Callback<>& onFinished)
{
    // The moment is drawn before the request goes out, so whatever is heard while the reply is
    // under way counts as newer than the reply.
    const auto merge = [this, sent = ++m_now](const QString& reply) {
        const QList<QStringView> records = BookRecord::split(reply);
        // An empty reply may be the whole of an empty book, and the unlisted set below still
        // denies it if listed orders are held. Text that splits into no records is not a book at
        // all.
        bool isWholeBook = reply.isEmpty() || !records.isEmpty();
        // The day's orders never leave the book, so a reply that leaves out one that it listed before is not all of it.
        // An order that only an acknowledgement has numbered may never have reached the book.
        QSet<QString> unlisted;
        for (const auto& [gatewayOrderId, held] : oOrderList.asKeyValueRange()) {
            if (held.listed)
                unlisted.insert(gatewayOrderId);
        }
        for (const QStringView text : records) {
            const OrderRecord record = readOrder(BookRecord(text));
            // A record without a gateway order number cannot be matched with a held order, so one
            // such record is enough to stop the reply from counting as the whole book.
            isWholeBook &= !record.order.sGatewayOrderId.isEmpty();
            unlisted.remove(record.order.sGatewayOrderId);
            mergeOrder(record, sent);
        }
        // The keeper gets the moment of sending, which comes from the same counter as nextMoment.
        if (isWholeBook && unlisted.isEmpty())
            m_session.requests.hearWholeBook(sent);
    };
    const auto finish = [this, onFinished] {
        finishOrderDownload();
        onFinished();
    };
    // Counted before the call, because without a user or a connection download runs finish at
    // once, and the count would then go below zero.
    ++m_orderDownloadsOut;
    download(C_V_MSGCODES_ORDERBOOK, {this, merge}, {this, finish});
}

// A reply travels apart from the stream and can undo a fill that overtook it. Only another download can tell.
void OrderListManager::finishOrderDownload()
{
    // Only the last download to finish acts on the flag, so overlapping late replies lead to one
    // repeat. While others are still out, the test stops at the count and the flag stays set for
    // them.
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
    // Fetches the order book but is not counted in m_orderDownloadsOut, since its reply overwrites
    // nothing that a repeat would have to restore.
    download(C_V_MSGCODES_ORDERBOOK, {this, takeInstrument}, {});
}

void OrderListManager::download(int code, const SuccessCallback& onReply, const Callback<>& onFinished)
{
    if (!m_session.user || !m_session.Comm) {
        onFinished();
        return;
    }
    // The lambda holds the host by itself and not this object, so the calls that follow onFinished
    // read none of the store's members.
    const auto receive = [&host = m_session.host, code, onReply, onFinished](const QString& reply) {
        // An expired session is answered with a bare code instead of records, so that reply is
        // kept from onReply. The host hears of it after onFinished has run.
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
    // Noted before the record is judged, so the number counts even when mergeOrder or addOrder
    // then leaves the order out.
    m_highestListed = std::max(m_highestListed, record.number(C_V_TAG_CLIENTORDERNO));
    return record.toOrder();
}

void OrderListManager::addOrder(const OrderRecord& record, Moment moment)
{
    const OrderDetailsPtr row = OrderDetails::createOrderDetails(record);
    // A refused row goes into neither the hash nor the model, which is why mergeOrder looks the
    // order up again after calling this.
    if (!isAdmitted(row))
        return;
    oOrderList.insert(record.order.sGatewayOrderId, {row, moment});
    alOrdList.add(row);
}

void OrderListManager::mergeOrder(const OrderRecord& record, Moment moment)
{
    // The order made here is thrown away; the call only asks whether the instrument can be traded.
    // The record's instrument must not be null.
    if (!OrderManager::createOrder(record.order.oScrip->getInstrumentId()))
        return;

    const QString& gatewayOrderId = record.order.sGatewayOrderId;
    const int clientOrderId = record.order.iClientOrderId;
    // The row that showed the request is the order's.
    if (!oOrderList.contains(gatewayOrderId) && m_placeholders.contains(clientOrderId))
        rekey(clientOrderId, gatewayOrderId, moment, true);

    // A placeholder that was just rekeyed is found here, so its row is updated and no second row
    // appears for the same order.
    const auto held = oOrderList.find(gatewayOrderId);
    if (held == oOrderList.end()) {
        addOrder(record, moment);
        if (const OrderDetailsPtr row = findOrder(gatewayOrderId))
            listed(*row, true);
        return;
    }
    // If a download was sent at moment 7 and a message set heard to 8, then 8 > 7 marks the reply
    // as late. The row is overwritten all the same, and finishOrderDownload asks for the book
    // again.
    m_replyWasLate |= held->heard > moment;
    // Never goes back, so a second late reply for the same order is noticed too.
    held->heard = std::max(held->heard, moment);
    held->listed = true;
    const OrderDetailsPtr row = held->row;
    row->updateOrderDetails(record);
    alOrdList.refresh(*row);
    listed(*row, false);
}

// The number remembered here is taken out again by processOrderResponse, which then shows no
// second box for the entry.
void OrderListManager::listed(const OrderDetails& row, bool isNew)
{
    // This box stands for the confirmation that a response of the order would otherwise bring.
    if (m_session.requests.hearListing(row, isNew))
        m_confirmationTold.insert(row.oIOrder->getGatewayOrderId());
}

void OrderListManager::rekey(int clientOrderId, const QString& gatewayOrderId, Moment moment, bool listed)
{
    // Taking the row out keeps it under one key at a time. The number is also written into the
    // order itself, because removeRow finds the hash entry by it.
    const OrderDetailsPtr row = m_placeholders.take(clientOrderId);
    if (!row)
        return;
    row->oIOrder->setGatewayOrderId(gatewayOrderId);
    oOrderList.insert(gatewayOrderId, {row, moment, listed});
}

/// Null for a trade that is known already, or whose instrument cannot be traded.
OrderDetailsPtr OrderListManager::addTrade(const BookRecord& record)
{
    m_highestListed = std::max(m_highestListed, record.number(C_V_TAG_CLIENTORDERNO));
    // The star keeps the two numbers apart: trade 1 of order 23 gives "1*23" and trade 12 of order
    // 3 gives "12*3", where plain joining would give "123" for both.
    const QString key = record.text(C_V_TAG_TRADENO) + u'*' + record.exchangeOrderId();
    OrderDetailsPtr trade = oTradeList.contains(key) ? nullptr : OrderDetails::createTradeDetails(record.toTrade());
    if (trade) {
        oTradeList.insert(key);
        // Reached once for each trade, so a trade that comes both by stream and by download is not
        // summed twice. The stream handlers compare this sum with the row's traded quantity to see
        // whether a fill is still to be applied.
        m_filled[record.gatewayOrderId()] += trade->iTradedQty;
        alTradedOrdList.add(trade);
    }
    return trade;
}

OrderDetailsPtr OrderListManager::updateOrderList(const IOrder& order)
{
    // An entry and a square-off alike are in sight from their sending, so that nobody sends them again.
    if (!order.fields().changesPlacedOrder()) {
        const OrderDetailsPtr row = OrderUpdates::placeholderFor(order);
        if (!isAdmitted(row))
            return nullptr;
        // Filed by client order number, which is how the acknowledgement or the first listing
        // finds the row again.
        m_placeholders.insert(order.getClientOrderId(), row);
        alOrdList.add(row);
        return row;
    }
    const OrderDetailsPtr row = findOrder(order.getGatewayOrderId());
    if (!row)
        return nullptr;
    OrderUpdates::showRequest(*row, order);
    // Lite mode hears no acknowledgement that would say the change is on its way, so the row says it from now.
    if (m_session.user && !m_session.user->isStreaming()) {
        row->iOrderStatus = order.getOrderRequestType() == C_V_ORDER_REQUEST_CANCEL ? C_V_ORDERSTATUS_OMSCANCELXMITTED
                                                                                    : C_V_ORDERSTATUS_OMSMODIFYXMITTED;
    }
    alOrdList.refresh(*row);
    return row;
}

void OrderListManager::removeFromOrderList(int clientOrderId)
{
    if (const OrderDetailsPtr row = m_placeholders.take(clientOrderId))
        alOrdList.remove(*row);
}

void OrderListManager::showRow(const OrderDetailsPtr& row)
{
    if (!isAdmitted(row) || alOrdList.indexOf(*row) >= 0)
        return;
    const QString gatewayOrderId = row->oIOrder->getGatewayOrderId();
    // A numbered row starts at moment 0, so no download counts as older than it, and as not
    // listed, so a book that leaves it out can still be whole. If another row already holds the
    // number, nothing is shown, which keeps one row for each order.
    if (gatewayOrderId.isEmpty())
        m_placeholders.insert(row->oIOrder->getClientOrderId(), row);
    else if (!oOrderList.contains(gatewayOrderId))
        oOrderList.insert(gatewayOrderId, {row, 0, false});
    else
        return;
    alOrdList.add(row);
}

void OrderListManager::removeRow(const OrderDetails& row)
{
    const QString gatewayOrderId = row.oIOrder->getGatewayOrderId();
    // The entry goes only if it holds this very row, since another row may stand under the same
    // number.
    if (const auto held = oOrderList.constFind(gatewayOrderId);
        !gatewayOrderId.isEmpty() && held != oOrderList.cend() && held->row.get() == &row)
        oOrderList.erase(held);
    if (const int clientOrderId = row.oIOrder->getClientOrderId(); m_placeholders.value(clientOrderId).get() == &row)
        m_placeholders.remove(clientOrderId);
    alOrdList.remove(row);
}

OrderDetailsPtr OrderListManager::listedWith(int clientOrderId) const
{
    for (const HeldOrder& held : oOrderList) {
        // Passes over rows that have only been acknowledged, so a result means that the broker has
        // listed the order.
        if (held.listed && held.row->oIOrder->getClientOrderId() == clientOrderId)
            return held.row;
    }
    return nullptr;
}

bool OrderListManager::hearsStream() const
{
    return m_session.user && m_session.user->isStreaming();
}

bool OrderListManager::isCurrent() const
{
    return m_session.oOrderList.get() == this;
}

void OrderListManager::lookUpBook()
{
    gather(m_bookLookUpDue, [this] { downloadOrderDetails(); });
}

void OrderListManager::lookUpPositions()
{
    gather(m_positionsLookUpDue, [] {
        DataManager::addResponse(Request::web(C_V_POSITIONS_UNSETTLED).dropBar().text());
        DataManager::handleResponse();
    });
}

void OrderListManager::gather(bool& due, std::function<void()> action)
{
    // Sets the flag and reads its old value in one step: three calls before the event loop turns
    // queue one run.
    if (std::exchange(due, true))
        return;
    // The flag is held by reference until the queued run, so it must be a member and not a local
    // variable of the caller.
    const auto run = [this, &due, action = std::move(action)] {
        // Cleared before the action, so that a request made during or after it queues a new run.
        due = false;
        if (isCurrent())
            action();
    };
    // Queued even on the same thread, so the action never runs inside the caller. With this object
    // as the context, Qt drops the run if the store is destroyed first.
    QMetaObject::invokeMethod(this, run, Qt::QueuedConnection);
}
