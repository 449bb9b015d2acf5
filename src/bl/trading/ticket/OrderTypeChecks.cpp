/*
 * Judges whether the order type chosen on a ticket suits its segment, session, validity and side,
 * and the type the order was opened with. validateOrderType passes one CheckResult through four
 * checks, where a rule that does not apply adds nothing, and gives back the first message.
 * validateModifiedType and validateMPOrderType compare the held type with the chosen one, the
 * latter while a second leg is shown. The context and the form are only read, so the checks can be
 * repeated as the ticket changes.
 */
#include "bl/trading/orders/InstrumentClass.h"
#include "bl/trading/orders/OrderRules.h"
#include "bl/trading/ticket/MarginPlusLeg.h"
#include "bl/trading/ticket/TicketChecks.h"
#include "bl/trading/ticket/TicketContext.h"
#include "common/Instruments.h"
#include "common/Numbers.h"
#include "common/OrderCheckTexts.h"
#include "common/OrderVocabulary.h"
#include "common/Segments.h"
#include "common/Settings.h"

using namespace Constants;
using namespace OrderTypes;
using namespace Utilities;
using namespace Qt::StringLiterals;
using OrderRules::isAnyOf;

namespace {

void checkDgcx(const TicketContext& context, const TicketForm& form, CheckResult& result)
{
    // With IOC on this segment only the two market types pass. A regular order at "0" breaks both
    // rules below and is told about its price first, while one at "5" is told that a limit order
    // cannot be IOC. A text without a number gives an empty optional, which is not equal to 0.0,
    // so it gets the second message.
    if (context.segment() != C_V_DGCX_DERIVATIVES || form.validity.code() != C_V_ORDER_IOC)
        return;
    const int type = form.orderType.code();
    result.refuseIf(type == C_V_ORDER_REGULARLOT && leadingReal(form.price.text) == 0.0, u"Please enter Valid Price"_s);
    result.refuseIf(!isMarket(type), u"IOC with Limit Order is not allowed for DGCX"_s);
}

void checkAuction(const TicketContext& context, const TicketForm& form, CheckResult& result)
{
    if (!context.isIn({C_V_NSEL_DERIVATIVES, C_V_MCX_DERIVATIVES, C_V_BFX_DERIVATIVES, C_V_DGCX_DERIVATIVES}))
        return;
    const int instrument = context.scrip().getInstrumentId();
    result.refuseIf(isAuctionInstrument(instrument) && form.orderType.code() != C_V_ORDER_REGULARLOT,
                    u"Auction is allowed only for RL Limit Order"_s);
    // The side depends on the kind of auction: buy-in takes sell orders and sell-out takes buy
    // orders. isBuy is true for every side code but sell, so a ticket without a side is judged as
    // a buy.
    result.refuseIf(instrument == C_V_INSTRUMENT_AUCBI && form.isBuy(),
                    u"Only sell orders allowed for Auction Buy In"_s);
    result.refuseIf(instrument == C_V_INSTRUMENT_AUCSO && !form.isBuy(),
                    u"Only buy orders allowed for Auction Sell Out"_s);
}

void checkCallAuction(const TicketContext& context, const TicketForm& form, CheckResult& result)
{
    const int type = form.orderType.code();
    const int validity = form.validity.code();
    if (context.isCallAuctionSeries()) {
        result.refuseIf(form.isMarginPlus(), u"MARGINPLUS is not allowed for Call Action Order"_s);
        // With regular and stop loss types refused at market and at a limit, the two call auction
        // codes are what remains for such a series.
        result.refuseIf(isRegular(type) || isStopLoss(type), u"Call Auction is allowed only for CA Order Type"_s);
    }
    // These two rules stand outside the series test, so a call auction type is held to its own
    // validity on any instrument: the first type to IOC, the second to the day.
    result.refuseIf(type == C_V_ORDER_CALLAUCTION && validity != C_V_ORDER_IOC,
                    u"Call Auction is valid for IOC order"_s);
    result.refuseIf(type == C_V_ORDER_CALLAUCTION2 && validity != C_V_ORDER_VALID_TILL_DAY,
                    u"Only Day Validity is allowed in Call Auction 2 Session"_s);
}

void checkBseSessions(const TicketContext& context, const TicketForm& form, CheckResult& result)
{
    if (context.segment() != C_V_BSE_CASH)
        return;
    const int type = form.orderType.code();
    const int validity = form.validity.code();
    // The two sessions are tested independently. If both are open for an instrument, both sets of
    // rules hold, and C_V_ORDER_EOTODY, which the first set accepts, is refused by the second.
    if (context.inSpecialPreOpen()) {
        // Compared with the one code and not through isRegular, so a regular order at market is
        // refused here, while the periodic session below accepts it.
        result.refuseIf(type != C_V_ORDER_REGULARLOT, u"Only Regular Order is allowed in Special Pre Open Session"_s);
        result.refuseIf(!isAnyOf(validity, {C_V_ORDER_EOSESS, C_V_ORDER_EOTODY, C_V_ORDER_IOC}),
                        u"Selected Validity is not allowed in Special Pre Open Session"_s);
    }
    if (context.inPeriodicCallAuction()) {
        result.refuseIf(!isRegular(type), u"SL order is not allowed in Periodic Call Auction Session"_s);
        result.refuseIf(form.isMarginPlus(), u"MARGINPLUS is not allowed in Periodic Call Auction Session"_s);
        result.refuseIf(!isAnyOf(validity, {C_V_ORDER_EOSESS, C_V_ORDER_IOC}),
                        u"Selected validity is not allowed in Periodic Call Auction Session"_s);
    }
}

// Segments where an open regular order may not become a stop loss order. In a segment left out of
// the list, such as C_V_NSE_CASH, validateModifiedType lets that change through.
bool keepsRegularOrders(const TicketContext& context)
{
    return context.isIn({C_V_BSE_CASH, C_V_BSE_DERIVATIVES, C_V_MCX_DERIVATIVES, C_V_DGCX_DERIVATIVES,
                         C_V_BFX_DERIVATIVES, C_V_MSX_DERIVATIVES, C_V_MSX_CASH, C_V_MSX_FAO, C_V_NSEL_DERIVATIVES,
                         C_V_NMCE_DERIVATIVES, C_V_GBOT_DERIVATIVES, C_V_BSECDX_DERIVATIVES, C_V_ADX_CASH});
}

// The opposite direction is barred in fewer segments: on NMCE whatever the settings, and on the
// two BSE segments only while STOPLOSS_ENHANCEMENT_ALLOWED is off.
bool keepsStopLossOrders(const TicketContext& context)
{
    return context.segment() == C_V_NMCE_DERIVATIVES
           || (context.isIn({C_V_BSE_CASH, C_V_BSE_DERIVATIVES}) && !STOPLOSS_ENHANCEMENT_ALLOWED);
}

} // namespace

