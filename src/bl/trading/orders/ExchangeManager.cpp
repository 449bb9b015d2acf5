#include "bl/trading/orders/ExchangeManager.h"

#include "bl/trading/exchanges/Exchanges.h"
#include "bl/trading/orders/OrderListManager.h"
#include "bl/trading/orders/OrderRequest.h"
#include "bl/user/Session.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/OrderCheckTexts.h"
#include "common/Settings.h"
#include "communication/Communicator.h"

using namespace Constants;
using namespace Utilities;

namespace {

bool hasBooks(const Session& session)
{
    return session.user && session.oOrderList;
}

bool isOrderChannelUsable(const Session& session)
{
    if (!hasBooks(session) || !session.Comm || !Communicator::getHttpConnectivity())
        return false;
    if (!session.user->isStreaming())
        return true;
    // The user's flag outlives a socket that the server has closed.
    return session.user->bIntractivePortConnect
           && (!bORDER_VIA_SOCKET_FOR_ZUNO || session.Comm->isInteractiveConnected());
}

void post(Session& session, const QString& request, const OrderPtr& order)
{
    OrderListManager* store = session.oOrderList.get();
    const auto giveUp = [&host = session.host, store, order] {
        store->withdrawRequest(*order);
        host.displayPopup(MsgFailToSendOrderReq, ALERTYPE_INFO);
    };
    const auto onAnswer = [&host = session.host, giveUp](const QString& answer) {
        const auto code = leadingInteger(answer);
        if (code == C_V_SESSION_EXPIRE)
            host.sessionExpired();
        else if (code != C_V_SUCESS)
            giveUp();
    };
    const auto onFailure = [store, giveUp] {
        giveUp();
        // It may be only the answer that was lost.
        store->downloadOrderDetails();
    };
    session.Comm->sendHTTPRequest(request, {store, onAnswer}, {store, onFailure});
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
    if (!isOrderChannelUsable(session))
        return SendResult::NotConnected;

    const QString request = createOrderRequest(order.fields(), *session.user);
    const OrderPtr sent = order.clone();
    sent->setFields(orderAsSent(order.fields()));

    // The row comes first, so that it is there for the first answer.
    if (session.user->isStreaming())
        session.oOrderList->updateOrderList(*sent);
    if (!bORDER_VIA_SOCKET_FOR_ZUNO) {
        post(session, request, sent);
    } else if (!session.Comm->sendInteractiveRequest(request)) {
        if (session.oOrderList)
            session.oOrderList->withdrawRequest(*sent);
        return SendResult::NotConnected;
    }
    order.setFields(sent->fields());
    return SendResult::Sent;
}
