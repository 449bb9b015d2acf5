#pragma once

struct TicketContext;
struct TicketForm;

namespace TicketLayout {

/// A field that has a starting value gets it when it comes into view, and keeps what was typed while it stays there.
enum class Fill { OnlyNewlyShown, Everything };

/// Works out afresh which fields are shown and enabled, from the mode, the instrument and the choices.
void showOrderFields(const TicketContext& context, TicketForm& form, Fill fill = Fill::OnlyNewlyShown);

/// BSE cash takes immediate-or-cancel orders only at market.
bool isPricelessIOC(const TicketContext& context, const TicketForm& form);

} // namespace TicketLayout
