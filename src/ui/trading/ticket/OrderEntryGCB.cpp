/*
 * Holds the ticket's form and stage, loads them and applies the user's input. `open` asks for the
 * pre-open status where the segment needs it, and `loadScreen` then fills the form, moves the
 * stage from `NotLoaded` to `Idle` and starts the quote. Input methods write to the form only at
 * `Idle`, and `changed` makes the view repaint. `Closed` is final: `close` cancels the requests,
 * and later stage changes are ignored.
 */
#include "ui/trading/ticket/OrderEntryGCB.h"

#include "bl/trading/instruments/ScripQueries.h"
#include "bl/trading/ticket/TicketLayout.h"
#include "bl/trading/ticket/TicketLoader.h"
#include "common/Dates.h"
#include "common/Delimiters.h"
#include "common/Instruments.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/Segments.h"
#include "common/bus/WebAnswer.h"
#include "ui/shell/ZunoCB.h"

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

// The initialisers read `oOrder` because `order` has been moved from. That relies on `oOrder`
// being declared before the context and the quote in the class.
OrderEntryGCB::OrderEntryGCB(ZunoCB& app, OrderPtr order, QString value, int side, QObject* parent)
    : EventTarget(parent)
    , m_app(app)
    , oOrder(std::move(order))
    , m_openerValue(std::move(value))
    , iSide(side)
    , m_context(oOrder->fields(), *app.session.user, app.session.hMarketStatus)
    , m_quote(app.session, oOrder->getScripDetails(), {this, &OrderEntryGCB::takeQuote})
{
    // The side is chosen before anything is loaded, because the window's title and colour are read
    // from the form as soon as this object exists.
    TicketLoader::selectSide(m_context, m_form);
    // The starting point for `stopsForFill`, which compares later fills with the quantity traded
    // now. It stays empty for a new order or a square-off.
    if (const OrderDetailsPtr row = modifiedRow())
        m_knownRow = row->record();
    for (const RequestLife* life : openOnTarget())
        m_openKnown << life->serial();
    EventTarget::of(parent).addEventListener(CustomEvent::SECONDLEVELAUTH_ORDREQ, this, &OrderEntryGCB::AuthStatus);
}

Session& OrderEntryGCB::session() const
{
    return m_app.session;
}

void OrderEntryGCB::setStage(Stage stage)
{
    // A late callback can therefore set a stage without checking first, and cannot reopen a closed
    // ticket.
    if (m_stage == Stage::Closed)
        return;
    m_stage = stage;
    emit changed();
}

void OrderEntryGCB::showError(const QString& text) const
{
    m_app.displayPopup(text, ALERTYPE_ERROR);
}

void OrderEntryGCB::open()
{
    Scrip& scrip = *m_context.order.oScrip;
    if (scrip.getDecimalLocator().trimmed().isEmpty())
        scrip.setDecimalLocator(QString::number(C_V_NORMAL_DECIMALlOCATOR));
    // The ticket does not wait for this answer, which is needed only when the order is confirmed.
    askWhetherBanned();

    // The lists depend on whether the instrument trades in the pre-open sessions.
    if (m_context.segment() == C_V_MSX_CASH
        && Market::getSPMarketStatus(m_context.markets, C_V_MSX_CASH) == C_S_OPEN_TEXT) {
        // A failure goes on to `loadScreen` as well, so a missing status does not keep the ticket
        // from opening.
        const auto reply = m_awaitedRequest.start({this, &OrderEntryGCB::sPPreOpenSuccessCallback},
                                                  {this, &OrderEntryGCB::loadScreen});
        ScripQueries::getScripSPPreopenStatus(session(), scrip, reply.onSuccess, reply.onFailure);
    } else {
        loadScreen();
    }
}

void OrderEntryGCB::close()
{
    // The stage is changed before anything else, so a nested or second call returns here. One does
    // come: `closed` closes the window, whose own handler calls `close` again.
    if (std::exchange(m_stage, Stage::Closed) == Stage::Closed)
        return;
    m_bannedRequest.cancel();
    m_awaitedRequest.cancel();
    m_awaitingToken.reset();
    m_quote.viewDeactivate();
    emit closed();
}

void OrderEntryGCB::askWhetherBanned()
{
    const User& user = *session().user;
    const QString instrument = m_context.scrip().getInstrumentName();
    const bool derivative = instrument.startsWith(u"FUT") || instrument.startsWith(u"OPT");
    if (!derivative || !user.bBannedScripUserStatus || !user.bBannedScripSettings)
        return;

    const auto onAnswer = [this](const QString& answer) {
        // A failed answer leaves the flag as it was, which is false, and the order is then
        // confirmed with the usual question.
        if (!WebAnswer::reportFailure(answer))
            bIsBanned = answer == u"1";
    };
    const auto onFailure = [this] { m_app.displayPopup(u"Failed to retrieve Banned Scrip Status"_s, ALERTYPE_INFO); };
    const auto reply = m_bannedRequest.start({this, onAnswer}, {this, onFailure});
    ScripQueries::getScripBannedStatus(session(), m_context.scrip(), reply.onSuccess, reply.onFailure);
}