namespace TicketChecks {

QString validateModifiedType(const TicketContext& context, const TicketForm& form)
{
    if (!context.isModify())
        return {};
    const int held = getOrderType(context.order.sOrderType);
    // Under a second leg the main type is held at RL MKT, and the leg's own type is the one that is sent.
    const int chosen = form.secondLegShown ? form.secondLegOrderType.code() : form.orderType.code();
    const QString market = getExchangeInstrumentName(context.segment());
    // Only a change between the regular and stop loss families matters. RL to RL MKT passes
    // everywhere, while RL to SL MKT on C_V_BSE_CASH is refused.
    if (isRegular(held) && isStopLoss(chosen) && keepsRegularOrders(context))
        return "You cannot modify RL order type to SL order type for %1 market"_L1.arg(market);
    if (isStopLoss(held) && isRegular(chosen) && keepsStopLossOrders(context))
        return "You cannot modify SL order type to RL order type for %1 market"_L1.arg(market);
    return {};
}

QString validateOrderType(const TicketContext& context, const TicketForm& form)
{
    CheckResult result;
    // All four checks run even after a refusal, so their order here decides which message the user
    // sees, not which rules are applied.
    for (const auto check : {checkDgcx, checkAuction, checkCallAuction, checkBseSessions})
        check(context, form, result);
    return result.firstMessage();
}

QString validateMPOrderType(const TicketContext& context, const TicketForm& form)
{
    if (!form.secondLegShown)
        return {};
    const int held = getOrderType(context.order.sOrderType);
    const int chosen = form.secondLegOrderType.code();

    CheckResult result;
    // Together with the refusal of RL further down, limitOnly leaves C_V_ORDER_STOPLOSS alone
    // among the regular and stop loss types, and marketOnly leaves the two market types.
    result.refuseIf(form.iMPTradingAllowed == MarginPlusLeg::limitOnly && isMarket(chosen), NNSL347);
    result.refuseIf(form.iMPTradingAllowed == MarginPlusLeg::marketOnly
                        && isAnyOf(chosen, {C_V_ORDER_REGULARLOT, C_V_ORDER_STOPLOSS}),
                    NNSL348);
    // An order held at RL MKT must keep exactly that type. The last rule below therefore adds
    // something only for an order held at RL, and only when it is being modified.
    result.refuseIf(held == C_V_ORDER_REGULARLOT_MARKET && chosen != held,
                    u"Modification of RL MKT not allowed for Margin Plus"_s);
    result.refuseIf(chosen == C_V_ORDER_REGULARLOT, u"Modification to RL not allowed for Margin Plus"_s);
    result.refuseIf(context.isModify() && isRegular(held) && isStopLoss(chosen),
                    u"Modification form RL to SL not allowed"_s);
    return result.firstMessage();
}

} // namespace TicketChecks
