#pragma once

#include <QString>

struct TicketContext;
struct TicketForm;

/// Gives a ticket's form its first values, and puts them back.
namespace TicketLoader {

enum class Outcome {
    Loaded,
    /// The request type is not one that a ticket serves. Only the side is filled.
    NothingToEnter,
    /// The user has no products at all, or not the one of the order or position.
    ProductNotAllowed,
    NoProductInSegment,
    SegmentNotTraded,
};

/// All that is known before the lists can be built.
void selectSide(const TicketContext& context, TicketForm& form);
/// `openerValue` is the price of a new order, or the quantity of a square-off.
Outcome loadScreen(const TicketContext& context, TicketForm& form, const QString& openerValue);

/// Shows a price above zero, and empties the box for anything else. The price last shown changes nothing.
void offerPrice(TicketForm& form, const QString& price);

/// Lowers the quantity and the disclosed quantity to what a fill has left of the order.
void limitToPending(TicketForm& form, qint64 pending);

/// Lays the form out for the order type just chosen.
void orderTypeChanged(const TicketContext& context, TicketForm& form);

/// Keeps the side and the private box. A private order is not cleared at all.
void clear(const TicketContext& context, TicketForm& form);

} // namespace TicketLoader
