// The store's side of the requests that it follows from their sending until the broker settles them.
#include "bl/trading/orders/OrderListManager.h"
#include "bl/trading/orders/OrderUpdates.h"
#include "bl/trading/reports/NetPosition.h"
#include "bl/trading/requests/RequestTexts.h"
#include "bl/user/Session.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/OrderVocabulary.h"
#include "common/bus/Request.h"

#include <algorithm>

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

QString positionKey(const RequestLife::Position& position)
{
    return u"%1|%2|%3"_s.arg(position.segmentId).arg(position.token).arg(position.product);
}

qint64 priceUnits(const QString& price)
{
    return leadingInteger(price).value_or(0);
}

} // namespace

int OrderListManager::track(const IOrder& sent)
{
    const int serial = m_requests.add(sent, turns()).serial();
    m_changedFrom.removeIf([this](const auto& each) { return !m_requests.find(each.key()); });
    if (const OrderDetailsPtr row = findOrder(sent.getGatewayOrderId());
        row && row->oBeforeRequest && sent.fields().changesPlacedOrder())
        m_changedFrom.insert(serial, {*row->oBeforeRequest, row->iOldPendingQty, row->iOldTradedQty});
    emit requestsChanged();
    return serial;
}

int OrderListManager::trackConversion(const RequestLife::ConversionSent& sent)
{
    const int serial = m_requests.addConversion(sent, turns()).serial();
    m_convertedFrom.removeIf([this](const auto& each) { return !m_requests.find(each.key()); });
    if (const auto held = m_positions.constFind(positionKey(sent.position)); held != m_positions.cend())
        m_convertedFrom.insert(serial, sent.side == C_V_ORDER_BUY ? held->first : held->second);
    emit requestsChanged();
    return serial;
}

void OrderListManager::takePositions(const QList<NetPosition>& positions)
{
    QHash<QString, std::pair<qint64, qint64>> listed;
    for (const NetPosition& position : positions) {
        const RequestLife::Position held{position.oScrip->getMarketSegmentId(), position.oScrip->getTokenNo(),
                                         position.product};
        listed.insert(positionKey(held), {position.buy.quantity(), position.sell.quantity()});
    }
    m_positions.insert(listed);
    // A conversion moves its quantity off its side of the position; trades since then only add to it.
    for (RequestLife* life : m_requests.open()) {
        if (life->kind() != RequestLife::Kind::Conversion || !life->position())
            continue;
        const auto before = m_convertedFrom.constFind(life->serial());
        const auto now = listed.constFind(positionKey(*life->position()));
        if (before == m_convertedFrom.cend() || now == listed.cend())
            continue;
        const qint64 side = life->conversionSide() == C_V_ORDER_BUY ? now->first : now->second;
        if (side <= *before - life->conversionQuantity())
            settle(*life);
    }
}

QList<const RequestLife*> OrderListManager::openRequests()
{
    QList<const RequestLife*> lives;
    for (const RequestLife* life : m_requests.open())
        lives << life;
    return lives;
}

// The store outlives its session until the event loop turns, and a moved clock can run a turn meanwhile.
bool OrderListManager::isCurrent() const
{
    return m_session.oOrderList.get() == this;
}

RequestLife::Turns OrderListManager::turns()
{
    const auto isCurrent = [this] { return this->isCurrent(); };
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
            [this, isCurrent](const RequestLife& life) {
                if (!isCurrent())
                    return;
                emit requestsChanged();
                if (!life.isOpen())
                    emit requestEnded(life);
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
        if (!isStreaming)
            accept(*life);
        break;
    case PostVerdict::Refused:
        // The user is told that it failed; should the broker list it all the same, the user is told again.
        if (life->placesOrder() && life->order())
            m_toldNotPlaced.insert(life->clientOrderId(), life->order());
        [[fallthrough]];
    case PostVerdict::NotSent:
        takeBack(*life);
        break;
    case PostVerdict::Unknown:
        doubt(*life, RequestLife::Doubt::UnclearAnswer);
        break;
    case PostVerdict::Message:
        // The acknowledgement itself, which tells the row what it says; the book tells the rest.
        if (!isStreaming && life->order())
            accept(*life);
        else
            settle(*life);
        break;
    case PostVerdict::Expired:
        settle(*life);
        break;
    }
    return true;
}

void OrderListManager::accept(RequestLife& life)
{
    // The web server's consent to a conversion stands for the trading server's response.
    if (life.kind() == RequestLife::Kind::Conversion) {
        settle(life);
        return;
    }
    const bool wasUnknown = life.isUnknown();
    life.accept();
    m_notices->settled(life);
    if (wasUnknown)
        clearUnconfirmed(life);
    lookUpBook();
}

void OrderListManager::withdraw(int serial)
{
    if (RequestLife* life = m_requests.find(serial); life && life->isOpen())
        takeBack(*life);
}

