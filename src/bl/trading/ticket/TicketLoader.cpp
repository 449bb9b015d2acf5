/*
 * Fills a ticket's form from the request, and adjusts or resets it afterwards. loadScreen sets the
 * lists, selects in them, fills the boxes and then has TicketLayout decide what is shown; it stops
 * at the first obstacle, which leaves the form partly filled. The order of the steps matters,
 * because setting a list selects its first item and the layout reads the selections. `LTP` and
 * `setQTY` stay in the form, for comparing later price offers and as the limit of a square-off.
 */
#include "bl/trading/ticket/TicketLoader.h"

#include "bl/trading/orders/OrderRequest.h"
#include "bl/trading/ticket/TicketContext.h"
#include "bl/trading/ticket/TicketForm.h"
#include "bl/trading/ticket/TicketLayout.h"
#include "bl/trading/ticket/TicketOptions.h"
#include "common/Numbers.h"
#include "common/OrderVocabulary.h"
#include "common/Segments.h"

using namespace Constants;
using namespace TicketOptions;
using namespace Utilities;

namespace {

bool isPositive(const QString& text)
{
    // Text without a leading number counts as zero, and so is not positive.
    return leadingReal(text).value_or(0) > 0;
}

void selectOrdersFill(const OrderFields& order, TicketChoice& fill)
{
    // FOK and FAK are recognised by the validity, AON and at-best by the fill type. When nothing
    // matches, the first item stays selected.
    const int validity = GetValidityValue(validityName(order));
    if (order.iFillType == getFillTypeValueFromText(C_S_VALUE_AON))
        fill.selectLabel(C_S_VALUE_AON);
    else if (order.iFillType == getFillTypeValueFromText(C_S_VALUE_ATBEST))
        fill.selectLabel(C_S_VALUE_ATBEST);
    else if (validity == C_V_ORDER_FOK || validity == C_V_ORDER_FAK)
        fill.selectData(QString::number(validity));
}

/// The price, the days and the good-till time follow when the layout brings them into view.
void fillForModify(const TicketContext& context, TicketForm& form)
{
    const OrderFields& order = context.order;
    form.qty.text = QString::number(order.iQuantity);
    if (OrderTypes::isStopLoss(getOrderType(order.sOrderType))) {
        TicketBox& trigger = order.isMarginPlus() ? form.secondLegTriggerPrice : form.triggerPrice;
        trigger.text = context.typedPrice(order.sTriggerPrice);
    }
    // The order holds hundredths, so 150 becomes 1.5. A zero leaves the box empty, and the layout
    // puts in the context's limit once the box is shown.
    if (const int protection = toInt(order.sProtPercentage); protection != 0)
        form.protection.text = shortestText(protection / 100.0);
    form.privateOrder.ticked = context.isPrivateOrder();
    form.col.ticked = order.isCOLOn();
}

void fillFromOrder(const TicketContext& context, TicketForm& form, const QString& openerValue)
{
    const OrderFields& order = context.order;
    form.orderType.selectLabel(order.sOrderType);
    form.validity.selectLabel(order.sValidity);
    // On ADX the list depends on the order type, which therefore has to be selected first.
    form.fill.setItems(getFillType(context, form.orderType.code()));
    selectOrdersFill(order, form.fill);
    form.discQty.text = QString::number(order.iDiscQty);
    if (context.isModify())
        fillForModify(context, form);
    else if (isPositive(openerValue))
        form.qty.text = form.setQTY = openerValue;
}

void rebuildFills(const TicketContext& context, TicketForm& form)
{
    // Other segments have one list for all order types, and setting it again would lose the user's
    // choice.
    if (context.segment() == C_V_ADX_CASH)
        form.fill.setItems(getFillType(context, form.orderType.code()));
}

} // namespace

namespace TicketLoader {

void selectSide(const TicketContext& context, TicketForm& form)
{
    form.side.setItems(getSideOptions());
    // Starting from the order's own side makes a second call harmless: the swap below turns a buy
    // into a sell each time, not back again.
    form.side.selectLabel(context.order.sOrderSide);
    // A margin-plus order is modified on its second leg, which is on the other side.
    if (context.isModify() && context.order.isMarginPlus())
        form.side.selectLabel(form.isBuy() ? C_S_ORDER_SELL_TEXT : C_S_ORDER_BUY_TEXT);
}

Outcome loadScreen(const TicketContext& context, TicketForm& form, const QString& openerValue)
{
    selectSide(context, form);
    if (!context.isNewOrder() && !context.isModify() && !context.isSquareOff())
        return Outcome::NothingToEnter;
    if (context.allowedProducts == u"-1")
        return Outcome::ProductNotAllowed;

    form.orderType.setItems(getOrderTypeOptions(context));
    form.product.setItems(getProductTypes(context));
    form.validity.setItems(getValidityOptions(context));
    if (context.isNewOrder()) {
        if (form.product.items.isEmpty())
            return Outcome::NoProductInSegment;
        form.product.selectLabel(defaultProduct(context));
        form.fill.setItems(getFillType(context, form.orderType.code()));
        offerPrice(form, openerValue);
    } else {
        // The product is locked, so any other than the order's own would be sent unnoticed.
        if (!form.product.selectLabel(productOfOrder(context, form.product.items)))
            return Outcome::ProductNotAllowed;
        fillFromOrder(context, form, openerValue);
    }
    if (form.validity.items.isEmpty())
        return Outcome::SegmentNotTraded;

    TicketLayout::showOrderFields(context, form);
    return Outcome::Loaded;
}

void offerPrice(TicketForm& form, const QString& price)
{
    // The comparison is with the last offer, not with the box, so typed text stands: after an
    // offer of 101.50 and a typed 102, another 101.50 changes nothing. Only a price above zero is
    // remembered in `LTP`.
    if (price == form.LTP)
        return;
    if (isPositive(price))
        form.price.text = form.LTP = price;
    else
        form.price.text.clear();
}

void limitToPending(TicketForm& form, qint64 pending)
{
    for (TicketBox* box : {&form.qty, &form.discQty}) {
        // With 40 pending, a quantity of 100 becomes 40, while a disclosed quantity of 10 stays.
        if (toInt64(box->text) > pending)
            box->text = QString::number(pending);
    }
}

void orderTypeChanged(const TicketContext& context, TicketForm& form)
{
    // Goes before the layout, which decides from the selected fill whether the validity is shown.
    rebuildFills(context, form);
    TicketLayout::showOrderFields(context, form);
}

void clear(const TicketContext& context, TicketForm& form)
{
    if (context.isPrivateOrder())
        return;

    if (form.orderType.selected != form.orderType.items.value(0)) {
        form.orderType.selectFirst();
        rebuildFills(context, form);
    }
    if (form.product.enabled) {
        // The first product remains if the default is not on the list.
        form.product.selectFirst();
        form.product.selectLabel(defaultProduct(context));
    }
    form.validity.selectFirst();
    // Brings `shown` and `enabled` in line with the reset choices, so that the loop empties the
    // right boxes. The second pass, below, then puts starting values back, such as the price of an
    // order being modified.
    TicketLayout::showOrderFields(context, form);

    for (TicketBox* box : {&form.qty, &form.discQty, &form.price, &form.triggerPrice, &form.days, &form.protection}) {
        // The quantity of a margin-plus modification is locked, and could not be entered again.
        if (box->shown && box->enabled)
            box->text.clear();
    }
    if (form.col.shown)
        form.col.ticked = false;
    TicketLayout::showOrderFields(context, form, TicketLayout::Fill::Everything);
}

} // namespace TicketLoader
