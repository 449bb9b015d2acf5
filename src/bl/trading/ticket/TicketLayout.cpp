/*
 * Derives a ticket's visible boxes, captions, locks and starting texts from the context and the
 * choices in the form, whose lists must already be filled. showOrderFields runs the steps over one
 * TicketForm, and later steps read what earlier ones wrote: quantities, prices, days and locks
 * follow from an order type and a validity that the second leg or the fill may have replaced. The
 * old `shown` flags and `daysValidity` carry over between passes, and tell a box that has just
 * appeared from one that the user may have typed in.
 */
#include "bl/trading/ticket/TicketLayout.h"

#include "bl/trading/ticket/MarginPlusLeg.h"
#include "bl/trading/ticket/TicketContext.h"
#include "bl/trading/ticket/TicketForm.h"
#include "common/Clock.h"
#include "common/Dates.h"
#include "common/Instruments.h"
#include "common/OrderVocabulary.h"
#include "common/Segments.h"
#include "common/Settings.h"
#include "common/Texts.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

/// How a segment asks for the quantity.
struct QuantityFields {
    bool inLots = false;
    bool disclosed = false;
};

// IOC fails all three flags, FOK by itself fails only `restsAndSplits`, and a stop-loss type by
// itself only `restsUntriggered`. On GBOT, choosing FOK therefore hides the disclosed quantity. A
// segment without a case is asked for units, with nothing disclosed.
QuantityFields quantityFields(const TicketContext& context, const TicketForm& form)
{
    const bool rests = form.validity.code() != C_V_ORDER_IOC;
    const bool restsAndSplits = rests && form.validity.code() != C_V_ORDER_FOK;
    const bool restsUntriggered = rests && !OrderTypes::isStopLoss(form.orderType.code());
    switch (context.segment()) {
    case C_V_NSE_CASH:
    case C_V_NSE_DERIVATIVES:
    case C_V_NCDEX_DERIVATIVES:
        return {.disclosed = restsUntriggered};
    case C_V_BSE_CASH:
    case C_V_BSE_DERIVATIVES:
        return {.disclosed = rests};
    case C_V_ADX_CASH:
        return {.disclosed = true};
    case C_V_MSX_CASH:
        return {.inLots = true, .disclosed = rests && !context.inMcxsxPreOpen()};
    case C_V_MSX_FAO:
    case C_V_BSECDX_DERIVATIVES:
        return {.inLots = true, .disclosed = rests};
    case C_V_MCX_DERIVATIVES:
    case C_V_DGCX_DERIVATIVES:
    case C_V_BFX_DERIVATIVES:
    case C_V_MSX_DERIVATIVES:
    case C_V_GBOT_DERIVATIVES:
        return {.inLots = true, .disclosed = restsAndSplits};
    case C_V_NSX_DERIVATIVES:
        return {.inLots = true, .disclosed = restsUntriggered};
    case C_V_NSEL_DERIVATIVES:
        if (context.scrip().getInstrumentId() == C_V_INSTRUMENT_SPTCOM)
            return {.inLots = true, .disclosed = restsAndSplits};
        return {.disclosed = rests};
    default:
        return {};
    }
}

/// True when the box has just come into view.
bool show(TicketBox& box, bool shown)
{
    // The exchange reads the old flag and stores the new one, so the call has to be made on each
    // pass, even where its result may go unused.
    return !std::exchange(box.shown, shown) && shown;
}

/// The Gulf exchanges' week ends on Thursday.
int daysLeft(int validity)
{
    const QDate today = Clock::current().now().date();
    // Today is not counted. Adding 7 keeps the difference from going negative: a Friday gives (4 -
    // 5 + 7) % 7 = 6, a Thursday 0. The 28th of a 31-day month gives 3, its last day 0.
    return validity == C_V_ORDER_GTW ? (Qt::Thursday - today.dayOfWeek() + 7) % 7 : today.daysInMonth() - today.day();
}

void layOutSecondLeg(const TicketContext& context, TicketForm& form, bool refill)
{
    // Has to be read before the flags change below. `enabled` counts too, because a market second
    // leg keeps its price box in view, locked at zero; a change to a limit type must replace that
    // zero with the starting price.
    const bool priceWasOpen = form.secondLegPrice.shown && form.secondLegPrice.enabled;
    form.secondLegShown = form.isMarginPlus() && MarginPlusLeg::hasSecondLeg(form.iMPTradingAllowed)
                          && !form.secondLegOrderType.items.isEmpty();
    form.secondLegPrice.shown = form.secondLegTriggerPrice.shown = form.secondLegShown;
    if (!form.secondLegShown)
        return;

    // The main type is held at market while the second leg is shown, and applyLocks locks its
    // drop-down. Nothing here puts the earlier type back when the leg goes.
    form.orderType.selectLabel(C_S_ORDER_REGULARLOT_MARKET_TEXT);
    const int type = form.secondLegOrderType.code();
    form.secondLegPrice.enabled = !OrderTypes::isMarket(type);
    if (!form.secondLegPrice.enabled)
        form.secondLegPrice.text = C_S_ZERO;
    else if (refill || !priceWasOpen)
        form.secondLegPrice.text =
            context.isModify() ? context.typedPrice(context.order.sPrice) : form.strSecondLegPrice;

    form.secondLegTriggerPrice.enabled = !OrderTypes::isRegular(type);
    if (!form.secondLegTriggerPrice.enabled)
        form.secondLegTriggerPrice.text.clear();
}

