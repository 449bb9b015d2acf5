#pragma once

#include "bl/trading/instruments/ScripQueries.h"
#include "bl/trading/ticket/TicketForm.h"

struct TicketContext;

/// The web server's word on margin-plus trading in an instrument.
struct RangeAnswer {
    enum class Kind { Ranges, Refused, Unreadable, ServerFailure, SessionExpired };

    static RangeAnswer read(const QString& text);

    Kind kind = Kind::Unreadable;
    /// See `TicketForm::iMPTradingAllowed`.
    int trading = 0;
    PriceRange limit{};
    PriceRange trigger{};
    /// A refusal's reason; may be empty.
    QString message{};
};

/// The protective second leg of a margin-plus order, whose prices must lie in ranges that the server gives.
namespace MarginPlusLeg {

// The values of `TicketForm::iMPTradingAllowed`.
inline constexpr int refused = -1;
inline constexpr int limitOnly = 1;
inline constexpr int marketOnly = 3;

inline bool hasSecondLeg(int trading)
{
    return trading >= limitOnly && trading <= marketOnly;
}

/// What to ask the server. Remembers the main price, for the second leg to start with.
MarginPlusQuery prepareQuery(const TicketContext& context, TicketForm& form);

/// Whether the form that the user submitted is still the one that these ranges call for.
bool fitsForm(const TicketContext& context, const TicketForm& form, const RangeAnswer& answer);
/// Takes the ranges and leaves the fields as they are.
void takeRanges(TicketForm& form, const RangeAnswer& answer);
/// Takes the ranges, offers the second leg's order types and lays the form out. False when there is no type to offer.
bool showRanges(const TicketContext& context, TicketForm& form, const RangeAnswer& answer);

/// Falls back on the first other product. False when there is none, or the product may not be changed.
bool setProductTypeComponent(const TicketContext& context, TicketForm& form);

} // namespace MarginPlusLeg
