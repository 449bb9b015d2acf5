/*
 * Checks the permission gates in front of a new, modified or cancelled order, where the empty text
 * means permission and other text is the reason for refusal. Both tests change one condition at a
 * time on one session or book row, so later answers depend on the steps before them.
 */
#include "bl/trading/orders/OrderDetails.h"
#include "bl/trading/ticket/OrderPermissions.h"
#include "common/OrderVocabulary.h"
#include "common/Segments.h"
#include "common/Settings.h"
#include "support/SampleOrders.h"
#include "support/SessionFixture.h"

using namespace Constants;
using namespace OrderPermissions;

namespace {

using OrderPermission = SessionFixture;

TEST_F(OrderPermission, NeedsTheSegmentAndOnNseTheBrokersSwitch)
{
    const QString barred = "You are currently not allowed to place order in this segment";
    user().iLoginAllowed.removeAll(C_V_MAPPED_NSE_CASH);
    EXPECT_EQ(validateNewOrderAllowed(session, *sampleOrder(C_V_NSE_CASH)),
              "You can not place order for NSE, Please contact your Broker");
    EXPECT_EQ(validateNewOrderAllowed(session, *sampleOrder(C_V_BSE_CASH)), "");
    EXPECT_EQ(validateNewOrderAllowed(session, *sampleOrder(C_V_MCX_SPOT, "COM")), barred);
    // With the switch on, the same order gets the segment's refusal, so the earlier answer shows
    // that the switch is judged before the segment.
    bNSE_OrderAllowed = true;
    EXPECT_EQ(validateNewOrderAllowed(session, *sampleOrder(C_V_NSE_CASH)), barred);
}

TEST_F(OrderPermission, KeepsTheClientFromTheAdministratorsOpenOrders)
{
    const auto row = OrderDetails::createOrderDetails(
        {.order = sampleOrder(C_V_BSE_CASH)->fields(), .status = C_V_ORDERSTATUS_PENDING, .initiatedFrom = "ADMIN"});
    EXPECT_EQ(validateModifyOrderAllowed(session, *row), "Modification failed. Admin Square Off Not Allowed");
    row->iOrderStatus = C_V_ORDERSTATUS_AMOSUBMITTED;
    EXPECT_EQ(validateCancelOrderAllowed(session, *row), "Cancellation failed. Admin Square Off Not Allowed");

    iAdminSquareOffAllowed = 0;
    EXPECT_EQ(validateCancelOrderAllowed(session, *row), "");
    // The setting goes back on, so that the permission below can come from nothing but the changed
    // initiator.
    iAdminSquareOffAllowed = 1;
    row->sInitiatedFrom = "Zuno";
    EXPECT_EQ(validateModifyOrderAllowed(session, *row), "");
}

} // namespace
