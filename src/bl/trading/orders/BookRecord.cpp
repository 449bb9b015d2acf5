/*
 * Reads one tagged record into typed values. The constructor scans the text once into pairs of tag
 * and value, and the accessors look their tags up there; those for side, type, validity and
 * product turn codes into the texts of the order vocabulary. toOrder and toTrade gather these
 * values into the records that the books are made from. For a whole download, split comes first
 * and yields the texts to construct from.
 */
#include "bl/trading/orders/BookRecord.h"

#include "common/Dates.h"
#include "common/Delimiters.h"
#include "common/Numbers.h"
#include "common/OrderVocabulary.h"
#include "common/Tags.h"
#include "common/Texts.h"
#include "common/Validation.h"
#include "common/bus/Parser.h"

#include <algorithm>

using namespace Constants;
using namespace Utilities;

namespace {

// Applied on both sides of 0. Some nine million values of this size can be added before a 64-bit
// sum overflows.
constexpr qint64 largestQuantity = 999'999'999'999;

// Where the user remarks name the channels.
constexpr qsizetype modifierColumn = 23;
// Counted from 0: the 24th character stands for the modifying channel and the 25th for the
// initiating one.
constexpr qsizetype initiatorColumn = 24;

} // namespace

BookRecord::BookRecord(QStringView text)
    : m_text(text)
{
    // The values are views into the text, not copies, and are kept in the order of the text, which
    // is why a repeated tag yields its first value.
    for (const auto& element : Parser::elements(text))
        m_fields.append({element.tag(), element.value().trimmed()});
}

QList<QStringView> BookRecord::split(QStringView download)
{
    // The pieces are views too, so the download must stay alive as long as they or any record
    // built on them.
    QList<QStringView> records;
    for (const QStringView piece : Parser::pieces(download, C_S_ROW_DELIMITER)) {
        if (piece.contains(u'|'))
            records.append(piece);
    }
    return records;
}

QStringView BookRecord::value(int tag) const
{
    // A missing tag gives an empty view, so callers cannot tell it from a tag sent without a
    // value.
    const auto* const found = std::ranges::find(m_fields, tag, &Field::tag);
    return found == m_fields.end() ? QStringView() : found->value;
}

int BookRecord::number(int tag) const
{
    return toInt(value(tag));
}

qint64 BookRecord::quantity(int tag) const
{
    return std::clamp(toInt64(value(tag)), -largestQuantity, largestQuantity);
}

bool BookRecord::holdsOnlyDigits(int tag) const
{
    const QStringView text = value(tag);
    return IsInteger(text);
}

QString BookRecord::gatewayOrderId() const
{
    return text(C_V_TAG_GATEWAYORDERNO);
}

QString BookRecord::exchangeOrderId() const
{
    const QStringView id = value(C_V_TAG_ORDEXCHORDERNO);
    // The comparison is exact, after the trimming done by the constructor.
    return id == C_S_ZERO || id == u"NONE" ? QString() : id.toString();
}

QString BookRecord::side() const
{
    return getOrderSideText(number(C_V_TAG_BUYORSELL));
}

QString BookRecord::orderType() const
{
    return getOrderTypeText(number(C_V_TAG_ORDERTYPE), number(C_V_TAG_MKTSEGID));
}

QString BookRecord::validity() const
{
    return GetValidityName(number(C_V_TAG_VALIDITY), number(C_V_TAG_MKTSEGID));
}

QString BookRecord::productType() const
{
    return getProductTypeText(text(C_V_TAG_PRODUCTTYPE), number(C_V_TAG_MKTSEGID));
}

QString BookRecord::displayTime() const
{
    // Converts the numeric time for display; toOrder keeps the text as sent beside it, in
    // sOrderTime.
    return getDateTimeFromNumber(toInt64(value(C_V_TAG_ORDERTIME)));
}

QString BookRecord::initiatedFromRemarks() const
{
    // Remarks that are too short give an empty code here, as mid does not fail beyond the end.
    return getUserRemarks(text(C_V_TAG_USER_REMARKS).mid(initiatorColumn, 1));
}

QString BookRecord::modifiedFromRemarks() const
{
    return getUserRemarks(text(C_V_TAG_USER_REMARKS).mid(modifierColumn, 1));
}

ScripPtr BookRecord::scrip() const
{
    // The instrument is made from the whole record text and not from the scanned fields.
    return Scrip::createScrip(m_text.toString(), C_S_FIELD_DELIMITER);
}

