/*
 * Keeps the requests sent to the broker in one list, in the order they were added, and picks out
 * the one that a serial or a stream message is about. New requests go to the back and searches run
 * from the front, so where several match, the oldest is found. Lookups hand out pointers into the
 * list, which hold until a prune drops a request that is no longer followed; adding a request
 * prunes first. At a handover the followed requests are moved out of one list and into the front
 * of another without being copied.
 */
#include "bl/trading/requests/OutstandingRequests.h"

#include "bl/trading/orders/BookRecord.h"
#include "common/MessageCodes.h"
#include "common/OrderVocabulary.h"
#include "common/Tags.h"

#include <algorithm>

using namespace Constants;

namespace {

/// Whether a request or response type is about an order that is being placed, rather than changed.
bool placesOrder(int type)
{
    return type == C_V_ORDER_REQUEST_ENTRY || type == C_V_ORDER_RESPONSE_ERROR;
}

bool changesOrder(int type)
{
    // The error types count too, so a failed modification or cancellation finds its request just
    // as a successful one does.
    return type == C_V_ORDER_REQUEST_MODIFY || type == C_V_ORDER_REQUEST_CANCEL
           || type == C_V_ORDER_REQUEST_MODIFY_ERROR || type == C_V_ORDER_REQUEST_CANCEL_ERROR;
}

} // namespace

RequestLife& OutstandingRequests::add(const IOrder& sent, RequestLife::Turns turns)
{
    // Because this destroys ended requests, adding is bound by the same rule as `prune`: not from
    // a request's own timer.
    prune();
    // The counter is raised before use, so a fresh object numbers its first request 1.
    return m_lives.emplace_back(++m_lastSerial, sent, std::move(turns));
}

RequestLife& OutstandingRequests::addConversion(const RequestLife::ConversionSent& sent, RequestLife::Turns turns)
{
    prune();
    return m_lives.emplace_back(++m_lastSerial, sent, std::move(turns));
}

RequestLife* OutstandingRequests::find(int serial)
{
    for (RequestLife& life : m_lives) {
        if (life.serial() == serial)
            return &life;
    }
    return nullptr;
}

RequestLife* OutstandingRequests::heardOf(int code, const BookRecord& message)
{
    const int clientOrderId = message.number(C_V_TAG_CLIENTORDERNO);
    if (code == C_V_MSGCODES_POSITION_CONVERSION_ACK || code == C_V_MSGCODES_POSITION_CONVERSION_RESPONSE) {
        // An acknowledgement says only that the server has the request; the conversion may still fail or be made.
        if (code == C_V_MSGCODES_POSITION_CONVERSION_ACK && message.isEmpty(C_V_TAG_ERRSTRING))
            return nullptr;
        // A number of 0 is taken as none: with conversions 4 and 6 open, such an answer goes to 4.
        const bool isNumbered = clientOrderId != 0;
        return findOpen([clientOrderId, isNumbered](const RequestLife& life) {
            return life.kind() == RequestLife::Kind::Conversion
                   && (!isNumbered || life.clientOrderId() == clientOrderId);
        });
    }
    if (code != C_V_MSGCODES_ORDER_ACKNOWLEDGEMENT && code != C_V_MSGCODES_ORDER_RESPONSE)
        return nullptr;
    const int type = message.number(C_V_TAG_ORDRESPONSE_TYPE);
    // A placing message numbered 0 falls through to null rather than being matched to some order
    // by guesswork.
    if (placesOrder(type) && clientOrderId != 0)
        return openEntry(clientOrderId);
    if (changesOrder(type) && !message.isEmpty(C_V_TAG_GATEWAYORDERNO))
        return openChange(message.gatewayOrderId());
    return nullptr;
}

RequestLife* OutstandingRequests::openEntry(int clientOrderId)
{
    return findOpen([clientOrderId](const RequestLife& life) {
        return life.placesOrder() && life.clientOrderId() == clientOrderId;
    });
}

RequestLife* OutstandingRequests::openChange(const QString& gatewayOrderId)
{
    // Several changes of one order share its gateway number. With changes 5 and 8 open, 5 is
    // returned until it is no longer open, then 8.
    return findOpen([&gatewayOrderId](const RequestLife& life) {
        return life.changesOrder() && life.gatewayOrderId() == gatewayOrderId;
    });
}

RequestLife* OutstandingRequests::followedEntry(int clientOrderId)
{
    return findFollowed([clientOrderId](const RequestLife& life) {
        return life.placesOrder() && life.clientOrderId() == clientOrderId;
    });
}

RequestLife* OutstandingRequests::followedChange(const QString& gatewayOrderId)
{
    return findFollowed([&gatewayOrderId](const RequestLife& life) {
        return life.changesOrder() && life.gatewayOrderId() == gatewayOrderId;
    });
}

RequestLife* OutstandingRequests::openOnPosition(const RequestLife::Position& position)
{
    return findOpen([&position](const RequestLife& life) { return life.position() == position; });
}

// The pointers lead into the list itself, so do not hold them across a later `add` or `prune`.
QList<RequestLife*> OutstandingRequests::open()
{
    QList<RequestLife*> lives;
    for (RequestLife& life : m_lives) {
        if (life.isOpen())
            lives << &life;
    }
    return lives;
}

void OutstandingRequests::prune()
{
    m_lives.remove_if([](const RequestLife& life) { return !life.isFollowed(); });
}

std::list<RequestLife> OutstandingRequests::takeFollowed()
{
    std::list<RequestLife> followed;
    for (auto life = m_lives.begin(); life != m_lives.end();) {
        // Taken before the splice, since afterwards `life` belongs to the other list and stepping
        // on from it would leave this one.
        const auto next = std::next(life);
        // Splicing relinks the node, so the request keeps its address; those no longer followed
        // stay behind.
        if (life->isFollowed())
            followed.splice(followed.end(), m_lives, life);
        life = next;
    }
    return followed;
}

void OutstandingRequests::adopt(std::list<RequestLife>& lives, int lastSerial)
{
    // This leaves `lives` empty.
    m_lives.splice(m_lives.begin(), lives);
    // The larger count wins, so numbering never goes back: with 3 here and 7 handed over, the next
    // request is 8.
    m_lastSerial = std::max(m_lastSerial, lastSerial);
}

RequestLife* OutstandingRequests::findOpen(const std::function<bool(const RequestLife&)>& matches)
{
    for (RequestLife& life : m_lives) {
        if (life.isOpen() && matches(life))
            return &life;
    }
    return nullptr;
}

RequestLife* OutstandingRequests::findFollowed(const std::function<bool(const RequestLife&)>& matches)
{
    for (RequestLife& life : m_lives) {
        if (life.isFollowed() && matches(life))
            return &life;
    }
    return nullptr;
}
