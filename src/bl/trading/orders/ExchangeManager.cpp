#include "bl/trading/orders/ExchangeManager.h"

#include "bl/trading/exchanges/Exchanges.h"
#include "bl/trading/orders/OrderListManager.h"
#include "bl/trading/orders/OrderRequest.h"
#include "bl/user/Session.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/OrderCheckTexts.h"
#include "common/Settings.h"
#include "common/Tags.h"
#include "common/bus/Parser.h"
#include "common/bus/WebAnswer.h"
#include "communication/Communicator.h"

using namespace Constants;
using namespace Utilities;

namespace {

bool hasBooks(const Session& session)
{
    return session.user && session.oOrderList;
}

void post(Session& session, const QString& request, const OrderPtr& order)
{
    OrderListManager* store = session.oOrderList.get();
    const auto giveUp = [&host = session.host, store, order] {
        store->withdrawRequest(*order);
        host.displayPopup(MsgFailToSendOrderReq, ALERTYPE_INFO);
    };
    // It may be only the answer that was lost, and then the book will show the order.
    const auto onNoAnswer = [store, giveUp] {
        giveUp();
        store->downloadOrderDetails();
    };
    const auto onAnswer = [&host = session.host, interactive = bORDER_VIA_SOCKET_FOR_ZUNO, giveUp,
                           onNoAnswer](const QString& answer) {
        const auto code = leadingInteger(answer);
        if (interactive && !FindValueInString(answer, C_V_TAG_MSGCODE).isEmpty()) {
            DataManager::addResponse(answer);
            DataManager::handleResponse();
        } else if (code == C_V_SESSION_EXPIRE) {
            host.sessionExpired();
        } else if (WebAnswer::classify(answer) == WebAnswer::Kind::HttpStatus) {
            // A proxy's 502 or 504 does not say how far the request got.
            onNoAnswer();
        } else if (code != C_V_SUCESS) {
            giveUp();
        }
    };
    session.Comm->sendHTTPRequest(request, {store, onAnswer}, {store, onNoAnswer});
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

    if (!order.fields().changesPlacedOrder())
        order.setClientOrderId(session.oOrderList->getMaxClientOrderNo());
    return sendOrderRequest(session, order) == SendResult::Sent ? CheckResult::accepted(OE36)
                                                                : CheckResult::refused(MsgReEstServerConnection);
}

ExchangeManager::SendResult ExchangeManager::sendOrderRequest(Session& session, IOrder& order)
{
    if (!hasBooks(session) || !session.isOrderChannelUsable(bORDER_VIA_SOCKET_FOR_ZUNO))
        return SendResult::NotConnected;

    const QString request = createOrderRequest(order.fields(), *session.user);
    const OrderPtr sent = order.clone();
    sent->setFields(orderAsSent(order.fields()));

    // The row comes first, so that it is there for the first answer.
    if (session.user->isStreaming())
        session.oOrderList->updateOrderList(*sent);
    // The interactive channel of Lite mode is the same post, but could not tell which request had failed.
    if (!bORDER_VIA_SOCKET_FOR_ZUNO || !session.user->isStreaming()) {
        post(session, request, sent);
    } else if (!session.Comm->sendInteractiveRequest(request)) {
        if (session.oOrderList)
            session.oOrderList->withdrawRequest(*sent);
        return SendResult::NotConnected;
    }
    order.setFields(sent->fields());
    return SendResult::Sent;
}
