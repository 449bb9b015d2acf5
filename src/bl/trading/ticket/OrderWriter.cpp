/*
 * Turns the form into the order to send and into the text shown for confirmation. write starts
 * from a copy of the opened order and lays the form's values over it, leaving the type and prices
 * to writeTypeAndPrices and the private marker to privateFlag. summary builds its text straight
 * from the form, independently of write. Both read what the ticket holds at the time of the call
 * and judge none of it, so the checks must have been passed before.
 */
#include "bl/trading/ticket/OrderWriter.h"

#include "bl/trading/orders/OrderTerms.h"
#include "bl/trading/orders/WireUnits.h"
#include "bl/trading/reports/BrokerageDetails.h"
#include "bl/trading/ticket/TicketContext.h"
#include "bl/trading/ticket/TicketForm.h"
#include "bl/trading/ticket/TicketLayout.h"
#include "common/Numbers.h"
#include "common/OrderVocabulary.h"
#include "common/Texts.h"

using namespace Constants;
using namespace Utilities;

namespace {

constexpr QLatin1StringView notApplicable{"--"};

/// A market order travels as "RL" or "SL" at the price "0".
void writeTypeAndPrices(const TicketContext& context, const TicketForm& form, OrderFields& order)
{
    // Type, price and trigger must come from the same leg. When a second leg is shown, its values
    // are sent and the main boxes are ignored.
    const TicketChoice& type = form.secondLegShown ? form.secondLegOrderType : form.orderType;
    const TicketBox& price = form.secondLegShown ? form.secondLegPrice : form.price;
    const TicketBox& trigger = form.secondLegShown ? form.secondLegTriggerPrice : form.triggerPrice;

    const bool atMarket = OrderTypes::isMarket(type.code());
    // A priceless IOC order gets the same zero price as a market order but keeps its own label,
    // because only atMarket replaces the label below.
    order.sPrice = atMarket || TicketLayout::isPricelessIOC(context, form) ? C_S_ZERO : price.value();
    order.sTriggerPrice = trigger.value();
    order.sOrderType = type.selected.label;
    if (atMarket)
        order.sOrderType = OrderTypes::isStopLoss(type.code()) ? C_S_ORDER_STOPLOSS_TEXT : C_S_ORDER_REGULARLOT_TEXT;
}

// The marker records history as well as the present state. An order opened as noLongerPrivate
// becomes privateAgain when ticked in a modification and stays noLongerPrivate when unticked. An
// order that was never private gives the empty text when unticked, so nothing is reported as
// withdrawn.
QString privateFlag(const TicketContext& context, bool ticked)
{
    const QString& before = context.order.sPrivateOrder;
    const bool hasBeenMadePublic = before == OrderTerms::noLongerPrivate || before == OrderTerms::privateAgain;
    if (ticked)
        return context.isModify() && hasBeenMadePublic ? OrderTerms::privateAgain : OrderTerms::madePrivate;
    return context.isPrivateOrder() || hasBeenMadePublic ? OrderTerms::noLongerPrivate : QString();
}

} // namespace

OrderFields OrderWriter::write(const TicketContext& context, const TicketForm& form)
{
    // Starting from the opened order keeps what the form has no box for, such as the request type
    // and the instrument.
    OrderFields order = context.order;
    order.sOrderSide = form.side.selected.label;
    order.sProductType = form.product.selected.label;
    order.sValidity = form.validity.selected.label;
    order.iQuantity = toInt64(form.qty.value());
    order.iDiscQty = toInt64(form.discQty.value());
    writeTypeAndPrices(context, form, order);
    order.sDays = form.days.value();
    // The time is sent as digits alone: "15:30:00" becomes "153000".
    order.sGTTtime = form.goodTillTime.value().remove(u':');
    order.sProtPercentage =
        form.protection.shown ? convertToWholeNumberWithoutDecimal(form.protection.value(), 100) : QString();
    order.sParticipantId = context.participantId;
    order.sMarketStatus = Market::getMarketStatus(context.markets, context.segment());

    // Outside the Gulf segments the fill type is cleared, whereas sPrivateOrder and sCOL keep the
    // opened order's values where they do not apply.
    order.iFillType = context.isGulf() ? form.fill.selected.data : QString();
    if (context.isGulf())
        order.sPrivateOrder = privateFlag(context, form.privateOrder.ticked);
    if (context.hasCOL())
        order.sCOL = form.col.shown && form.col.ticked ? OrderFields::colOn : OrderFields::colOff;
    OrderTerms::dropZeroStrike(*order.oScrip);
    return order;
}

OrderSummary OrderWriter::summary(const TicketContext& context, const TicketForm& form, const QString& brokerageDetails)
{
    const QString& fill = form.fill.selected.label;
    const bool hasValidity = form.validity.enabled;
    // While the validity can be chosen, the fill is shown only if it is C_S_VALUE_ATBEST. With the
    // validity disabled, the fill label is shown whatever it is.
    OrderSummary summary{.Side = form.side.selected.label,
                         .ScripDescription = context.scrip().description(),
                         .Qty = form.qty.text,
                         .Price = notApplicable,
                         .Value = notApplicable,
                         .Type = form.orderType.selected.label,
                         .Validity = hasValidity ? form.validity.selected.label : notApplicable,
                         .Fill = !hasValidity || fill == C_S_VALUE_ATBEST ? fill : notApplicable};
    // A market order has no price to multiply by, so its price and value both stay "--".
    if (OrderTypes::isMarket(form.orderType.code()))
        return summary;

    const int decimals = locatorDecimals(locatorOf(context.scrip()));
    const double price = leadingReal(form.price.value()).value_or(0);
    const double quantity = leadingReal(form.qty.value()).value_or(0);
    const auto value = BrokerageDetails(brokerageDetails).getValue(context.segment(), quantity, price, summary.Side);
    summary.Price = FormatDecimal(price, decimals);
    // getValue may give no result, and the value then stays "--" beside a price that is still
    // shown.
    if (value)
        summary.Value = QString::number(*value, 'f', decimals);
    return summary;
}
