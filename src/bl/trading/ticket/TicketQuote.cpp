/*
 * Streams quotes for one instrument while the ticket is active, and can fill a new order's price
 * from them. viewActivate subscribes and asks for the touchline, processMessage applies the
 * matching records and hands them on, and viewDeactivate undoes the activation.
 */
#include "bl/trading/ticket/TicketQuote.h"

#include "bl/trading/marketdata/FeedRecords.h"
#include "bl/trading/ticket/TicketContext.h"
#include "bl/trading/ticket/TicketForm.h"
#include "bl/trading/ticket/TicketLoader.h"
#include "bl/trading/watch/MWProcess.h"
#include "bl/user/Session.h"
#include "common/MessageCodes.h"
#include "common/Tags.h"
#include "common/bus/Parser.h"

using namespace Constants;

TicketQuote::TicketQuote(Session& session, ScripPtr scrip, Callback<QStringView> onRecord)
    : oMWR(std::move(scrip), false)
    , m_session(session)
    , m_onRecord(std::move(onRecord))
{
}

void TicketQuote::viewActivate()
{
    if (!m_session.user)
        return;
    DataManager::subscribe(this, C_V_MSGCODES_MARKETWATCH_RESPONSE);
    if (const UserInfo& servers = m_session.user->oUserInfo; servers.bMultiOC && servers.bSBS)
        DataManager::subscribe(this, C_V_MSGCODES_BESTFIVE_RESPONSE);
    // Activation runs again once the sockets have logged in, so that the touchline is also
    // requested on the new connection.
    m_session.application.addEventListener(CustomEventBL::SOCKETS_LOGGED_IN, this, &TicketQuote::viewActivate);
    bTouchlineRequestSent = MWProcess::sendTouchLineStartRequest(m_session, MWProcess::tokenText({oMWR.oScrip}),
                                                                 MWProcess::Scope::Incremental);
}

void TicketQuote::viewDeactivate()
{
    DataManager::unsubscribeAll(this);
    m_session.application.removeEventListener(CustomEventBL::SOCKETS_LOGGED_IN, this);
    // The exchange clears the flag, so a second call does not release the touchline twice.
    if (std::exchange(bTouchlineRequestSent, false))
        MWProcess::releaseTouchLine(m_session, MWProcess::tokenText({oMWR.oScrip}));
}

void TicketQuote::processMessage(const QString& message)
{
    for (const QStringView record : FeedRecords::matching(message, ScripKey::of(*oMWR.oScrip))) {
        oMWR.applyQuote(record);
        // The record is only a view of text held elsewhere, so a callback that keeps any of it
        // must copy it.
        m_onRecord(record);
    }
}

bool autoFillPrice(const TicketContext& context, TicketForm& form, QStringView record)
{
    if (!context.isNewOrder() || form.bPriceFilled)
        return false;
    // A buyer is offered the selling price: with 99.50 bid and 100.00 asked, a buy gets 100.00. A
    // record without that tag leaves `bPriceFilled` unset, and the next one is tried.
    const auto units = Parser::find(record, form.isBuy() ? C_V_TAG_SELLPRICE : C_V_TAG_BUYPRICE);
    if (!units)
        return false;
    TicketLoader::offerPrice(form, Utilities::ConvertToDecimal(units->firstValue().trimmed(), context.decimals));
    form.bPriceFilled = true;
    return true;
}