void OrderListManager::takeBack(RequestLife& life)
{
    settle(life, Outcome::CameToNothing);
    if (life.order())
        withdrawRequest(*life.order());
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

void OrderListManager::settle(RequestLife& life, Outcome outcome)
{
    const bool wasUnknown = life.isUnknown();
    if (outcome == Outcome::CameToNothing)
        life.withdraw();
    else
        life.settle();
    m_notices->settled(life);
    if (wasUnknown)
        clearUnconfirmed(life);
}

void OrderListManager::stopFollowing(RequestLife& life)
{
    if (life.isOpen())
        settle(life);
    else
        life.stopFollowing();
}

bool OrderListManager::showsChangeMade(const RequestLife& life, const OrderRecord& record) const
{
    // A cancellation shows only in the end of its order.
    if (life.kind() != RequestLife::Kind::Modification || !life.order())
        return false;
    const OrderFields& sent = life.order()->fields();
    const OrderFields& listed = record.order;
    if (priceUnits(listed.sPrice) != priceUnits(sent.sPrice)
        || priceUnits(listed.sTriggerPrice) != priceUnits(sent.sTriggerPrice))
        return false;
    // A new quantity is what is left to trade, which fills since the sending have lowered.
    const auto before = m_changedFrom.constFind(life.serial());
    return before == m_changedFrom.cend() || sent.iQuantity == before->pendingQty
           || record.pendingQty + record.tradedQty - before->tradedQty == sent.iQuantity;
}

void OrderListManager::noticeContradictedVerdict(const OrderDetails& row)
{
    const int clientOrderId = row.oIOrder->getClientOrderId();
    // A rejected order bears the verdict out.
    if (clientOrderId == 0 || !m_toldNotPlaced.remove(clientOrderId) || OrderUpdates::wasRejected(row))
        return;
    // This box stands for the confirmation that a response of the order would otherwise bring.
    m_confirmationTold.insert(row.oIOrder->getGatewayOrderId());
    m_notices->placedAfterAll(*row.oIOrder);
    // Its fills may have changed a position that the panel shows; in Lite mode no trade says so.
    lookUpPositions();
}

void OrderListManager::doubt(RequestLife& life, RequestLife::Doubt why)
{
    if (!life.markUnknown(why))
        return;
    markUnconfirmed(life);
    m_notices->unknown(life);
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
    // One notice, which goes when the last of them settles, and one look-up of each book, for all of them.
    for (RequestLife* life : doubted) {
        m_notices->unknown(*life);
        lookUp(*life);
    }
}

void OrderListManager::lookUp(RequestLife& life)
{
    if (life.kind() == RequestLife::Kind::Conversion) {
        // Only the positions can show what became of a conversion; once the window has closed there is nothing left
        // to wait for.
        if (life.isWindowClosed())
            settle(life);
        lookUpPositions();
        return;
    }
    // The broker has said that it holds the request; once the window has closed the book is not asked for its sake.
    if (life.awaitsListing() && life.isWindowClosed())
        life.stopFollowing();
    else if (life.isWindowClosed())
        life.stampWindowClosed(++m_now);
    lookUpBook();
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
    if (std::exchange(due, true))
        return;
    const auto run = [this, &due, action = std::move(action)] {
        due = false;
        if (isCurrent())
            action();
    };
    QMetaObject::invokeMethod(this, run, Qt::QueuedConnection);
}

void OrderListManager::settleByWholeBook(Moment sent)
{
    for (RequestLife* life : m_requests.open()) {
        const Moment closedAt = life->windowClosedAt();
        if (!life->isUnknown() || !life->order() || closedAt == 0 || closedAt >= sent)
            continue;
        // A listed order would have settled its request as the book was merged. Should the broker list it later, the
        // user is told.
        clearUnconfirmed(*life);
        life->markNotPlaced();
        m_notices->settled(*life);
        if (life->placesOrder()) {
            removeFromOrderList(life->clientOrderId());
            m_toldNotPlaced.insert(life->clientOrderId(), life->order());
        }
        m_notices->notPlaced(*life);
    }
    m_requests.prune();
}

void OrderListManager::hearFromStream(int code, const BookRecord& message)
{
    if (RequestLife* life = m_requests.heardOf(code, message)) {
        const bool wasUnknown = life->isUnknown();
        life->hearFromStream();
        m_notices->settled(*life);
        if (wasUnknown)
            clearUnconfirmed(*life);
    }
}

void OrderListManager::markUnconfirmed(const RequestLife& life)
{
    if (life.placesOrder() && !m_placeholders.value(life.clientOrderId())) {
        // Every entry has shown a row since its sending; should it have lost it, one whose outcome is unknown must
        // still stay in sight, or the user would send it again.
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

OrderDetailsPtr OrderListManager::listedWith(int clientOrderId) const
{
    for (const HeldOrder& held : oOrderList) {
        if (held.row->oIOrder->getClientOrderId() == clientOrderId)
            return held.row;
    }
    return nullptr;
}

OrderDetailsPtr OrderListManager::rowOf(const RequestLife& life) const
{
    if (life.placesOrder())
        return m_placeholders.value(life.clientOrderId());
    return life.changesOrder() ? findOrder(life.gatewayOrderId()) : nullptr;
}

QString OrderListManager::unsettledWarning()
{
    return m_requests.hasOpen() ? RequestTexts::leftOpen(openRequests()) : QString();
}

std::unique_ptr<RequestsLeftOpen> OrderListManager::leaveOpen(const QString& userId)
{
    std::list<RequestLife> lives = m_requests.takeFollowed();
    if (lives.empty() && m_toldNotPlaced.isEmpty())
        return nullptr;
    auto left = std::make_unique<RequestsLeftOpen>(userId);
    left->toldNotPlaced = m_toldNotPlaced;
    for (RequestLife& life : lives) {
        // From now on no call reaches this store, which goes with its session.
        life.handTo(left->turns());
        life.markUnknown(RequestLife::Doubt::ConnectionLost);
        const int serial = life.serial();
        if (const auto from = m_changedFrom.constFind(serial); from != m_changedFrom.cend())
            left->changedFrom.insert(serial, *from);
        if (const auto from = m_convertedFrom.constFind(serial); from != m_convertedFrom.cend())
            left->convertedFrom.insert(serial, *from);
        if (!life.placesOrder())
            continue;
        OrderDetailsPtr row = m_placeholders.value(life.clientOrderId());
        if (row) {
            left->placeholders.insert(life.clientOrderId(), row);
        } else if ((row = listedWith(life.clientOrderId()))) {
            left->numbered.insert(row->oIOrder->getGatewayOrderId(), row);
        }
        if (row && life.isUnknown())
            row->sUnconfirmed = RequestTexts::unconfirmedRow(life);
    }
    left->lives = std::move(lives);
    left->lastSerial = m_requests.lastSerial();
    left->notices = std::exchange(m_notices, std::make_unique<RequestNotices>(m_session.host));
    return left;
}

void OrderListManager::takeOver(std::unique_ptr<RequestsLeftOpen> left)
{
    if (!left)
        return;
    for (RequestLife& life : left->lives)
        life.handTo(turns());
    QList<RequestLife*> lives;
    for (RequestLife& life : left->lives)
        lives << &life;
    m_requests.adopt(left->lives, left->lastSerial);
    m_changedFrom.insert(left->changedFrom);
    m_convertedFrom.insert(left->convertedFrom);
    m_notices = std::move(left->notices);
    // A verdict that the broker has contradicted while nobody was logged in is corrected by the books just in.
    m_toldNotPlaced.insert(left->toldNotPlaced);
    for (const int clientOrderId : left->toldNotPlaced.keys()) {
        if (const OrderDetailsPtr row = listedWith(clientOrderId))
            noticeContradictedVerdict(*row);
    }
    for (RequestLife* life : lives)
        resume(*life, *left);
    m_requests.prune();
    emit requestsChanged();
}

void OrderListManager::resume(RequestLife& life, const RequestsLeftOpen& left)
{
    if (life.placesOrder()) {
        if (listedWith(life.clientOrderId())) {
            stopFollowing(life);
            return;
        }
        if (const OrderDetailsPtr row = left.placeholders.value(life.clientOrderId())) {
            m_placeholders.insert(life.clientOrderId(), row);
            alOrdList.add(row);
        }
        for (const auto& [gatewayOrderId, row] : left.numbered.asKeyValueRange()) {
            if (row->oIOrder->getClientOrderId() == life.clientOrderId() && !oOrderList.contains(gatewayOrderId)) {
                oOrderList.insert(gatewayOrderId, {row, 0});
                alOrdList.add(row);
            }
        }
    } else if (life.changesOrder()) {
        const OrderDetailsPtr row = findOrder(life.gatewayOrderId());
        if (!row || OrderUpdates::hasEnded(*row) || showsChangeMade(life, row->record())) {
            stopFollowing(life);
            return;
        }
    }
    if (life.isUnknown())
        markUnconfirmed(life);
    // A look-up that fell due meanwhile is made now; one after the window has closed also counts the books asked for
    // from now on, as this store counts them.
    if (left.lookUpsDue.contains(life.serial()) || life.isWindowClosed())
        lookUp(life);
}

void OrderListManager::warnOfUnansweredRequests()
{
    if (const QString warning = unsettledWarning(); !warning.isEmpty())
        m_session.host.displayPopup(warning, ALERTYPE_INFO);
}
