/*
 * Takes the ticket from Submit to the sent order. A margin-plus order first gets fresh ranges;
 * `checkAndConfirm` then checks the form and asks the user, and after a Yes the order is written,
 * checked as a copy and either sent or held for the second factor. A No or a failed check leaves
 * the form open at `Idle` for another try, and a sent order closes the ticket. Fills are looked
 * for both before the checks and right before sending.
 */
#include "bl/trading/orders/ExchangeManager.h"
#include "bl/trading/orders/OrderListManager.h"
#include "bl/trading/ticket/MarginPlusLeg.h"
#include "bl/trading/ticket/OrderWriter.h"
#include "bl/trading/ticket/TicketChecks.h"
#include "bl/trading/ticket/TicketLoader.h"
#include "common/MessageCodes.h"
#include "common/WireValues.h"
#include "ui/shell/SecondRequestQuestion.h"
#include "ui/shell/ZunoCB.h"
#include "ui/trading/ticket/OrderEntryGCB.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1StringView noMarginPlusText{"Margin Plus order not allowed . Please try after sometime."};

QString sentText(const TicketContext& context)
{
    if (context.isModify())
        return u"Modify Order request sent"_s;
    return context.isSquareOff() ? u"Square off Order request sent"_s : u"New Order request sent"_s;
}

} // namespace

void OrderEntryGCB::btnSubmit_clickHandler()
{
    if (m_stage != Stage::Idle)
        return;
    // A first quote that comes now must not replace the price that is being confirmed.
    priceTouched();
    if (m_form.isMarginPlus())
        sendMPPriceRange(RangesFor::Submit);
    else
        checkAndConfirm();
}

void OrderEntryGCB::sendMPPriceRange(RangesFor purpose)
{
    const auto onAnswer = [this, purpose](const QString& text) { takeRangeAnswer(RangeAnswer::read(text), purpose); };
    // A failed request is turned into an unreadable answer, so both outcomes go through
    // `takeRangeAnswer` and neither leaves the ticket stuck at `Ranges`.
    const auto onFailure = [this, purpose] { takeRangeAnswer({.kind = RangeAnswer::Kind::Unreadable}, purpose); };
    const auto reply = m_awaitedRequest.start({this, onAnswer}, {this, onFailure});
    const MarginPlusQuery query = MarginPlusLeg::prepareQuery(m_context, m_form);
    setStage(Stage::Ranges);
    ScripQueries::getScripMarginPlusData(session(), m_context.scrip(), query, reply.onSuccess, reply.onFailure);
}

// Ranges asked for by Submit lead on to the confirmation only if they fit the form. Otherwise they
// are just shown, and the user has to submit again.
void OrderEntryGCB::takeRangeAnswer(const RangeAnswer& answer, RangesFor purpose)
{
    // Comes first because the steps below may move on to `Confirming` or `Closed`, which a later
    // `Idle` would undo or miss.
    setStage(Stage::Idle);
    switch (answer.kind) {
    case RangeAnswer::Kind::SessionExpired:
        m_app.sessionExpired();
        break;
    case RangeAnswer::Kind::ServerFailure:
        m_app.handleHTTPException(C_V_WEBSERVER_EXCEPTION);
        // The message is empty because `handleHTTPException` has already been given the failure.
        leaveMarginPlus({});
        break;
    case RangeAnswer::Kind::Unreadable:
        leaveMarginPlus(noMarginPlusText);
        break;
    case RangeAnswer::Kind::Refused:
        m_form.iMPTradingAllowed = MarginPlusLeg::refused;
        leaveMarginPlus(answer.message);
        break;
    case RangeAnswer::Kind::Ranges:
        // If a second leg has come or gone since Submit was pressed, the user must see the new form first.
        if (purpose == RangesFor::Submit && MarginPlusLeg::fitsForm(m_context, m_form, answer)) {
            MarginPlusLeg::takeRanges(m_form, answer);
            checkAndConfirm();
        } else if (!MarginPlusLeg::showRanges(m_context, m_form, answer)) {
            leaveMarginPlus(noMarginPlusText);
        }
        break;
    }
    // The form may have changed since `setStage` emitted the signal above.
    emit changed();
}

