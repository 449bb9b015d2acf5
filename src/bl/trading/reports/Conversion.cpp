/*
 * Offers, checks and sends the conversion of one part of a net position to another product.
 * offers() decides which parts the user may pick, a Conversion is then built for one of them,
 * check() judges the typed quantity, and submit() sends it without checking it again. The names
 * shown and the product sent are worked out separately, by targetName and targetProduct, so a new
 * product pair has to be added to both.
 */
#include "bl/trading/reports/Conversion.h"

#include "bl/trading/orders/OrderListManager.h"
#include "bl/trading/reports/ReportsBL.h"
#include "bl/user/Session.h"
#include "common/Numbers.h"
#include "common/OrderCheckTexts.h"
#include "common/OrderVocabulary.h"
#include "common/Segments.h"

#include <algorithm>

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

constexpr std::array convertibleProducts{C_S_PRODUCTTYPE_MARGIN_VALUE, C_S_PRODUCTTYPE_DELIVERY_VALUE,
                                         C_S_PRODUCTTYPE_PTST_VALUE};
constexpr std::array segmentsWithoutConversion{C_V_DGCX_DERIVATIVES, C_V_BFX_DERIVATIVES, C_V_ADX_CASH, C_V_DFM_CASH};
// Decides only the word "Lot" or "Qty" in the texts; no quantity is multiplied or divided by the
// lot size here.
constexpr std::array segmentsCountingLots{C_V_MCX_DERIVATIVES, C_V_MSX_DERIVATIVES, C_V_NSX_DERIVATIVES,
                                          C_V_BSECDX_DERIVATIVES};
// In these segments the typed quantity must be a multiple of the market lot, which check()
// enforces.
constexpr std::array segmentsNeedingWholeLots{C_V_NSE_DERIVATIVES, C_V_BSE_DERIVATIVES, C_V_NCDEX_DERIVATIVES};

bool holds(const auto& list, const auto& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

const PositionPart& partOf(const NetPosition& position, Conversion::Part part)
{
    return part == Conversion::Part::Net ? position.net : part == Conversion::Part::Buy ? position.buy : position.sell;
}

} // namespace

Conversion::Conversion(NetPosition position, Part part)
    : m_position(std::move(position))
    , m_part(part)
{
}

QList<Conversion::Part> Conversion::offers(const NetPosition& position)
{
    if (!holds(convertibleProducts, position.product)
        || holds(segmentsWithoutConversion, position.oScrip->getMarketSegmentId()))
        return {};
    QList<Part> parts{Part::Net, Part::Buy, Part::Sell};
    // The text was trimmed when the row was read, so a zero padded with blanks is left out as
    // well.
    parts.removeIf([&position](Part part) { return partOf(position, part).quantityText == u"0"; });
    return parts;
}

QString Conversion::nameOf(Part part)
{
    return part == Part::Net ? u"Net"_s : part == Part::Buy ? u"Buy"_s : u"Sell"_s;
}

QString Conversion::caption() const
{
    return nameOf(m_part) + u' ' + quantityWord();
}

QString Conversion::sToProduct() const
{
    return u"To product type "_s + targetName(m_position.product, segmentId());
}

QString Conversion::targetName(const QString& product, int segmentId)
{
    // The name that the segment gives to delivery tells which pair of names it uses: DELIVERY and
    // MARGIN, or CARRYFORWARD and INTRADAY.
    const bool hasCashNames =
        getProductTypeText(C_S_PRODUCTTYPE_DELIVERY_VALUE, segmentId) == C_S_PRODUCTTYPE_DELIVERY_TEXT;
    // A PTST position goes to delivery in every segment, although its request names PTST.
    QLatin1StringView name = C_S_PRODUCTTYPE_DELIVERY_TEXT;
    // A delivery position goes to MARGIN or INTRADAY, a margin position to DELIVERY or
    // CARRYFORWARD, by the segment's pair.
    if (product == C_S_PRODUCTTYPE_DELIVERY_VALUE)
        name = hasCashNames ? C_S_PRODUCTTYPE_MARGIN_TEXT : C_S_PRODUCTTYPE_INTRADAY_TEXT;
    else if (product == C_S_PRODUCTTYPE_MARGIN_VALUE && !hasCashNames)
        name = C_S_PRODUCTTYPE_CARRYFORWARD_TEXT;
    return name;
}

