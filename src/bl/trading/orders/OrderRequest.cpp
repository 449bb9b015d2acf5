/*
 * Turns an order into the tagged text of its request, and can also give the order's fields as they
 * read once sent. createOrderRequest and orderAsSent share the helpers that choose side, validity
 * and fill, so a change to one of those rules reaches both the text and the fields kept of it. The
 * functions read the order's instrument without a null test, so it must be set, except in
 * validityName, which looks at the validity alone.
 */
#include "bl/trading/orders/OrderRequest.h"

#include "bl/trading/orders/OrderRules.h"
#include "bl/trading/orders/OrderTerms.h"
#include "bl/user/User.h"
#include "common/Instruments.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/OrderVocabulary.h"
#include "common/Segments.h"
#include "common/Tags.h"
#include "common/Texts.h"
#include "common/bus/Request.h"

#include <algorithm>
#include <array>

using namespace Constants;
using namespace OrderTerms;
using namespace Utilities;

namespace {

struct AuctionType {
    int instrumentId;
    int orderType;
};

constexpr auto nselAuctions = std::to_array<AuctionType>({
    {C_V_INSTRUMENT_AUCBI, C_V_ORDER_AUCBI},
    {C_V_INSTRUMENT_AUCSO, C_V_ORDER_AUCSO},
    {C_V_INSTRUMENT_AUCTBI, C_V_ORDER_AUCTBI},
    {C_V_INSTRUMENT_AUCTSO, C_V_ORDER_AUCTSI},
});

int orderTypeCode(const OrderFields& order)
{
    // In this segment an auction instrument settles the type by itself, whatever order type and
    // price are shown. Other instruments of the segment go on to the common rules.
    if (order.oScrip->getMarketSegmentId() == C_V_NSEL_DERIVATIVES) {
        const auto* auction =
            std::ranges::find(nselAuctions, order.oScrip->getInstrumentId(), &AuctionType::instrumentId);
        if (auction != nselAuctions.end())
            return auction->orderType;
    }
    // The price tells market orders from limit orders, since the shown type is the same for both:
    // "RL" at "0" becomes the regular-lot market code, "RL" at "10150" the plain regular-lot code.
    const bool atMarket = leadingReal(order.sPrice) == 0.0;
    if (order.sOrderType == C_S_ORDER_REGULARLOT_TEXT)
        return atMarket ? C_V_ORDER_REGULARLOT_MARKET : C_V_ORDER_REGULARLOT;
    if (order.sOrderType == C_S_ORDER_STOPLOSS_TEXT)
        return atMarket ? C_V_ORDER_STOPLOSS_MARKET : C_V_ORDER_STOPLOSS;
    if (order.sOrderType == C_S_ORDER_CALLAUCTION_TEXT)
        return C_V_ORDER_CALLAUCTION;
    // A text that matches none of the types gives 0, as an unknown side does in sideCode.
    return order.sOrderType == C_S_ORDER_CALLAUCTION2_TEXT ? C_V_ORDER_CALLAUCTION2 : 0;
}

// The ticket shows a margin-plus modification with the opposite side.
QString sideSent(const OrderFields& order)
{
    if (order.iOrderReqType != C_V_ORDER_REQUEST_MODIFY || !order.isMarginPlus())
        return order.sOrderSide;
    // A modification shown as "SELL" goes out as a buy. Entries and cancellations of the same
    // product keep the side shown.
    return order.sOrderSide == C_S_ORDER_BUY_TEXT ? C_S_ORDER_SELL_TEXT : C_S_ORDER_BUY_TEXT;
}

int sideCode(const QString& side)
{
    if (side == C_S_ORDER_BUY_TEXT)
        return C_V_ORDER_BUY;
    return side == C_S_ORDER_SELL_TEXT ? C_V_ORDER_SELL : 0;
}

/// Tags 16 and 480.
struct ValidityAndFill {
    QString validity;
    QString fill;
};

int fillChoice(const OrderFields& order)
{
    // Outside the Gulf segments the fill type is ignored and 0 leads to the default case. The
    // order must still hold the ticket's choice, not the wire value that orderAsSent puts in its
    // place.
    return isGulf(*order.oScrip) ? toInt(order.iFillType) : 0;
}

ValidityAndFill validityAndFill(const OrderFields& order)
{
    const QString validity = QString::number(GetValidityValue(order.sValidity));
    // FOK and FAK travel in place of the validity with no fill, AON travels as the fill with no
    // validity, and ATBEST sends both.
    switch (fillChoice(order)) {
    case C_V_ORDER_FOK:
    case C_V_ORDER_FAK:
        return {order.iFillType, {}};
    case C_V_ORDER_AON:
        return {{}, getFillTypeValueFromText(C_S_VALUE_AON)};
    case C_V_ORDER_ATBEST:
        return {validity, getFillTypeValueFromText(C_S_VALUE_ATBEST)};
    default:
        return {validity, {}};
    }
}

void addValidity(Request& request, const OrderFields& order)
{
    const int segment = order.oScrip->getMarketSegmentId();
    // The time and day tags below go by this validity from the ticket, not by the one that a fill
    // choice may have put in its place.
    const int validity = GetValidityValue(order.sValidity);
    const ValidityAndFill sent = validityAndFill(order);

    // A time of "14:30:00" is sent as "143000"; the colons are removed from a copy because the
    // order is const. ADX gets the private tag even when it is empty, DFM only when it is filled.
    request.add(C_V_TAG_VALIDITY, sent.validity)
        .addIf(isGulf(*order.oScrip), C_V_TAG_FILLTYPE, sent.fill)
        .addIf(validity == C_V_ORDER_GTT && !order.sGTTtime.isEmpty(), C_V_TAG_GTT_TIME,
               QString(order.sGTTtime).remove(u':'))
        .addIf(segment == C_V_ADX_CASH || (segment == C_V_DFM_CASH && !order.sPrivateOrder.isEmpty()),
               C_V_TAG_PRIVATEORDER, order.sPrivateOrder);
    // This case must come first, because the next test also accepts GTD and would send the days.
    // GTM and GTW send their days on this segment too.
    if (validity == C_V_ORDER_GTD && segment == C_V_BSE_CASH)
        request.add(C_V_TAG_ORDGTD, C_S_ZERO);
    else if (validity == C_V_ORDER_GTD || validity == C_V_ORDER_GTM || validity == C_V_ORDER_GTW)
        request.add(C_V_TAG_ORDGTD, order.sDays);
}

void addInstrument(Request& request, const Scrip& scrip)
{
    // Sent under two tags: the name tag is left empty for equities, while the other carries the
    // name for them as well.
    const QString name = scrip.getInstrumentName();
    request.add(C_V_TAG_INSTRUMENT_NAME, name == C_S_INSTRUMENT_EQUITIES_TEXT ? QString() : name)
        .add(C_V_TAG_SYMBOL, scrip.getSymbol().toUpper())
        // The servers want the name here, in spite of the tag's.
        .add(C_V_TAG_INSTRUMENT_ID, name.toUpper())
        .add(C_V_TAG_SERIES, scrip.getSeries().toUpper())
        .add(C_V_TAG_EXPIRYDATE, scrip.getExpiryDate().toUpper())
        .add(C_V_TAG_STRIKEPRICE, scrip.getStrikePrice())
        .add(C_V_TAG_OPTIONTYPE, scrip.getOptionType().toUpper())
        .add(C_V_TAG_MARKETLOT, scrip.getMarketLot())
        .add(C_V_TAG_PRICETICK, scrip.getPriceTick());
}

void addProtection(Request& request, const OrderFields& order)
{
    // There are three outcomes: the tag with C_S_EMPTY where the instrument carries no protection,
    // the tag with the percentage where that is above zero, and otherwise no tag.
    if (!carriesProtection(*order.oScrip))
        request.add(C_V_TAG_MARKET_PROTECTION_PERCENTAGE, C_S_EMPTY);
    else if (leadingReal(order.sProtPercentage) > 0.0)
        request.add(C_V_TAG_MARKET_PROTECTION_PERCENTAGE, order.sProtPercentage);
}

} // namespace

