#pragma once

#include "common/PickItem.h"

struct TicketContext;

/// What the ticket's drop-downs offer for an instrument, the state of its market and the user's rights.
namespace TicketOptions {

PickList getSideOptions();
PickList getOrderTypeOptions(const TicketContext& context);
/// Empty for a segment that cannot be traded.
PickList getValidityOptions(const TicketContext& context);
PickList getFillType(const TicketContext& context, int orderType);

/// A default product that the user does not have here is replaced, for the session, by the first that they have.
PickList getProductTypes(const TicketContext& context);
/// The code that the ticket knows a product by; empty for one that it has no rules for.
QString getProductTypeValue(const QString& name);
/// The product that a new order starts with.
QString defaultProduct(const TicketContext& context);
/// The label under which `products` offer the product of the opened order or position; empty when they do not.
QString productOfOrder(const TicketContext& context, const PickList& products);

} // namespace TicketOptions
