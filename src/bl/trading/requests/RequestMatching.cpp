#include "bl/trading/requests/RequestMatching.h"

#include "bl/trading/orders/BookRecord.h"
#include "bl/trading/requests/ChangeCheck.h"
#include "common/MessageCodes.h"
#include "common/OrderVocabulary.h"
#include "common/Tags.h"

using namespace Constants;
using RequestFlow::Sign;

namespace {

/// Whether a request or response type is about an order that is being placed, rather than changed.
bool placesOrder(int type)
{
    return type == C_V_ORDER_REQUEST_ENTRY || type == C_V_ORDER_RESPONSE_ERROR;
}

bool changesOrder(int type)
{
    return type == C_V_ORDER_REQUEST_MODIFY || type == C_V_ORDER_REQUEST_CANCEL
           || type == C_V_ORDER_REQUEST_MODIFY_ERROR || type == C_V_ORDER_REQUEST_CANCEL_ERROR;
}

} // namespace

std::optional<RequestMatching::Match> RequestMatching::ofMessage(int code, const BookRecord& message)
{
    const int clientOrderId = message.number(C_V_TAG_CLIENTORDERNO);
    if (code == C_V_MSGCODES_POSITION_CONVERSION_ACK || code == C_V_MSGCODES_POSITION_CONVERSION_RESPONSE) {
        // An acknowledgement says only that the server has the request; the conversion may still fail or be made.
        const bool isRefusal = !message.isEmpty(C_V_TAG_ERRSTRING);
        if (code == C_V_MSGCODES_POSITION_CONVERSION_ACK && !isRefusal)
            return std::nullopt;
        // One that names no client order number may be for any open conversion.
        return Match{
            .sign = isRefusal ? Sign::Refused : Sign::Answered,
            .mayBeFor =
                [clientOrderId](const RequestLife& life) {
                    return life.kind() == RequestLife::Kind::Conversion
                           && (clientOrderId == 0 || life.clientOrderId() == clientOrderId);
                },
            .namesIt = clientOrderId != 0,
        };
    }
    if (code != C_V_MSGCODES_ORDER_ACKNOWLEDGEMENT && code != C_V_MSGCODES_ORDER_RESPONSE)
        return std::nullopt;
    const int type = message.number(C_V_TAG_ORDRESPONSE_TYPE);
    if (placesOrder(type) && clientOrderId != 0) {
        return Match{
            .sign = Sign::Answered,
            .mayBeFor =
                [clientOrderId](const RequestLife& life) {
                    return life.placesOrder() && life.clientOrderId() == clientOrderId;
                },
            .namesIt = true,
        };
    }
    if (changesOrder(type) && !message.isEmpty(C_V_TAG_GATEWAYORDERNO)) {
        // A message of a change names its order, not the request.
        const bool isModification = type == C_V_ORDER_REQUEST_MODIFY || type == C_V_ORDER_REQUEST_MODIFY_ERROR;
        const auto kind = isModification ? RequestLife::Kind::Modification : RequestLife::Kind::Cancellation;
        return Match{
            .sign = Sign::Answered,
            .mayBeFor =
                [kind, gatewayOrderId = message.gatewayOrderId()](const RequestLife& life) {
                    return life.kind() == kind && life.gatewayOrderId() == gatewayOrderId;
                },
            .namesIt = false,
        };
    }
    return std::nullopt;
}

RequestMatching::Listed::Listed(const OrderDetails& listedRow, bool rowIsNew)
    : row(listedRow)
    , clientOrderId(listedRow.oIOrder->getClientOrderId())
    , gatewayOrderId(listedRow.oIOrder->getGatewayOrderId())
    , isNew(rowIsNew)
{
}

RequestMatching::Listing RequestMatching::ofListing(const RequestLife& life, const Listed& listed)
{
    const int clientOrderId = listed.clientOrderId;
    // An order told as not placed, or as failed, whose row the broker lists after all.
    if (life.isWatched() && listed.isNew && clientOrderId != 0 && life.clientOrderId() == clientOrderId)
        return Listing::ListedAfterAll;
    if (!life.isFollowed())
        return Listing::Nothing;
    // The broker has the order, so its request is settled, whatever became of its answer.
    if (life.placesOrder() && clientOrderId != 0 && life.clientOrderId() == clientOrderId)
        return Listing::Shown;
    if (!life.changesOrder() || life.gatewayOrderId() != listed.gatewayOrderId)
        return Listing::Nothing;
    // Nothing more can come of a change to an order that has ended, or of one that the listing shows made.
    // Otherwise the row shows the broker's values, still marked while the outcome is unknown, and the look-ups go
    // on, as the change may yet be made over them.
    return ChangeCheck::isOver(life, listed.row) ? Listing::Shown : Listing::ChangeNotShown;
}

bool RequestMatching::isWithout(const RequestLife& life, quint64 sent)
{
    const quint64 closedAt = life.windowClosedAt();
    // A listed order would have settled its request as the book was merged.
    return life.isFollowed() && closedAt != 0 && closedAt < sent;
}
