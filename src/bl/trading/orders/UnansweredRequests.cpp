/*
 * Keeps a time limit running for each request sent, until an answer settles it or the limit
 * reports silence. await() files a request under a key made by keyOf, and hear() builds the same
 * kind of key from an incoming message, so both sides must agree on which number identifies what.
 * New entries go to the back and the search starts at the front, so of several equal keys the
 * oldest is settled first.
 */
#include "bl/trading/orders/UnansweredRequests.h"

#include "bl/trading/orders/BookRecord.h"
#include "bl/trading/orders/IOrder.h"
#include "common/MessageCodes.h"
#include "common/OrderVocabulary.h"
#include "common/Tags.h"

#include <algorithm>

using namespace Constants;

namespace {

/// Whether a request or response type is about an order that is being placed, rather than changed.
bool placesOrder(int type)
{
    // The error type counts as an answer to a placement, so a refused entry ends its wait as well.
    return type == C_V_ORDER_REQUEST_ENTRY || type == C_V_ORDER_RESPONSE_ERROR;
}

bool changesOrder(int type)
{
    return type == C_V_ORDER_REQUEST_MODIFY || type == C_V_ORDER_REQUEST_CANCEL
           || type == C_V_ORDER_REQUEST_MODIFY_ERROR || type == C_V_ORDER_REQUEST_CANCEL_ERROR;
}

// Only one of the two numbers is set and the other keeps its default. An entry {7, ""} therefore
// never matches a change {0, "G5"}, since settle compares both.
UnansweredRequests::Request keyOf(const IOrder& order)
{
    if (order.fields().changesPlacedOrder())
        return {.gatewayOrderId = order.getGatewayOrderId()};
    return {.clientOrderId = order.getClientOrderId()};
}

} // namespace

UnansweredRequests::UnansweredRequests(std::function<void(const Request&)> onSilence)
    : m_onSilence(std::move(onSilence))
{
}

void UnansweredRequests::await(const IOrder& request)
{
    const auto awaited = m_awaited.emplace(m_awaited.end(), keyOf(request));
    // The callback holds an iterator to its own entry. That works because adding or erasing other
    // entries of a std::list leaves it valid.
    awaited->limit.once(answerTimeLimit, [this, awaited] {
        // Copied first, because the erase destroys the entry together with its request.
        const Request silent = awaited->request;
        m_awaited.erase(awaited);
        m_onSilence(silent);
    });
}

bool UnansweredRequests::settle(const IOrder& request)
{
    return settle(keyOf(request));
}

void UnansweredRequests::hear(int code, const BookRecord& message)
{
    // Other messages, such as trades, leave the waits running.
    if (code != C_V_MSGCODES_ORDER_ACKNOWLEDGEMENT && code != C_V_MSGCODES_ORDER_RESPONSE)
        return;
    const int type = message.number(C_V_TAG_ORDRESPONSE_TYPE);
    // 0 is the unset value in a key and so identifies no order; the same goes for an empty gateway
    // number below.
    if (placesOrder(type) && message.number(C_V_TAG_CLIENTORDERNO) != 0)
        settle(Request{.clientOrderId = message.number(C_V_TAG_CLIENTORDERNO)});
    else if (changesOrder(type) && !message.isEmpty(C_V_TAG_GATEWAYORDERNO))
        settle(Request{.gatewayOrderId = message.gatewayOrderId()});
}

bool UnansweredRequests::settle(const Request& request)
{
    const auto awaited = std::ranges::find_if(m_awaited, [&request](const Awaited& each) {
        return each.request.clientOrderId == request.clientOrderId
               && each.request.gatewayOrderId == request.gatewayOrderId;
    });
    if (awaited == m_awaited.end())
        return false;
    m_awaited.erase(awaited);
    return true;
}
