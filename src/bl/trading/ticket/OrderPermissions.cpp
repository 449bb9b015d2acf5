/*
 * Decides whether an order may be placed, modified or cancelled, and returns the refusal to show,
 * or an empty string when nothing here forbids it. All three questions go through the same segment
 * check, which joins a global setting with the session's rights. Modifying and cancelling then add
 * a check on orders that the admin initiated. The first refusal found is the one returned.
 */
#include "bl/trading/ticket/OrderPermissions.h"

#include "bl/trading/orders/OrderDetails.h"
#include "bl/trading/orders/OrderRules.h"
#include "bl/trading/orders/OrderTerms.h"
#include "bl/user/Session.h"
#include "common/OrderVocabulary.h"
#include "common/Segments.h"
#include "common/Settings.h"

using namespace Constants;
using namespace Qt::StringLiterals;
using OrderRules::isAnyOf;

namespace {

// The setting bears on NSE cash and derivatives alone; other segments pass whatever its value.
bool validateNSE(int segment)
{
    return bNSE_OrderAllowed || !isAnyOf(segment, {C_V_NSE_CASH, C_V_NSE_DERIVATIVES});
}

bool validateExchangeAllowed(const Session& session, int segment)
{
    const bool spot = isAnyOf(segment, {C_V_MCX_SPOT, C_V_NCDEX_SPOT, C_V_NSEL_SPOT, C_V_MSX_SPOT, C_V_NSX_SPOT,
                                        C_V_DGCX_SPOT, C_V_BFX_SPOT, C_V_GBOT_SPOT, C_V_BSECDX_SPOT});
    // The listed spot segments are refused before the session is asked, so a login right cannot
    // open them.
    return !spot && session.validateLoginAllowed(segment);
}

QString segmentRefusal(const Session& session, const IOrder& order, QLatin1StringView verb)
{
    const int segment = order.getScripDetails()->getMarketSegmentId();
    // Tested first, so when both checks would refuse, the user reads the message that names the
    // exchange.
    if (!validateNSE(segment))
        return "You can not %1 order for %2, Please contact your Broker"_L1.arg(verb,
                                                                                Utilities::getExchangeName(segment));
    if (!validateExchangeAllowed(session, segment))
        return "You are currently not allowed to %1 order in this segment"_L1.arg(verb);
    return {};
}

// The verb goes into the segment refusals and the noun into the admin one: "cancel" gives "not
// allowed to cancel order", "Cancellation" gives "Cancellation failed".
QString changeRefusal(const Session& session, const OrderDetails& row, QLatin1StringView verb, QLatin1StringView noun)
{
    if (QString refusal = segmentRefusal(session, *row.oIOrder, verb); !refusal.isEmpty())
        return refusal;
    // Despite the setting's name, 1 forbids.
    if (OrderTerms::isChangeable(row) && row.sInitiatedFrom == C_S_ADMIN_TEXT && iAdminSquareOffAllowed == 1)
        return "%1 failed. Admin Square Off Not Allowed"_L1.arg(noun);
    // An admin order that is not changeable also ends here, without a refusal from this check.
    return {};
}

} // namespace

QString OrderPermissions::validateNewOrderAllowed(const Session& session, const IOrder& order)
{
    return segmentRefusal(session, order, "place"_L1);
}

QString OrderPermissions::validateModifyOrderAllowed(const Session& session, const OrderDetails& row)
{
    return changeRefusal(session, row, "modify"_L1, "Modification"_L1);
}

QString OrderPermissions::validateCancelOrderAllowed(const Session& session, const OrderDetails& row)
{
    return changeRefusal(session, row, "cancel"_L1, "Cancellation"_L1);
}