// Falls back to another product. If `setProductTypeComponent` reports that it could not, the
// ticket closes.
void OrderEntryGCB::leaveMarginPlus(const QString& message)
{
    if (!message.isEmpty())
        showError(message);
    if (!MarginPlusLeg::setProductTypeComponent(m_context, m_form))
        close();
}

// Gives null when there is no order list, when the ticket is not a modification, or when the list
// does not hold the order.
OrderDetailsPtr OrderEntryGCB::modifiedRow() const
{
    const auto& store = session().oOrderList;
    return store && m_context.isModify() ? store->findOrder(m_context.order.sGatewayOrderId) : nullptr;
}

/// A modification names the quantity that is to be pending, so one made out before a fill would trade that fill again.
bool OrderEntryGCB::stopsForFill()
{
    const OrderDetailsPtr row = modifiedRow();
    if (!row || !m_knownRow || row->iTradedQty <= m_knownRow->tradedQty)
        return false;

    // If 40 were traded when last seen and the row now has 60 traded and 40 pending, 20 were
    // filled. The known row moves up to 60, the form is limited to 40, and the next Submit passes
    // unless more has traded.
    const qint64 filled = row->iTradedQty - m_knownRow->tradedQty;
    m_knownRow = row->record();
    if (row->iPendingQty <= 0) {
        close();
        m_app.displayPopup(u"Modify failed. Not a pending order"_s, ALERTYPE_INFO);
        return true;
    }
    TicketLoader::limitToPending(m_form, row->iPendingQty);
    // Needed when the call comes from `sendOrderRequest`, where the stage is still `Confirming` or
    // `Token`.
    setStage(Stage::Idle);
    showError(u"Modify not sent: %1 traded in the meantime and %2 is pending now. "
              "Please check the quantity and submit again."_s.arg(filled)
                  .arg(row->iPendingQty));
    return true;
}

void OrderEntryGCB::checkAndConfirm()
{
    if (stopsForFill())
        return;
    if (const auto refusal = TicketChecks::ValidateOrder(m_context, m_form)) {
        if (refusal->aboutFigure)
            m_app.displayPopup(refusal->message, ALERTYPE_INFO, nullptr);
        else
            m_app.displayPopup(refusal->message, ALERTYPE_INFO);
        // The stage has not left `Idle` yet, so the user can correct the form at once.
        return;
    }

    // Set before the first question, so that the form cannot change while any question is open.
    setStage(Stage::Confirming);
    // One that was sent while the ticket was open has not been asked about.
    const QList<const RequestLife*> open = openOnTarget();
    // If serials 4 and 7 are known and 4, 7 and 9 are open, the user is asked about 9. With
    // nothing new the question gets a null pointer.
    const auto unasked =
        std::ranges::find_if(open, [this](const RequestLife* life) { return !m_openKnown.contains(life->serial()); });
    const auto kind = m_context.isModify() ? RequestLife::Kind::Modification : RequestLife::Kind::SquareOff;
    SecondRequestQuestion::ask(m_app, this, unasked == open.end() ? nullptr : *unasked, kind, [this](bool send) {
        if (!send) {
            setStage(Stage::Idle);
            return;
        }
        // The ticket may have been closed while the question was up.
        if (m_stage != Stage::Confirming)
            return;
        for (const RequestLife* life : openOnTarget())
            m_openKnown << life->serial();
        askToConfirm();
    });
}

// A new order acts on no existing position or order, so nothing can be open on its target.
QList<const RequestLife*> OrderEntryGCB::openOnTarget() const
{
    if (!session().isLoggedOn() || (!m_context.isModify() && !m_context.isSquareOff()))
        return {};
    if (m_context.isModify())
        return session().requests.openChangesOf(m_context.order.sGatewayOrderId);
    return session().requests.openOn(
        {m_context.segment(), m_context.scrip().getTokenNo(), m_context.order.sProductType});
}

