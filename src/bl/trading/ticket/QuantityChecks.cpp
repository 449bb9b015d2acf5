/*
 * Checks the quantity and the disclosed quantity, naming them as lots or quantity to suit the
 * segment. validateQty settles the plain bounds of both figures first and only then calls
 * shareRefusal for the segment's minimum share, with adxRefusal for the one segment that also has
 * a smallest order and an optional maximum. The share rules depend on that order, since they take
 * a disclosed quantity from 1 up to the whole quantity for granted.
 */
#include "bl/trading/orders/OrderRules.h"
#include "bl/trading/ticket/TicketChecks.h"
#include "bl/trading/ticket/TicketContext.h"
#include "bl/trading/ticket/TicketForm.h"
#include "common/Numbers.h"
#include "common/OrderCheckTexts.h"
#include "common/Segments.h"
#include "common/Settings.h"

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;
using OrderRules::maxQuantity;

namespace {

QLatin1StringView unitOf(const TicketContext& context)
{
    const bool lots = context.isIn({C_V_MCX_DERIVATIVES, C_V_NSEL_DERIVATIVES, C_V_MSX_DERIVATIVES, C_V_NSX_DERIVATIVES,
                                    C_V_MSX_FAO, C_V_DGCX_DERIVATIVES, C_V_GBOT_DERIVATIVES, C_V_BSECDX_DERIVATIVES});
    return lots ? "Lot"_L1 : "Qty"_L1;
}

QString adxRefusal(qint64 quantity, qint64 disclosed)
{
    // The size of the order is tested before the share, so a small order is told that it cannot
    // disclose at all and not which share to enter.
    if (quantity < C_V_ADXQTY_FORDQ)
        return u"Qty should be minimum %1 for enterring DiscQty"_s.arg(C_V_ADXQTY_FORDQ);
    if (quantity * C_V_ADX_MINDQ > disclosed * 100)
        return u"Disclosed Qty needs to be minimum %1% of the Order Qty  specified"_s.arg(C_V_ADX_MINDQ);
    // A negative C_V_ADX_MAXDQ switches the maximum off.
    if (C_V_ADX_MAXDQ >= 0 && quantity * C_V_ADX_MAXDQ < disclosed * 100)
        return u"Disclosed Qty needs to be maximum %1% of the Order Quantity specified"_s.arg(C_V_ADX_MAXDQ);
    return {};
}

/// The segment's rule for a disclosed quantity from 1 up to the whole quantity.
QString shareRefusal(const TicketContext& context, qint64 quantity, qint64 disclosed)
{
    // Both sides are multiplied instead of dividing, so no share is lost to rounding. At 10
    // percent of 105, a disclosed 10 is refused because 1050 is more than 1000, and 11 passes with
    // 1100. The bound of 99999999 on quantities keeps these products far inside qint64.
    const auto atLeast = [&](int percent, const QString& message) {
        return quantity * percent > disclosed * 100 ? message : QString();
    };
    const auto atLeastOfQuantity = [&](int percent) {
        return atLeast(percent, u"The disclosed quantity cannot be less than %1% of quantity"_s.arg(percent));
    };
    switch (context.segment()) {
    case C_V_BSE_CASH:
        // A minimum of 100 percent amounts to equality, because validateQty has already refused
        // anything above the quantity. The derivatives case below relies on the same.
        if (context.inPeriodicCallAuction())
            return atLeast(100, u"The disclosed quantity should be equal to quantity"_s);
        return atLeast(10, OE19);
    case C_V_NSE_CASH:
    case C_V_NCDEX_DERIVATIVES:
        return atLeast(10, OE19);
    case C_V_MSX_DERIVATIVES:
    case C_V_NSX_DERIVATIVES:
        return atLeast(10, OE91);
    case C_V_MCX_DERIVATIVES:
    case C_V_NSEL_DERIVATIVES:
        return atLeast(25, OE37);
    case C_V_NSE_DERIVATIVES:
        return atLeast(100, u"Disclosed Qty should be equal to 100% of Qty"_s);
    case C_V_MSX_CASH:
        return atLeastOfQuantity(C_V_MCXSX_EQ_DQPERC);
    case C_V_MSX_FAO:
        return atLeastOfQuantity(C_V_MCXSX_FAO_DQPERC);
    case C_V_BSECDX_DERIVATIVES:
        return atLeast(C_V_BSECDSDQ_ALLOWED,
                       u"The disclosed Lot cannot be less than %1% of Lot"_s.arg(C_V_BSECDSDQ_ALLOWED));
    case C_V_ADX_CASH:
        return adxRefusal(quantity, disclosed);
    // Segments without a case, such as C_V_DGCX_DERIVATIVES, accept any disclosed quantity up to
    // the whole.
    default:
        return {};
    }
}

} // namespace

QString TicketChecks::validateQty(const TicketContext& context, const TicketForm& form)
{
    const QLatin1StringView unit = unitOf(context);
    const qint64 quantity = toInt64(form.qty.value());
    // An empty box is told to enter a figure before the number is judged, or it could be reported
    // as not greater than zero.
    if (form.qty.value().isEmpty())
        return "Please enter %1"_L1.arg(unit);
    if (quantity <= 0)
        return "%1 should be greater than zero"_L1.arg(unit);
    if (quantity > maxQuantity)
        return "%1 should be less than or equal to 99999999"_L1.arg(unit);
    // setQTY caps the quantity only when it is filled. Equality is allowed, so the whole position
    // can be squared off.
    if (!form.setQTY.isEmpty() && quantity > toInt64(form.setQTY))
        return "%1 cannot be greater than Square-OFF quantity"_L1.arg(unit);

    // DFM and NMCE have no disclosed quantity, and their tickets no box for one.
    const qint64 disclosed = toInt64(form.discQty.value());
    if (disclosed < 0)
        return "Disclosed %1 should be greater than zero"_L1.arg(unit);
    if (disclosed > maxQuantity)
        return "Disclosed %1 should be less than or equal to 99999999"_L1.arg(unit);
    if (disclosed > quantity)
        return OE18;
    // Zero means that nothing is disclosed, and the minimum shares must not be asked for then.
    return disclosed > 0 ? shareRefusal(context, quantity, disclosed) : QString();
}
