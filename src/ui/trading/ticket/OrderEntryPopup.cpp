/*
 * Puts the ticket into a window: it creates the `OrderEntryGCB`, places an `OrderEntryG` in the
 * body, and keeps the title, its colour and the width in step with the form. The ticket starts
 * once the window has opened. Closing can begin on either side, as each one's `closed` signal
 * closes the other.
 */
#include "ui/trading/ticket/OrderEntryPopup.h"

#include "css/Theme.h"
#include "ui/trading/ticket/OrderEntryG.h"
#include "ui/trading/ticket/OrderEntryGCB.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int plainWidth = 640;
constexpr int widthWithSecondLeg = 880;

QString titleOf(const TicketContext& context, const TicketForm& form)
{
    const auto mode = context.isModify() ? "Modify "_L1 : context.isSquareOff() ? "Square Off "_L1 : ""_L1;
    // All the parts go in with one `arg` call, so a percent sign and digit in a description are
    // not taken for a placeholder. A new buy has an empty mode and starts with the side's label.
    return "%1%2  %3"_L1.arg(mode, form.side.selected.label, context.scrip().description());
}

} // namespace

OrderEntryPopup::OrderEntryPopup(ZunoCB& app, const OrderPtr& order, const QString& value, int side)
    : m_ticket(new OrderEntryGCB(app, order, value, side, this))
    , btnChangeScrip(new IconButton(u"search"_s, u"Change Scrip"_s))
{
    auto* view = new OrderEntryG(*m_ticket);
    body()->addWidget(view);
    setDefaultButton(view->btnSubmit);
    setBackButton(view->btnBack);

    btnChangeScrip->setObjectName("btnChangeScrip");
    addTitleControl(btnChangeScrip);
    btnChangeScrip->setVisible(!m_ticket->context().isModify());
    connect(btnChangeScrip, &Button::clicked, m_ticket, &OrderEntryGCB::btnChangeScrip_clickHandler);

    // Loading may show messages, which must come up over the ticket.
    connect(this, &PopUp::opened, m_ticket, &OrderEntryGCB::open);
    connect(m_ticket, &OrderEntryGCB::changed, this, &OrderEntryPopup::showHeader);
    connect(m_ticket, &OrderEntryGCB::closed, this, &PopUp::closePopUp);
    // Closing the window by any route stops the ticket's quote and requests here. If the ticket
    // closed first, its `close` returns at once.
    connect(this, &PopUp::closed, this, [this] {
        m_ticket->close();
        EventTarget::of(this).dispatchEvent({.type = CustomEvent::CHANGE_SCRIP_ORDERENTRY, .oData = QString()});
    });
    showHeader();
}

void OrderEntryPopup::showQuote(const MWRObject& quote)
{
    m_ticket->showQuote(quote);
}

void OrderEntryPopup::showHeader()
{
    const TicketForm& form = m_ticket->form();
    setTitle(titleOf(m_ticket->context(), form));
    setTitleColor(form.isBuy() ? themeColors().buy : themeColors().sell);
    setPreferredSize({form.secondLegShown ? widthWithSecondLeg : plainWidth, 0});
    btnChangeScrip->setEnabled(m_ticket->canChangeScrip());
}
