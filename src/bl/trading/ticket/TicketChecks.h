#pragma once

#include <QString>

#include <optional>

struct TicketContext;
struct TicketForm;

/// The ticket's own checks of what it shows, made before the user is asked to confirm. The order and its exchange
/// check again afterwards. Each `validate` gives its first complaint, or the empty text.
namespace TicketChecks {

struct Refusal {
    QString message;
    /// A quantity, a price or the days are at fault, and not a choice.
    bool aboutFigure = false;
};

/// Runs every check in turn, up to the first that fails.
std::optional<Refusal> ValidateOrder(const TicketContext& context, const TicketForm& form);

// In OrderTypeChecks.cpp.
QString validateModifiedType(const TicketContext& context, const TicketForm& form);
QString validateOrderType(const TicketContext& context, const TicketForm& form);
QString validateMPOrderType(const TicketContext& context, const TicketForm& form);

// In QuantityChecks.cpp.
QString validateQty(const TicketContext& context, const TicketForm& form);

// In PriceChecks.cpp.
QString validatePrice(const TicketContext& context, const TicketForm& form);
QString validateSecondLegPrice(const TicketContext& context, const TicketForm& form);
QString validateMarketProtection(const TicketContext& context, const TicketForm& form);

} // namespace TicketChecks