/// AON, FAK and FOK travel in place of a validity.
void layOutFill(const TicketContext& context, TicketForm& form)
{
    const bool adxStopLoss = context.segment() == C_V_ADX_CASH && form.orderType.code() == C_V_ORDER_STOPLOSS;
    form.fill.shown = context.isGulf() && !adxStopLoss;
    if (!form.fill.shown)
        form.fill.selectFirst();

    // getFillType starts each list with its `none` entry, so a segment without fills keeps its
    // validity. AON, FAK or FOK hides the validity and resets it to its first item, so the later
    // steps do not act on a leftover GTD or GTT.
    const QString& fill = form.fill.selected.label;
    form.validity.shown = fill == C_S_VALUE_SELECT || fill == C_S_VALUE_ATBEST;
    if (!form.validity.shown)
        form.validity.selectFirst();
}

void layOutQuantities(const TicketContext& context, TicketForm& form)
{
    const QuantityFields fields = quantityFields(context, form);
    form.qty.shown = true;
    form.qty.label = fields.inLots ? u"Lot :"_s : u"Qty :"_s;
    form.discQty.shown = fields.disclosed;
    form.discQty.label = u"Disc "_s + form.qty.label;
}

void layOutPrices(const TicketContext& context, TicketForm& form, bool refill)
{
    const OrderFields& order = context.order;
    const int type = form.orderType.code();
    const bool priceless = TicketLayout::isPricelessIOC(context, form);

    // The price of a new order is left to TicketLoader::offerPrice. A modification gets the
    // order's price only when the box appears or on a refill, so that an edited price survives
    // other changes.
    const bool priceAppears = show(form.price, OrderTypes::carriesPrice(type) && !priceless);
    if (context.isSquareOff())
        form.price.text = C_S_ZERO;
    else if (priceless)
        form.price.text.clear();
    else if (context.isModify() && (priceAppears || refill) && form.price.shown && !order.sPrice.isEmpty())
        form.price.text = context.typedPrice(order.sPrice);

    const bool triggerAppears = show(form.triggerPrice, OrderTypes::isStopLoss(type));
    // fillForModify fills this box only for a stop-loss order. An order without a trigger thus
    // starts with an empty box when its type is changed to stop-loss.
    if (context.isModify() && triggerAppears && !order.sTriggerPrice.isEmpty() && !form.triggerPrice.text.isEmpty())
        form.triggerPrice.text = context.typedPrice(order.sTriggerPrice);

    form.protection.shown = context.hasMarketProtection() && OrderTypes::isMarket(type);
    // A percentage that fillForModify took from the order is not empty, and so stays.
    if (form.protection.shown && form.protection.text.isEmpty())
        form.protection.text = context.protectionLimitText();
}

void layOutDays(const TicketContext& context, TicketForm& form, bool refill)
{
    const int validity = form.validity.code();
    const bool counted = validity == C_V_ORDER_GTW || validity == C_V_ORDER_GTM;
    form.days.shown = counted || form.isGoodTillDays();
    // The validity is remembered, not just whether the box was shown. On a Friday GTW shows 6; a
    // change to GTD keeps the box in view but empties it, or the 6 would pass for days that the
    // user had entered.
    const int before = std::exchange(form.daysValidity, form.days.shown ? validity : 0);

    const bool ordersOwn = form.days.shown && !context.isNewOrder() && context.order.sValidity == C_S_VALUE_GTD;
    if (counted)
        form.days.text = QString::number(daysLeft(validity));
    else if (refill || before != form.daysValidity)
        form.days.text = ordersOwn ? context.order.sDays : QString();
}

void layOutGoodTillTime(const TicketContext& context, TicketForm& form, bool refill)
{
    const bool appears = show(form.goodTillTime, form.validity.code() == C_V_ORDER_GTT);
    const bool ordersOwn = context.isModify() && context.order.sValidity == C_S_VALUE_GTT;
    if (appears || refill)
        form.goodTillTime.text = ordersOwn ? Utilities::FormatTime(context.order.sGTTtime) : DGCX_EX_END_TIME;
}

void applyLocks(const TicketContext& context, TicketForm& form)
{
    // All that can be changed of a private ADX order is its privacy.
    const bool open = context.segment() != C_V_ADX_CASH || !context.isPrivateOrder();
    form.side.enabled = context.isNewOrder() && context.segment() != C_V_OFS_IPO_BONDS;
    form.product.enabled = context.isNewOrder();
    form.orderType.enabled = open && !form.secondLegShown;
    form.validity.enabled = open && form.validity.shown;
    form.fill.enabled = form.price.enabled = form.triggerPrice.enabled = open;
    form.qty.enabled = form.discQty.enabled = open && !(form.secondLegShown && context.isModify());
    // The days of GTW and GTM are computed, so only those of GTD can be typed.
    form.days.enabled = open && form.isGoodTillDays();
}

} // namespace

void TicketLayout::showOrderFields(const TicketContext& context, TicketForm& form, Fill fill)
{
    const bool refill = fill == Fill::Everything;
    // These two come first, because they can overrule the order type and the validity.
    layOutSecondLeg(context, form, refill);
    layOutFill(context, form);

    layOutQuantities(context, form);
    layOutPrices(context, form, refill);
    layOutDays(context, form, refill);
    layOutGoodTillTime(context, form, refill);
    form.privateOrder.shown = context.isGulf();
    form.col.shown = context.hasCOL() && form.validity.code() == C_V_ORDER_VALID_TILL_DAY;
    // Comes last, because it reads the `secondLegShown` and `validity.shown` of this pass.
    applyLocks(context, form);
}

bool TicketLayout::isPricelessIOC(const TicketContext& context, const TicketForm& form)
{
    return context.segment() == C_V_BSE_CASH && form.validity.code() == C_V_ORDER_IOC;
}
