/*
 * Prepares an order for the ticket in a fixed sequence: create it for the instrument's type,
 * register it with OrderManager, mark it as a square-off if it is one, ask for permission, then
 * set the side. The result holds an order, a refusal text, or neither.
 */
#include "bl/trading/watch/OrderLaunch.h"

#include "bl/trading/orders/OrderManager.h"
#include "bl/trading/ticket/OrderPermissions.h"
#include "common/Instruments.h"
#include "common/OrderVocabulary.h"
#include "common/Segments.h"

using namespace Constants;

namespace {

/// A buy-in auction takes only sellers, and a sell-out only buyers.
QString tradableSide(const Scrip& scrip, const QString& requested)
{
    const int segment = scrip.getMarketSegmentId();
    // The instrument id is looked at in these two segments only; elsewhere the requested side
    // stands.
    if (segment == C_V_NSEL_DERIVATIVES || segment == C_V_MCX_DERIVATIVES) {
        if (scrip.getInstrumentId() == C_V_INSTRUMENT_AUCBI)
            return C_S_ORDER_SELL_TEXT;
        if (scrip.getInstrumentId() == C_V_INSTRUMENT_AUCSO)
            return C_S_ORDER_BUY_TEXT;
    }
    return requested;
}

} // namespace

OrderLaunch OrderLaunch::prepare(const Session& session, const ScripPtr& scrip, const QString& side,
                                 const std::optional<SquareOff>& squareOff)
{
    const OrderPtr order = scrip ? OrderManager::createOrder(scrip->getInstrumentId()) : nullptr;
    if (!order)
        return {};
    order->setScripDetails(scrip);
    // Registration comes before the permission check, so a refused order remains the registered
    // new order.
    OrderManager::setNewOrder(order);
    if (squareOff) {
        order->setOrderRequestType(C_V_ORDER_REQUEST_SQUAREOFF);
        order->setOrderType(C_S_ORDER_REGULARLOT_TEXT);
        order->setProductType(squareOff->ProductType);
    }

    if (const QString refusal = OrderPermissions::validateNewOrderAllowed(session, *order); !refusal.isEmpty())
        return {.refusal = refusal};
    // Any other side gives neither an order nor a text for the user.
    if (side != C_S_ORDER_BUY_TEXT && side != C_S_ORDER_SELL_TEXT)
        return {};
    // Turning a square-off round would double the position.
    order->setOrderSide(squareOff ? side : tradableSide(*scrip, side));
    return {.order = order};
}