qint64 Conversion::bound() const
{
    // A short net part of -75 allows up to 75. quantity() never returns the lowest 64-bit number,
    // so the absolute value is always defined.
    return std::abs(partOf(m_position, m_part).quantity());
}

QStringList Conversion::check(const QString& typed) const
{
    const std::optional<qint64> quantity = leadingInteger(typed);
    const qint64 lot = toInt64(m_position.sMarketLot);
    const QString word = quantityWord();

    QStringList failures;
    // At most one of these three messages is given, as each later test relies on the earlier ones
    // having passed.
    if (!quantity)
        failures << word + " cannot be blank."_L1;
    else if (*quantity <= 0)
        failures << u"Convert %1 should be greater than zero."_s.arg(word);
    else if (*quantity > bound())
        failures << u"Convert %1 should be less than or equal to %2"_s.arg(word, caption());
    // Independent of the tests above, so both kinds can fail together: with a bound of 150 and a
    // lot of 50, 120 fails only here, while 175 also exceeds the bound. The order of the
    // conditions matters: a missing quantity and a lot of 0 are caught before the remainder is
    // taken.
    if (holds(segmentsNeedingWholeLots, segmentId()) && (!quantity || lot <= 0 || *quantity % lot != 0))
        failures << u"%1 %2"_s.arg(OE41, m_position.sMarketLot);
    return failures;
}

void Conversion::submit(Session& session, qint64 quantity, const Callback<>& onSettled) const
{
    // Tested before a client order number is requested, so a segment that is not allowed uses none
    // up.
    if (!session.oOrderList || !session.validateLoginAllowed(segmentId())) {
        onSettled();
        session.host.displayPopup(u"You are currently not allowed to convert position in this segment."_s,
                                  ALERTYPE_INFO);
        return;
    }
    const std::optional<int> number = session.requests.nextClientOrderNumber();
    if (!number) {
        // Fetched before onSettled runs, so nothing the caller does there can alter the text.
        const QString refusal = session.requests.numberRefusal();
        onSettled();
        session.host.displayPopup(refusal, ALERTYPE_INFO);
        return;
    }
    const ReportsBL::PositionConversion request{
        .scrip = m_position.oScrip,
        .side = side(),
        .quantity = quantity,
        .productType = targetProduct(),
        .fromProduct = m_position.product,
        .clientOrderNo = *number,
    };
    // onSettled is copied because the outcome may come after submit has returned. The session is
    // held by reference and must still exist then. onSettled runs either way, the message only
    // when the request was sent.
    const auto onOutcome = [&session, onSettled](bool sent) {
        onSettled();
        if (sent)
            session.host.displayPopup(u"Position conversion request send to server."_s, ALERTYPE_INFO);
    };
    ReportsBL::sentPositionConversionRequest(session, request, {session.user.get(), onOutcome});
}

QString Conversion::quantityWord() const
{
    return holds(segmentsCountingLots, segmentId()) ? u"Lot"_s : u"Qty"_s;
}

QString Conversion::targetProduct() const
{
    if (m_position.product == C_S_PRODUCTTYPE_MARGIN_VALUE)
        return C_S_PRODUCTTYPE_DELIVERY_VALUE;
    if (m_position.product == C_S_PRODUCTTYPE_DELIVERY_VALUE)
        return C_S_PRODUCTTYPE_MARGIN_VALUE;
    // PTST stays PTST on the wire, although targetName shows the user delivery.
    return m_position.product;
}

int Conversion::side() const
{
    // The net part takes the side that outweighs the other: 100 bought and 150 sold gives a sell.
    // Equal amounts give a buy.
    const bool sells =
        m_part == Part::Net ? m_position.sell.quantity() > m_position.buy.quantity() : m_part == Part::Sell;
    return sells ? C_V_ORDER_SELL : C_V_ORDER_BUY;
}
