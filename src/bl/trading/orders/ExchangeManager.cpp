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

/// What a web server's answer to a posted request says of it.
enum class Outcome { Accepted, Refused, Unknown, Expired, Message };

Outcome outcomeOf(const QString& answer, bool isInteractive)
{
    if (isInteractive && !FindValueInString(answer, C_V_TAG_MSGCODE).isEmpty())
        return Outcome::Message;
    // A proxy's error page, an empty answer, a bare HTTP status or the server's own exception do not say whether the
    // order was booked. Only a whole number, alone or before the first "|", is the server's word: a page that starts
    // with digits, as "502 Bad Gateway" or "0<html>", is not.
    const QString first = answer.section(u'|', 0, 0).trimmed();
    const auto code = leadingInteger(first);
    if (!code || QString::number(*code) != first || *code == C_V_WEBSERVER_EXCEPTION
        || WebAnswer::classify(answer) == WebAnswer::Kind::HttpStatus)
        return Outcome::Unknown;
    if (*code == C_V_SESSION_EXPIRE)
        return Outcome::Expired;
    // The communicator's own "-102" is a request that never left.
    return *code == C_V_SUCESS ? Outcome::Accepted : Outcome::Refused;
}

void post(Session& session, const QString& request, const OrderPtr& order)
{
    OrderListManager* store = session.oOrderList.get();
    // In Streaming mode the request is answered by the stream; the web server only says that it took it.
    const bool isAnsweredHere = !session.user->isStreaming();
    const auto onNoAnswer = [store, order] { store->doubtRequest(*order); };
    const auto onAnswer = [&host = session.host, store, order, isInteractive = bORDER_VIA_SOCKET_FOR_ZUNO,
                           isAnsweredHere](const QString& answer) {
        switch (outcomeOf(answer, isInteractive)) {
        case Outcome::Message:
            store->settleRequest(*order);
            // Lite mode has no stream to show a refusal on a row, so its reason is told here.
            if (const QString refusal = FindValueInString(answer, C_V_TAG_ERRSTRING); !refusal.isEmpty())
                host.displayPopup(refusal, ALERTYPE_INFO);
            DataManager::addResponse(answer);
            DataManager::handleResponse();
            break;
        case Outcome::Accepted:
            if (isAnsweredHere)
                store->settleRequest(*order);
            break;
        case Outcome::Refused:
            store->settleRequest(*order);
            store->withdrawRequest(*order);
            host.displayPopup(MsgFailToSendOrderReq, ALERTYPE_INFO);
            break;
        case Outcome::Unknown:
            store->doubtRequest(*order);
            break;
        case Outcome::Expired:
            store->settleRequest(*order);
            host.sessionExpired();
            break;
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
    session.oOrderList->awaitAnswer(*sent);
    // The interactive channel of Lite mode is the same post, but could not tell which request had failed.
    if (!bORDER_VIA_SOCKET_FOR_ZUNO || !session.user->isStreaming()) {
        post(session, request, sent);
    } else if (!session.Comm->sendInteractiveRequest(request)) {
        if (session.oOrderList) {
            session.oOrderList->settleRequest(*sent);
            session.oOrderList->withdrawRequest(*sent);
        }
        return SendResult::NotConnected;
    }
    order.setFields(sent->fields());
    return SendResult::Sent;
}
