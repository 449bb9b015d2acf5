#include "bl/trading/orders/ExchangeManager.h"

#include "bl/trading/exchanges/Exchanges.h"
#include "bl/trading/orders/OrderListManager.h"
#include "bl/trading/orders/OrderRequest.h"
#include "bl/trading/requests/RequestRecord.h"
#include "bl/user/Session.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/OrderCheckTexts.h"
#include "common/Settings.h"
#include "common/Tags.h"
#include "common/bus/Parser.h"
#include "communication/Communicator.h"

#include <memory>

using namespace Constants;
using namespace Utilities;

namespace {

bool hasBooks(const Session& session)
{
    return session.user && session.oOrderList;
}

/// Whether a message is the acknowledgement or a response of the order that was posted. One that names another order,
/// by its client order number or, for a change, its gateway order number, says nothing of this one.
bool speaksOf(const QString& message, const IOrder& sent)
{
    const int code = toInt(FindValueInString(message, C_V_TAG_MSGCODE));
    if (code != C_V_MSGCODES_ORDER_ACKNOWLEDGEMENT && code != C_V_MSGCODES_ORDER_RESPONSE)
        return false;
    if (sent.fields().changesPlacedOrder()) {
        const QString gatewayOrderId = FindValueInString(message, C_V_TAG_GATEWAYORDERNO).trimmed();
        return gatewayOrderId.isEmpty() || gatewayOrderId == sent.getGatewayOrderId();
    }
    const QString number = FindValueInString(message, C_V_TAG_CLIENTORDERNO).trimmed();
    return number.isEmpty() || toInt(number) == sent.getClientOrderId();
}

/// Whether the post left. One that could not is settled, and its row withdrawn, before this returns; the caller tells
/// the user.
bool post(Session& session, const QString& request, const IOrder& sent, int serial)
{
    OrderListManager* store = session.oOrderList.get();
    struct Sending {
        bool returned = false;
        bool left = true;
    };
    const auto sending = std::make_shared<Sending>();
    const auto onOutcome = [&host = session.host, &requests = session.requests, store, serial, sending,
                            mayBeMessage = bORDER_VIA_SOCKET_FOR_ZUNO, sent = sent.clone(),
                            hearsStream = session.user->isStreaming()](const PostOutcome& outcome) {
        const PostVerdict verdict = verdictOf(outcome, mayBeMessage);
        // Any other message, such as the notice of a log-off or another order's acknowledgement, says nothing of what
        // became of the order; it still goes to its listeners.
        const bool answersOrder = verdict != PostVerdict::Message || speaksOf(outcome.text, *sent);
        const bool counts = requests.hearPost(serial, answersOrder ? verdict : PostVerdict::Unknown);
        if (!sending->returned && verdict == PostVerdict::NotSent) {
            sending->left = false;
            return;
        }
        switch (verdict) {
        case PostVerdict::Message:
            // The store hears no stream in Lite mode, so the answer is given to its row here.
            if (counts && !hearsStream && answersOrder)
                store->processMessage(outcome.text);
            // Lite mode has no stream to show a refusal on a row, so its reason is told here.
            if (const QString refusal = FindValueInString(outcome.text, C_V_TAG_ERRSTRING);
                answersOrder && !refusal.isEmpty())
                host.displayPopup(refusal, ALERTYPE_INFO);
            DataManager::addResponse(outcome.text);
            DataManager::handleResponse();
            break;
        case PostVerdict::Refused:
        case PostVerdict::NotSent:
            // The stream, or the broker's book, outranks a refusal that comes after it.
            if (counts)
                host.displayPopup(MsgFailToSendOrderReq, ALERTYPE_INFO);
            break;
        case PostVerdict::Expired:
            host.sessionExpired();
            break;
        case PostVerdict::Accepted:
        case PostVerdict::Unknown:
            break;
        }
    };
    session.Comm->postRequest(request, {store, onOutcome}, RequestLife::postTimeLimit);
    sending->returned = true;
    return sending->left;
}

} // namespace

CheckResult ExchangeManager::SubmitOrder(Session& session, IOrder& order)
{
    const ScripPtr scrip = order.getScripDetails();
    const auto exchange = scrip ? exchangeFor(scrip->getMarketSegmentId()) : nullptr;
    if (!exchange)
        return CheckResult::refused(OE35);
    if (!hasBooks(session))
        return CheckResult::refused(MsgReEstServerConnection);
    if (CheckResult result = exchange->isValidOrder(order, session.user->iExchangeAllowed); !result.isClean())
        return result;

    if (!order.fields().changesPlacedOrder()) {
        const std::optional<int> number = session.requests.nextClientOrderNumber();
        if (!number)
            return CheckResult::refused(session.requests.numberRefusal());
        order.setClientOrderId(*number);
    }
    switch (sendOrderRequest(session, order)) {
    case SendResult::Sent:
        return CheckResult::accepted(OE36);
    case SendResult::NotSent:
        return CheckResult::refused(MsgFailToSendOrderReq);
    case SendResult::NotKept:
        return CheckResult::refused(RequestRecord::notKept);
    case SendResult::NotConnected:
        break;
    }
    return CheckResult::refused(MsgReEstServerConnection);
}

ExchangeManager::SendResult ExchangeManager::sendOrderRequest(Session& session, IOrder& order)
{
    if (!hasBooks(session) || !session.isOrderChannelUsable(bORDER_VIA_SOCKET_FOR_ZUNO))
        return SendResult::NotConnected;

    const QString request = createOrderRequest(order.fields(), *session.user);
    const OrderPtr sent = order.clone();
    sent->setFields(orderAsSent(order.fields()));

    // The row comes first, so that it is there for the first answer, and in either mode, so that the request is in
    // sight until the broker settles it.
    const std::optional<int> serial = session.requests.send(*sent, session.oOrderList->updateOrderList(*sent));
    if (!serial)
        return SendResult::NotKept;
    // The interactive channel of Lite mode is the same post, but could not tell which request had failed.
    if (!bORDER_VIA_SOCKET_FOR_ZUNO || !session.user->isStreaming()) {
        if (!post(session, request, *sent, *serial))
            return SendResult::NotSent;
    } else if (!session.Comm->sendInteractiveRequest(request)) {
        session.requests.withdraw(*serial);
        return SendResult::NotConnected;
    }
    order.setFields(sent->fields());
    return SendResult::Sent;
}
