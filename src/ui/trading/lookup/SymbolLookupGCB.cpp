/*
 * Runs the symbol lookup: it fills the dependent drop-downs, checks the form, sends the request
 * and shows a page or a message. The exchange decides the instruments, and the two together decide
 * the option types and which fields are open. onSearch() stores its criteria in oInputScrip, which
 * sendRequest() uses for the first page and for later ones; a reply passes through
 * processMessage() to showPage(). The widgets must exist before createCompleteHandler() runs, and
 * removeEventListners() ends what that has begun.
 */
#include "ui/trading/lookup/SymbolLookupGCB.h"

#include "bl/trading/instruments/ScripQueries.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/ScreenValues.h"
#include "common/bus/WebAnswer.h"
#include "ui/components/BusyIndicator.h"
#include "ui/components/CallDown.h"
#include "ui/components/TextInput.h"
#include "ui/shell/ZunoCB.h"
#include "ui/trading/lookup/LookupResults.h"

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

constexpr auto noScripText = "No Scrip found."_L1;
constexpr auto failedText = "Failed to process response."_L1;

// An empty list is left alone, as first() needs at least one element.
void selectFirstItem(CallDown& dropDown)
{
    if (!dropDown.dataProvider().isEmpty())
        dropDown.setSelectedItem(dropDown.dataProvider().first());
}

} // namespace

SymbolLookupGCB::SymbolLookupGCB(const LookupPurpose& purpose, Callback<> closeCallback)
    : oZuno(ZunoCB::getInstance())
    , m_purpose(purpose)
    , oCallback(std::move(closeCallback))
{
}

// Without a user no exchanges are read. The form then stays empty, the user is told, and
// onSearch() does nothing.
void SymbolLookupGCB::createCompleteHandler()
{
    if (const User* user = oZuno->session.user.get())
        m_exchanges = readAllowedExchInst(getAllowedExchInst(true, true, true, true, user->iExchangeAllowed));

    QStringList names;
    for (const AllowedExchange& entry : std::as_const(m_exchanges))
        names << entry.exchange;
    ddlExch->setDataProvider(itemsOf(names));
    // Called directly, so that instruments, option types and open fields match the first exchange
    // without waiting for a change by the user.
    onExchangeChange();
    EventTarget::of(this).addEventListener(CustomEvent::SCRIP_SELECT, this, &SymbolLookupGCB::onScripSelect);

    if (m_exchanges.isEmpty())
        oZuno->displayPopup(u"Failed to load screen"_s, ALERTYPE_ERROR);
}

// Cancels the running search too, so that its reply does not reach a lookup that is closing.
void SymbolLookupGCB::removeEventListners()
{
    m_latest.cancel();
    EventTarget::of(this).removeEventListener(CustomEvent::SCRIP_SELECT, this);
}

void SymbolLookupGCB::onExchangeChange()
{
    for (const AllowedExchange& entry : std::as_const(m_exchanges)) {
        if (entry.exchange == ddlExch->selectedData())
            ddlInstrument->setDataProvider(itemsOf(entry.instruments));
    }
    onInstrumentChange();
}

void SymbolLookupGCB::onInstrumentChange()
{
    // input() reads disabled fields as well, so a strike price left from an option would otherwise
    // go into a search for another instrument.
    emptyFields();
    const QString exchange = ddlExch->selectedData();
    const QString instrument = ddlInstrument->selectedData();
    ddlOptionType->setDataProvider(itemsOf(LookupRules::optionTypes(exchange, instrument)));

    // Option type and strike price open together, the expiry date on its own: terms with an expiry
    // but no option leave just the date open.
    const LookupTerms terms = LookupRules::terms(exchange, instrument);
    txtExpiryDate->setEnabled(terms.expiry);
    ddlOptionType->setEnabled(terms.option);
    txtStrikePrice->setEnabled(terms.option);
}

void SymbolLookupGCB::onClear()
{
    for (CallDown* dropDown : {ddlExch, ddlInstrument, ddlOptionType})
        selectFirstItem(*dropDown);
    emptyFields();
    // Gives up a running search as well, so that its reply cannot put results under the cleared
    // form.
    endSearch();
}

// A fault in the input is reported and earlier results stay. Valid input may still yield no
// criteria; that counts as nothing found, and no request is sent.
void SymbolLookupGCB::onSearch()
{
    if (m_exchanges.isEmpty())
        return;

    if (const auto fault = LookupRules::validateData(input())) {
        if (fault->changesFocus)
            oZuno->displayPopup(fault->message, ALERTYPE_INFO);
        else
            oZuno->displayPopup(fault->message, ALERTYPE_INFO, static_cast<QWidget*>(nullptr));
    } else if (const auto criteria = LookupRules::criteria(input())) {
        // Kept for paging: edits made to the form after the search do not affect its further
        // pages.
        oInputScrip = *criteria;
        sendRequest(0);
    } else {
        endSearchWith(noScripText);
    }
}