int BookRecord::preOrderStatus() const
{
    // A status with anything but digits counts as 0.
    return holdsOnlyDigits(C_V_TAG_PRE_ORDER) ? number(C_V_TAG_PRE_ORDER) : 0;
}

OrderRecord BookRecord::toOrder() const
{
    const qint64 total = quantity(C_V_TAG_ORIGQTY);
    const qint64 pending = quantity(C_V_TAG_PENDINGQTY);
    // One missing channel is enough to take both from the remarks, so the two always come from the
    // same source. Without remarks the sent values stand, even if empty.
    const bool fromRemarks =
        (isEmpty(C_V_TAG_INITIATED_FROM) || isEmpty(C_V_TAG_MODIFIED_FROM)) && !isEmpty(C_V_TAG_USER_REMARKS);

    // The initialisers must follow the order in which the members are declared. With 100 ordered,
    // 40 pending and 50 disclosed, the disclosed quantity becomes 40, and the traded one is 100 -
    // 40 = 60 unless its own tag is filled. A GTT time "09:15:30" becomes "091530".
    return {.order = {.sOrderSide = side(),
                      .sOrderType = orderType(),
                      .iQuantity = total,
                      .sProtPercentage = text(C_V_TAG_MARKET_PROTECTION_PERCENTAGE),
                      .sPrice = text(C_V_TAG_ORDPRICE),
                      .sTriggerPrice = text(C_V_TAG_TRIGPRICE),
                      .sProductType = productType(),
                      .sValidity = validity(),
                      .sDays = text(C_V_TAG_ORDGTD),
                      .sGTTtime = text(C_V_TAG_GTT_TIME).remove(u':').left(6),
                      .oScrip = scrip(),
                      .iDiscQty = std::min(quantity(C_V_TAG_DISCLOSEDQTY), pending),
                      .sOrderTime = text(C_V_TAG_ORDERTIME),
                      .sGatewayOrderId = gatewayOrderId(),
                      .sExchangeOrderId = exchangeOrderId(),
                      .iClientOrderId = number(C_V_TAG_CLIENTORDERNO),
                      .sAMOId = text(C_V_TAG_AMOID),
                      .sParticipantId = text(C_V_TAG_PARTICIPANT_ID),
                      .sPrivateOrder = text(C_V_TAG_PRIVATEORDER),
                      .iFillType = getFillTypeValueFromText(text(C_V_TAG_FILLTYPE)),
                      .iLegIndicator = number(C_V_TAG_LEGINDICATOR),
                      .sCOL = text(C_V_TAG_COL)},
            .time = displayTime(),
            .pendingQty = pending,
            .tradedQty = isEmpty(C_V_TAG_TRADEDQTY) ? total - pending : quantity(C_V_TAG_TRADEDQTY),
            .status = number(C_V_TAG_ORDSTATUS),
            .reason = text(C_V_TAG_ERRSTRING),
            .preOrderStatus = preOrderStatus(),
            .initiatedFrom = fromRemarks ? initiatedFromRemarks() : text(C_V_TAG_INITIATED_FROM),
            .modifiedFrom = fromRemarks ? modifiedFromRemarks() : text(C_V_TAG_MODIFIED_FROM)};
}

TradeRecord BookRecord::toTrade() const
{
    // A trade carries its quantity and price under the tags that hold the ordered quantity and
    // price in an order record. The channels are taken as sent, without turning to the remarks,
    // and the time is not converted.
    return {.side = side(),
            .tradeNo = text(C_V_TAG_TRADENO),
            .exchangeOrderId = exchangeOrderId(),
            .gatewayOrderId = gatewayOrderId(),
            .clientOrderId = number(C_V_TAG_CLIENTORDERNO),
            .tradedQty = quantity(C_V_TAG_ORIGQTY),
            .price = text(C_V_TAG_ORDPRICE),
            .tradedValue = text(C_V_TAG_TRADEVALUE),
            .orderTime = text(C_V_TAG_ORDERTIME),
            .productType = productType(),
            .participantId = text(C_V_TAG_PARTICIPANT_ID),
            .scrip = scrip(),
            .time = text(C_V_TAG_TIME),
            .preOrderStatus = preOrderStatus(),
            .initiatedFrom = text(C_V_TAG_INITIATED_FROM),
            .modifiedFrom = text(C_V_TAG_MODIFIED_FROM)};
}
