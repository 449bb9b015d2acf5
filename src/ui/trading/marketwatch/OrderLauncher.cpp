/*
 * Listens on the session's root for requests for an order ticket. A new order goes straight to the
 * preparation of a launch, while a change of instrument first opens the symbol lookup and goes on
 * when that reports a pick. Both ways end in open, which shows either the ticket or the reason for
 * a refusal. The listeners stay registered from listen until stopListening.
 */
#include "ui/trading/marketwatch/OrderLauncher.h"

#include "common/OrderVocabulary.h"
#include "common/ScreenValues.h"
#include "ui/shell/ZunoCB.h"
#include "ui/trading/lookup/SymbolLookupPopup.h"

using namespace Constants;

namespace {

// Sides, as the ticket takes them.
constexpr int buySide = 1;
constexpr int sellSide = 2;

} // namespace

OrderLauncher::OrderLauncher(ZunoCB& zuno)
    : m_zuno(zuno)
{
}

void OrderLauncher::listen()
{
    EventTarget& root = m_zuno.session.root;
    root.addEventListener(CustomEvent::NEW_ORDER, this, &OrderLauncher::btnOrderEntry_clickHandler);
    root.addEventListener(CustomEvent::CHANGE_SCRIP_ORDERENTRY, this, &OrderLauncher::changeScripOrderEntry);
}

void OrderLauncher::stopListening()
{
    m_zuno.session.root.removeEventListener(CustomEvent::NEW_ORDER, this);
    m_zuno.session.root.removeEventListener(CustomEvent::CHANGE_SCRIP_ORDERENTRY, this);
}

void OrderLauncher::btnOrderEntry_clickHandler(const CustomEvent& event)
{
    closeLookup();
    const auto side = payload<QString>(event.oSource);
    // The pointer form of any_cast gives null when the event carries no SquareOff, so a plain
    // order passes nullopt instead of failing.
    const auto* squareOff = std::any_cast<SquareOff>(&event.oObject);
    // The side comes as text here and leaves as a number: the buy text gives 1, any other text 2.
    open(OrderLaunch::prepare(m_zuno.session, payload<ScripPtr>(event.oData), side,
                              squareOff ? std::optional(*squareOff) : std::nullopt),
         payload<QString>(event.oAdditionalData), side == C_S_ORDER_BUY_TEXT ? buySide : sellSide);
}

void OrderLauncher::changeScripOrderEntry(const CustomEvent& event)
{
    // Requests for any other lookup activity are ignored.
    if (payload<int>(event.oData) != ScripLookup_Activity_OrderEntryChangeScrip)
        return;
    SymbolLookupPopup* lookup = m_zuno.displaySymbolLookupPopup(
        ScripLookup_Activity_OrderEntryChangeScrip, ScripLookup_Mode_Single_Select, payload<int>(event.oSource));
    // The listener sits on this one lookup, not on the root, so picks made in lookups opened
    // elsewhere do not start an order.
    EventTarget::of(lookup).addEventListener(CustomEvent::SCRIP_ADD, this, &OrderLauncher::onAddScripOrderEntry);
}

void OrderLauncher::onAddScripOrderEntry(const CustomEvent& event)
{
    closeLookup();
    // Here the side is already a number: 2 picks the sell text, any other value the buy text, and
    // the number itself goes on to the ticket.
    const int side = payload<int>(event.oSource);
    open(OrderLaunch::prepare(m_zuno.session, payload<ScripPick>(event.oData).Scrip,
                              side == sellSide ? C_S_ORDER_SELL_TEXT : C_S_ORDER_BUY_TEXT),
         {}, side);
}

void OrderLauncher::closeLookup()
{
    for (PopUp* popUp : m_zuno.popUpLayer().popUps()) {
        if (dynamic_cast<SymbolLookupPopup*>(popUp))
            popUp->closePopUp();
    }
}

void OrderLauncher::open(const OrderLaunch& launch, const QString& value, int side)
{
    // With neither an order nor a refusal, nothing is shown.
    if (launch.order)
        m_zuno.displayOrderEntryPopup(launch.order, value, side);
    else if (!launch.refusal.isEmpty())
        m_zuno.displayPopup(launch.refusal, ALERTYPE_INFO);
}
