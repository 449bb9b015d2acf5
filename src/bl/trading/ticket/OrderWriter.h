#pragma once

#include "bl/trading/orders/OrderFields.h"
#include "common/OrderSummary.h"

struct TicketContext;
struct TicketForm;

/// Turns a form that has passed the ticket's checks into what is confirmed and sent.
namespace OrderWriter {

/// The opened order with the form's values in it, its prices as typed. Empties an instrument's strike price of "0".
OrderFields write(const TicketContext& context, const TicketForm& form);

/// What an ADX or DFM order is confirmed with. `brokerageDetails` is the text of the user's rates.
OrderSummary summary(const TicketContext& context, const TicketForm& form, const QString& brokerageDetails);

} // namespace OrderWriter
