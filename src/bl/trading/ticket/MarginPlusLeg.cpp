/*
 * Turns the ticket's prices into a range query, decodes the server's answer and applies it to the
 * form. An answer is either shown, which offers the order types and lays the fields out again, or
 * only taken, which stores the trading code and both ranges. The form holds all state between
 * these steps, including the main price remembered for the second leg.
 */
#include "bl/trading/ticket/MarginPlusLeg.h"

#include "bl/trading/orders/WireUnits.h"
#include "bl/trading/ticket/TicketContext.h"
#include "bl/trading/ticket/TicketLayout.h"
#include "bl/trading/ticket/TicketOptions.h"
#include "common/Delimiters.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/OrderVocabulary.h"

using namespace Constants;
using namespace Utilities;

namespace {

// Text without a leading number and a price that cannot be converted both count as 0, so a query
// can be built from a half-filled form.
qint64 typedUnits(const TicketBox& box, const Scrip& scrip)
{
    return ConvertPriceToPaise(leadingReal(box.text).value_or(0), locatorOf(scrip)).value_or(0);
}

} // namespace

RangeAnswer RangeAnswer::read(const QString& text)
{
    // This number serves twice: as an error code, or as the trading code of a full answer. The
    // error codes are tested before the fields are counted, so an answer of the code alone is not
    // taken for an unreadable one.
    const int first = toInt(text);
    if (first == C_V_WEBSERVER_EXCEPTION)
        return {.kind = Kind::ServerFailure};
    if (first == C_V_SESSION_EXPIRE)
        return {.kind = Kind::SessionExpired};

    const QStringList fields = text.split(C_S_FIELD_DELIMITER);
    if (fields.size() < 2)
        return {.kind = Kind::Unreadable};
    if (toInt(fields[1]) == C_V_FAIL)
        return {.kind = Kind::Refused, .message = fields.value(2)};
    // Fields 2 and 3 bound the limit price, 4 and 5 the trigger price; an absent field becomes an
    // empty string.
    return {.kind = Kind::Ranges,
            .trading = first,
            .limit = {fields.value(2), fields.value(3)},
            .trigger = {fields.value(4), fields.value(5)}};
}

namespace MarginPlusLeg {

MarginPlusQuery prepareQuery(const TicketContext& context, TicketForm& form)
{
    MarginPlusQuery query{.side = form.side.code(), .requestType = context.order.iOrderReqType};
    // A modification asks with the order's own prices and returns before the form is touched.
    if (context.isModify()) {
        query.price = toInt64(context.order.sPrice);
        query.triggerPrice = toInt64(context.order.sTriggerPrice);
        return query;
    }
    // An empty price field leaves the price remembered earlier in place.
    if (!form.price.text.isEmpty())
        form.strSecondLegPrice = form.price.text;
    query.price = typedUnits(form.price, context.scrip());
    query.triggerPrice = typedUnits(form.secondLegTriggerPrice, context.scrip());
    return query;
}

// Codes 1 to 3 call for a second leg: 2 fits only a form that shows one, and -1 only a form that
// does not.
bool fitsForm(const TicketContext& context, const TicketForm& form, const RangeAnswer& answer)
{
    // A square-off ends the position, so it has no leg to protect.
    return context.isSquareOff() || hasSecondLeg(answer.trading) == form.secondLegShown;
}

void takeRanges(TicketForm& form, const RangeAnswer& answer)
{
    form.iMPTradingAllowed = answer.trading;
    form.limitRange = answer.limit;
    form.triggerRange = answer.trigger;
}

bool showRanges(const TicketContext& context, TicketForm& form, const RangeAnswer& answer)
{
    PickList types = TicketOptions::getOrderTypeOptions(context);
    if (context.isNewOrder())
        types.removeIf([](const PickItem& type) { return OrderTypes::isRegular(toInt(type.data)); });
    // Tested before anything is stored, so a false result leaves the form as it was.
    if (types.isEmpty())
        return false;

    takeRanges(form, answer);
    form.secondLegOrderType.setItems(types);
    if (!context.isNewOrder())
        form.secondLegOrderType.selectLabel(context.order.sOrderType);
    TicketLayout::showOrderFields(context, form);
    return true;
}

bool setProductTypeComponent(const TicketContext& context, TicketForm& form)
{
    const PickList& products = form.product.items;
    const auto other =
        std::ranges::find_if(products, [](const PickItem& item) { return item.data != C_S_PRODUCTTYPE_MP_VALUE; });
    // An existing order keeps its product; in both refused cases the form stays unchanged.
    if (!context.isNewOrder() || other == products.end())
        return false;
    form.product.selected = *other;
    TicketLayout::showOrderFields(context, form);
    return true;
}

} // namespace MarginPlusLeg