void OrderEntryGCB::askToConfirm()
{
    const Callback<> yes{this, &OrderEntryGCB::confirmSuccessCallback};
    const Callback<> no{this, &OrderEntryGCB::confirmFailCallback};
    const User& user = *session().user;
    // The order of the tests matters: a Gulf order gets its summary even if the security is
    // banned, and a margin-plus order gets the plain question in either case.
    if (m_context.isGulf() && !m_form.isMarginPlus())
        m_app.displayOrderConfirmation(OrderWriter::summary(m_context, m_form, user.sBrokerageDetails), yes, no);
    else if (bIsBanned && user.bBannedScripUserStatus && !m_form.isMarginPlus())
        m_app.displayConfirmation(u"Security is in banned list, do you want to place order?"_s, yes, no);
    else
        m_app.displayConfirmation(u"Do you want to submit the order?"_s, yes, no);
}

void OrderEntryGCB::confirmFailCallback()
{
    m_app.confirmFailCallback();
    setStage(Stage::Idle);
}

void OrderEntryGCB::confirmSuccessCallback()
{
    m_app.confirmSuccessCallback();
    // A Yes counts once and only for an open ticket, because sending, a refusal and the second
    // factor all leave `Confirming`.
    if (m_stage != Stage::Confirming)
        return;
    OrderFields fields = OrderWriter::write(m_context, m_form);
    // A fill gives the order a new time stamp, which the modification must quote.
    if (m_knownRow)
        fields.sOrderTime = m_knownRow->order.sOrderTime;
    // Lite mode hears of the markets only by asking. The answer serves the next order.
    if (!session().user->isStreaming())
        Market::getMarketStatusServer(session());
    submitOrder(fields);
}

void OrderEntryGCB::submitOrder(const OrderFields& fields)
{
    // The checks rewrite the order, and a refused one must leave no trace on the next attempt.
    const OrderPtr order = oOrder->clone();
    order->setFields(fields);
    const std::optional<CheckResult> verdict = order->isValidOrder();
    // No verdict at all counts as a refusal too, with a general message in place of the check's
    // own.
    if (!verdict || !verdict->isClean()) {
        setStage(Stage::Idle);
        showError(verdict ? verdict->firstMessage() : u"Unable to place order "_s);
    } else if (const User& user = *session().user; user.b2FATransEnabled && user.iVendorID != C_V_VENDOR_CIPHER) {
        // The order is stored before the stage changes, because `setStage` makes the view put up
        // the token panel at once.
        m_awaitingToken = order;
        setStage(Stage::Token);
    } else {
        sendOrderRequest(*order);
    }
}

SecondFactorPrompt OrderEntryGCB::secondFactorPrompt() const
{
    const User& user = *session().user;
    return {.userId = user.sUserId,
            .memberId = user.sGroupId,
            .mode = SecondLevelAuth_SubmitOrder,
            .vendor = user.iVendorID};
}

void OrderEntryGCB::AuthStatus()
{
    // Taking the order out of the member means that a repeated event sends nothing. The local
    // pointer also keeps the order alive while `sendOrderRequest` closes the ticket, which resets
    // the member.
    if (const OrderPtr order = std::exchange(m_awaitingToken, nullptr))
        sendOrderRequest(*order);
}

void OrderEntryGCB::closeSecondLevelAuth()
{
    m_awaitingToken.reset();
    // After a confirmation the stage has already moved on to `Closed` or `Idle`, and only a panel
    // left without one still has to unlock the form.
    if (m_stage == Stage::Token)
        setStage(Stage::Idle);
}

void OrderEntryGCB::sendOrderRequest(IOrder& order)
{
    // The order may have been partly filled while the user was confirming or entering the second
    // factor.
    if (stopsForFill())
        return;
    if (const CheckResult result = ExchangeManager::SubmitOrder(session(), order); result.isClean()) {
        // The ticket closes before the message comes up. Closing must not delete this object at
        // once, since `m_app` and `m_context` are still read afterwards.
        close();
        m_app.displayPopup(sentText(m_context), ALERTYPE_INFO);
    } else {
        setStage(Stage::Idle);
        showError(result.firstMessage());
    }
}
