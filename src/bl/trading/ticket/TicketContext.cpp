/*
 * Gathers what the rules ask about an order when its ticket opens, and answers questions about
 * segment, request and session. The constructor settles the user's rights, participant and
 * protection limit once. The market table is held by reference and read at each call, so the
 * session answers can change while the ticket is open.
 */
#include "bl/trading/ticket/TicketContext.h"

#include "bl/trading/instruments/ScripDecimals.h"
#include "bl/trading/orders/OrderRules.h"
#include "bl/trading/orders/OrderTerms.h"
#include "bl/trading/orders/WireUnits.h"
#include "bl/user/User.h"
#include "common/Instruments.h"
#include "common/Numbers.h"
#include "common/OrderVocabulary.h"
#include "common/Segments.h"
#include "common/WireValues.h"

using namespace Constants;
using namespace Utilities;

namespace {

QString participantOf(const OrderFields& order, const User& user)
{
    // In the last three segments a modification keeps the participant the order was placed with.
    // The BSE and NSE cases send the user's present one even then, and other segments send none.
    const bool keepsItsOwn = order.iOrderReqType == C_V_ORDER_REQUEST_MODIFY;
    switch (order.oScrip->getMarketSegmentId()) {
    case C_V_BSE_CASH:
        return user.sBSEPartType;
    case C_V_NSE_CASH:
        return user.sNSEEQParticipantID;
    case C_V_NSE_DERIVATIVES:
        return user.sNSEDERVParticipantID;
    case C_V_NSX_DERIVATIVES:
        return keepsItsOwn ? order.sParticipantId : user.sNSXDERVParticipantID;
    case C_V_DGCX_DERIVATIVES:
        return keepsItsOwn ? order.sParticipantId : user.sDGCXDERVParticipantID;
    case C_V_BSECDX_DERIVATIVES:
        return keepsItsOwn ? order.sParticipantId : user.sBSECDXParticipantID;
    default:
        return {};
    }
}

QString productsOf(const User& user, int segment)
{
    const QStringList& rights = user.saCRPProductTypeAllowedForUser;
    // An empty list is passed as nullopt so that a user without any product rights can be told
    // from one whose rights do not cover this segment.
    return getAllowedProductType(rights.isEmpty() ? std::nullopt : std::optional(rights), segment);
}

} // namespace

TicketContext::TicketContext(OrderFields openedOrder, const User& user, const MarketStatusTable& liveMarkets)
    : order(std::move(openedOrder))
    , markets(liveMarkets)
    , decimals(decimalsOf(scrip()))
    , allowedProducts(productsOf(user, segment()))
    , protectionLimit(user.getMarketProtection(scrip().getMapMarketSegmentId()))
    , participantId(participantOf(order, user))
    , foreignParticipant(user.sBSEPartType == C_S_TAG_PARTICIPANT_FOREIGNER)
{
}

bool TicketContext::isIn(std::initializer_list<int> segments) const
{
    return OrderRules::isAnyOf(segment(), segments);
}

bool TicketContext::isGulf() const
{
    return OrderTerms::isGulf(scrip());
}

bool TicketContext::hasMarketProtection() const
{
    // Both must hold: a user limit of 0 turns protection off even where the instrument's market
    // orders could carry it.
    return protectionLimit > 0 && OrderTerms::carriesProtection(scrip());
}

bool TicketContext::hasCOL() const
{
    return OrderTerms::carriesCOL(scrip());
}

bool TicketContext::isCallAuctionSeries() const
{
    return OrderTerms::isCallAuctionSeries(scrip());
}

bool TicketContext::isNewOrder() const
{
    return order.iOrderReqType == C_V_ORDER_REQUEST_ENTRY;
}

bool TicketContext::isModify() const
{
    return order.iOrderReqType == C_V_ORDER_REQUEST_MODIFY;
}

bool TicketContext::isSquareOff() const
{
    // A square-off is neither new nor a modification here, so rules that ask isModify, such as
    // validateModifiedType, do not touch it.
    return order.iOrderReqType == C_V_ORDER_REQUEST_SQUAREOFF;
}

bool TicketContext::isPrivateOrder() const
{
    return OrderTerms::isPrivate(order);
}

bool TicketContext::inNormalPreOpen() const
{
    // The instrument must be flagged for the session and the segment's session must be open. The
    // two sessions below pair their own flag and status in the same way.
    return scrip().getPOS() == 1 && Market::getP0MarketStatus(markets, segment()) == C_S_OPEN_TEXT;
}

bool TicketContext::inSpecialPreOpen() const
{
    return scrip().getSPOS() == 1 && Market::getSPMarketStatus(markets, segment()) == C_S_OPEN_TEXT;
}

bool TicketContext::inPeriodicCallAuction() const
{
    return scrip().getPCA() == 1 && Market::getPCAMarketStatus(markets, segment()) == C_S_OPEN_TEXT;
}

bool TicketContext::inMcxsxPreOpen() const
{
    return segment() == C_V_MSX_CASH && (inNormalPreOpen() || inSpecialPreOpen());
}

QString TicketContext::typedPrice(QStringView units) const
{
    // Two scales meet here: the wire factor places the decimal point, and the display decimals set
    // how many digits are kept.
    return ConvertToDecimal(units, locatorDecimals(wireFactor(scrip())), decimals.RoundOffDecimalDigits);
}

QString TicketContext::protectionLimitText() const
{
    // Dividing by 100.0 keeps the fraction. Whole number division would turn 250 into "2" and not
    // "2.5".
    return shortestText(protectionLimit / 100.0);
}