void OrderEntryGCB::sPPreOpenSuccessCallback(const QString& answer)
{
    if (!WebAnswer::reportFailure(answer) && !answer.isEmpty()) {
        // Splitting a non-empty text gives at least one part, so the first index is valid. The
        // second part may be missing, and `value` then yields an empty text.
        const QStringList flags = answer.split(C_S_FIELD_DELIMITER);
        m_context.order.oScrip->setSPOS(toInt(flags[0]) == 1 ? 1 : 0);
        m_context.order.oScrip->setPOS(toInt(flags.value(1)) == 1 ? 1 : 0);
    }
    // An expired session has closed the ticket.
    if (m_stage != Stage::Closed)
        loadScreen();
}

// `ProductNotAllowed` shows a message and closes the ticket. The other failures leave it at
// `NotLoaded`, where only Back works, and `NoProductInSegment` shows both messages.
void OrderEntryGCB::loadScreen()
{
    using enum TicketLoader::Outcome;
    const auto outcome = TicketLoader::loadScreen(m_context, m_form, m_openerValue);
    if (outcome == ProductNotAllowed || outcome == NoProductInSegment)
        showError(u"Product Types not allowed for this segment"_s);
    if (outcome == NoProductInSegment || outcome == SegmentNotTraded)
        showError(u"Failed to load screen"_s);
    if (outcome == ProductNotAllowed)
        close();
    if (outcome != Loaded)
        return;

    // `Idle` has to come before the request for ranges, which moves the stage on to `Ranges`; the
    // other way round the form would be open while they are awaited.
    setStage(Stage::Idle);
    if (m_form.isMarginPlus() && !m_context.isSquareOff())
        sendMPPriceRange();
    if (m_stage != Stage::Closed)
        m_quote.viewActivate();
}

void OrderEntryGCB::takeQuote(QStringView record)
{
    // Only a quote that fills the price repaints the form.
    if (autoFillPrice(m_context, m_form, record))
        emit changed();
    emit quoteChanged();
}

void OrderEntryGCB::showQuote(const MWRObject& quote)
{
    m_quote.oMWR = quote;
    emit quoteChanged();
}

bool OrderEntryGCB::canChangeScrip() const
{
    return !m_context.isModify() && m_stage != Stage::NotLoaded && m_stage != Stage::Token;
}

void OrderEntryGCB::choose(TicketChoice TicketForm::*list, const PickItem& item)
{
    if (m_stage != Stage::Idle)
        return;
    (m_form.*list).selected = item;
    const bool side = list == &TicketForm::side;
    if (side)
        iSide = m_form.side.code();

    // The selection is already stored, so choosing a margin-plus product takes this branch and
    // leaving one takes the last. A change of side outside margin plus needs none of them.
    if (m_form.isMarginPlus() && (side || list == &TicketForm::product))
        sendMPPriceRange();
    else if (list == &TicketForm::orderType)
        TicketLoader::orderTypeChanged(m_context, m_form);
    else if (!side)
        TicketLayout::showOrderFields(m_context, m_form);
    emit changed();
}

void OrderEntryGCB::edit(TicketBox TicketForm::*box, const QString& text)
{
    // Text that comes at another stage is dropped, but `changed` is still emitted so that the box
    // returns to the form's text.
    if (m_stage == Stage::Idle)
        (m_form.*box).text = text;
    if (box == &TicketForm::price)
        priceTouched();
    emit changed();
}

void OrderEntryGCB::tick(TicketCheck TicketForm::*check, bool ticked)
{
    if (m_stage == Stage::Idle)
        (m_form.*check).ticked = ticked;
    emit changed();
}

void OrderEntryGCB::pickGoodTillTime()
{
    // The positions fit a text such as "14:30:00", which gives "14", "30" and "00". The picked
    // time goes through `edit`, so it counts only if the stage is `Idle` by then.
    const QString time = m_form.goodTillTime.text;
    const auto onPicked = [this](const QString& hhmmss) { edit(&TicketForm::goodTillTime, FormatTime(hhmmss)); };
    m_app.displayTimeSelector(time.mid(0, 2), time.mid(3, 2), time.mid(6, 2), {this, onPicked});
}

void OrderEntryGCB::toolTipMktProt()
{
    m_app.displayPopup("Protection limit should be less <= %1%"_L1.arg(m_context.protectionLimitText()), ALERTYPE_INFO);
}

void OrderEntryGCB::toolTipCOL()
{
    m_app.displayPopup(session().user->strCOLToolTipMessage, ALERTYPE_INFO);
}

void OrderEntryGCB::btnClear_clickHandler()
{
    if (m_stage != Stage::Idle)
        return;
    TicketLoader::clear(m_context, m_form);
    emit changed();
}

void OrderEntryGCB::btnChangeScrip_clickHandler()
{
    // Sent before closing, since the closing window raises the same event with an empty text, and
    // that one has to come last.
    dispatchEvent({.type = CustomEvent::CHANGE_SCRIP_ORDERENTRY,
                   .oData = ScripLookup_Activity_OrderEntryChangeScrip,
                   .oSource = iSide});
    close();
}
