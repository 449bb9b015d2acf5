/*
 * Keeps the choices of a ticket's lists and interprets the codes behind them. Selection by label
 * or by data goes through one search, and the form's questions then read the selected item. The
 * order type tests at the end work on bare codes, so they serve the main leg, the second leg and a
 * placed order alike.
 */
#include "bl/trading/ticket/TicketForm.h"

#include "bl/trading/orders/OrderRules.h"
#include "common/Numbers.h"
#include "common/OrderVocabulary.h"

using namespace Constants;
using namespace Qt::StringLiterals;
using OrderRules::isAnyOf;

namespace {

bool select(TicketChoice& choice, QString PickItem::*field, const QString& wanted)
{
    const auto item = std::ranges::find(std::as_const(choice.items), wanted, field);
    // A value that is not in the list leaves the previous selection in place, and the caller
    // learns of it only from the result. Among duplicates the first is taken.
    if (item == choice.items.cend())
        return false;
    choice.selected = *item;
    return true;
}

} // namespace

void TicketChoice::setItems(PickList list)
{
    items = std::move(list);
    // The old selection may not exist in the new list, so it is replaced after the items are.
    selectFirst();
}

bool TicketChoice::selectLabel(const QString& label)
{
    return select(*this, &PickItem::label, label);
}

bool TicketChoice::selectData(const QString& data)
{
    return select(*this, &PickItem::data, data);
}

int TicketChoice::code() const
{
    return Utilities::toInt(selected.data);
}

bool TicketForm::isBuy() const
{
    // Anything but the sell code counts as a buy, including a side not yet chosen.
    return side.code() != C_V_ORDER_SELL;
}

bool TicketForm::isMarginPlus() const
{
    return product.selected.data == C_S_PRODUCTTYPE_MP_VALUE;
}

bool TicketForm::isGoodTillDays() const
{
    return validity.selected.label == C_S_VALUE_GTD;
}

QString TicketForm::limitRangeText() const
{
    return "LPR: %1 - %2"_L1.arg(limitRange.low, limitRange.high);
}

QString TicketForm::triggerRangeText() const
{
    return "TPR: %1 - %2"_L1.arg(triggerRange.low, triggerRange.high);
}

bool OrderTypes::isMarket(int type)
{
    return isAnyOf(type, {C_V_ORDER_REGULARLOT_MARKET, C_V_ORDER_STOPLOSS_MARKET});
}

bool OrderTypes::isRegular(int type)
{
    return isAnyOf(type, {C_V_ORDER_REGULARLOT, C_V_ORDER_REGULARLOT_MARKET});
}

bool OrderTypes::isStopLoss(int type)
{
    return isAnyOf(type, {C_V_ORDER_STOPLOSS, C_V_ORDER_STOPLOSS_MARKET});
}

bool OrderTypes::carriesPrice(int type)
{
    // Not simply the opposite of isMarket: the call auction types carry a price although they are
    // neither regular nor stop loss, and an unknown code is in none of these groups.
    return isAnyOf(type, {C_V_ORDER_REGULARLOT, C_V_ORDER_STOPLOSS, C_V_ORDER_CALLAUCTION, C_V_ORDER_CALLAUCTION2});
}