QString createOrderRequest(const OrderFields& order, const User& user)
{
    const Scrip& scrip = *order.oScrip;
    // A square-off has a request type of its own in the order, but its text goes out as an entry,
    // without the exchange and gateway order numbers that a change needs to name its order.
    const bool isSquareOff = order.iOrderReqType == C_V_ORDER_REQUEST_SQUAREOFF;
    const bool onBse = OrderRules::isAnyOf(scrip.getMarketSegmentId(), {C_V_BSE_CASH, C_V_BSE_DERIVATIVES});
    // When this holds, SPOS is sent as 1 whatever the instrument says.
    const bool inBseAuction = scrip.getMarketSegmentId() == C_V_BSE_CASH && scrip.getPCA() == 1;

    Request request = Request::trading(C_V_MSGCODES_ORDERENTRYMODIFYCANCEL_REQUEST);
    request.add(C_V_TAG_SESSIONID, user.sOCToken)
        .add(C_V_TAG_MKTSEGID, scrip.getMarketSegmentId())
        .add(C_V_TAG_SCRIPTOKEN, scrip.getTokenNo())
        .add(C_V_TAG_ORDERTYPE, orderTypeCode(order))
        .add(C_V_TAG_BUYORSELL, sideCode(sideSent(order)))
        .add(C_V_TAG_ORIGQTY, order.iQuantity)
        .add(C_V_TAG_DISCLOSEDQTY, order.iDiscQty)
        .add(C_V_TAG_ORDPRICE, order.sPrice)
        .add(C_V_TAG_TRIGPRICE, order.sTriggerPrice);
    addValidity(request, order);
    request.add(C_V_TAG_CLIENTID, user.sUserId)
        .addIf(order.changesPlacedOrder(), C_V_TAG_ORDEXCHORDERNO, order.sExchangeOrderId)
        .add(C_V_TAG_PRODUCTTYPE, getShortProductTypeValue(order.sProductType))
        .add(C_V_TAG_ORDREQUEST_TYPE, isSquareOff ? C_V_ORDER_REQUEST_ENTRY : order.iOrderReqType);
    addInstrument(request, scrip);
    request.add(C_V_TAG_ORDERTIME, order.sOrderTime);
    addProtection(request, order);
    return request.addIf(carriesCOL(scrip), C_V_TAG_COL, order.sCOL)
        .add(onBse ? C_V_TAG_BSE_PARTTYPE : C_V_TAG_PARTICIPANT_ID, order.sParticipantId)
        .addIf(order.changesPlacedOrder(), C_V_TAG_GATEWAYORDERNO, order.sGatewayOrderId)
        .add(C_V_TAG_CLIENTORDERNO, order.iClientOrderId)
        .add(C_V_TAG_SPOS, inBseAuction ? 1 : scrip.getSPOS())
        .tail()
        .add(C_V_TAG_OC_PROFILE_CON, user.oUserInfo.sOCProfileDBConString)
        .add(C_V_TAG_OC_MSMQ_PATH, user.oUserInfo.sOCMsmqpath)
        .add(C_V_TAG_VESK_FEED_CON, user.oUserInfo.sVFConString)
        .add(C_V_TAG_VESK_MANAGER_CON, user.oUserInfo.sVMConString)
        .dropBar()
        .text();
}

// Works on its own copy and is meant for one use per order: a second pass would turn the side of a
// margin-plus modification back and read the wire fill type as a choice.
OrderFields orderAsSent(OrderFields order)
{
    order.sOrderSide = sideSent(order);
    const int choice = fillChoice(order);
    // Worked out before the fields are overwritten, since it reads both the validity and the fill
    // type.
    const ValidityAndFill sent = validityAndFill(order);
    if (choice == C_V_ORDER_FOK || choice == C_V_ORDER_FAK || choice == C_V_ORDER_AON || choice == C_V_ORDER_ATBEST) {
        // After FOK or FAK the validity holds a code as text, after AON it is empty, and ATBEST
        // gets its name back.
        order.sValidity = choice == C_V_ORDER_ATBEST ? GetValidityName(toInt(sent.validity)) : sent.validity;
        order.iFillType = sent.fill;
    }
    return order;
}

QString validityName(const OrderFields& order)
{
    // Undoes what orderAsSent leaves for FOK and FAK, whose code is turned into a name for
    // showing. Any other validity is returned as it stands.
    const int code = toInt(order.sValidity);
    return code == C_V_ORDER_FOK || code == C_V_ORDER_FAK ? GetValidityName(code) : order.sValidity;
}