void SymbolLookupGCB::sendRequest(int page)
{
    // Set before sending, because a request that cannot be sent ends the search within this same
    // call and must find the busy state there to clear.
    setBusy(true);
    // A reply is read with the segment of `oInputScrip`: an earlier search's would name other instruments.
    const auto latest =
        m_latest.start({this, &SymbolLookupGCB::processMessage}, {this, [this] { endSearchWith(failedText); }});
    // An expiry holds whichever search it answers, even when the lookup has closed.
    const auto onAnswer = [&host = oZuno->session.host, onReply = latest.onSuccess](const QString& answer) {
        if (WebAnswer::classify(answer) == WebAnswer::Kind::Expired)
            host.sessionExpired();
        else
            onReply(answer);
    };
    Session& session = oZuno->session;
    // The answer is tied to the user and not to this panel, so onAnswer captures the host and the
    // reply callback but not `this`.
    if (!ScripQueries::sendLookupRequest(session, oInputScrip, page, {session.user.get(), onAnswer}, latest.onFailure))
        endSearchWith(failedText);
}

// An HTTP status other than C_V_SERVER_NOT_FOUND gets the general text; that one status goes on to
// the tests below.
void SymbolLookupGCB::processMessage(const QString& message)
{
    if (WebAnswer::classify(message) == WebAnswer::Kind::HttpStatus && toInt(message) != C_V_SERVER_NOT_FOUND) {
        endSearchWith(failedText);
    } else if (WebAnswer::isFailure(message)) {
        // Ends the search without a text of its own, so that the user sees only what
        // reportFailure() says.
        endSearch();
        WebAnswer::reportFailure(message);
    } else {
        showPage(ScripQueries::processLookUpResponse(*oZuno, message, oInputScrip.getMarketSegmentId()));
    }
}

void SymbolLookupGCB::showPage(const LookupReply& reply)
{
    const int pageCount = toInt(reply.pageCount);
    if (reply.outcome != LookupReply::Outcome::Page) {
        endSearchWith(failedText);
    } else if (pageCount <= 0) {
        endSearchWith(noScripText);
    } else {
        setBusy(false);
        // With 3 pages, a page number of 7 becomes 2 and -1 becomes 0. std::clamp needs its upper
        // bound not to be below the lower, which the test for no pages above ensures.
        grList->showPage(reply.scrips, std::clamp(toInt(reply.pageNumber), 0, pageCount - 1), pageCount);
    }
}

// Passes the picked scrip on with the activity and side that the lookup was opened for.
void SymbolLookupGCB::onScripSelect(CustomEvent& event)
{
    EventTarget::of(this).dispatchEvent({.type = CustomEvent::SCRIP_ADD,
                                         .oData = ScripPick{m_purpose.iActivity, payload<ScripPtr>(event.oData)},
                                         .oSource = m_purpose.iSide});
    // Comes last, as the callback may close the lookup. In other modes it stays open for further
    // picks.
    if (m_purpose.iMode == ScripLookup_Mode_Single_Select)
        oCallback();
}

LookupInput SymbolLookupGCB::input() const
{
    return {
        .exchange = ddlExch->selectedData(),
        .instrument = ddlInstrument->selectedData(),
        .optionType = ddlOptionType->selectedData(),
        .name = txtName->text(),
        .symbol = txtSymbol->text(),
        .code = txtCode->text(),
        .expiryDate = txtExpiryDate->text(),
        .strikePrice = txtStrikePrice->text(),
    };
}

void SymbolLookupGCB::emptyFields()
{
    for (TextInput* field : {txtName, txtSymbol, txtCode, txtExpiryDate, txtStrikePrice})
        field->setText({});
}

void SymbolLookupGCB::setBusy(bool busy)
{
    busyMark->setVisible(busy);
    // Rows and page buttons are locked until the reply, while Search and Clear remain usable.
    grList->setEnabled(!busy);
}

// Cancelling comes first, so that no reply can refill the results once they are dismissed.
void SymbolLookupGCB::endSearch()
{
    m_latest.cancel();
    setBusy(false);
    grList->dismiss();
}

void SymbolLookupGCB::endSearchWith(const QString& message)
{
    endSearch();
    oZuno->displayPopup(message, ALERTYPE_INFO);
}
