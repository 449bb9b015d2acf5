#pragma once

#include <QString>

class IOrder;
class Session;
struct OrderDetails;

/// Whether the user may trade an order's segment at all, asked before a ticket opens or a cancellation is offered.
/// Each gives the message to show, or the empty text when the action is allowed.
namespace OrderPermissions {

/// For a square-off too.
QString validateNewOrderAllowed(const Session& session, const IOrder& order);
QString validateModifyOrderAllowed(const Session& session, const OrderDetails& row);
QString validateCancelOrderAllowed(const Session& session, const OrderDetails& row);

} // namespace OrderPermissions
