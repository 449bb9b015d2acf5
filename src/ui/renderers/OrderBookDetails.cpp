/*
 * Turns an order record into the captioned lines of its details. `orderDetailLines` takes the
 * terms from the order's fields and the state and quantities from the record. For Gulf scrips it
 * first separates validity from fill type, which other orders show unsplit and without a fill
 * line.
 */
#include "ui/renderers/OrderBookDetails.h"

#include "bl/trading/orders/OrderDetails.h"
#include "bl/trading/orders/OrderRequest.h"
#include "bl/trading/orders/OrderTerms.h"
#include "common/Dates.h"
#include "common/Numbers.h"
#include "common/OrderVocabulary.h"
#include "common/Texts.h"
#include "ui/renderers/BookTexts.h"

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

struct ValidityAndFill {
    QString validity;
    QString fill;
};

// On ADX and DFM the two share their places on the wire.
ValidityAndFill gulfValidityAndFill(const OrderFields& order)
{
    const QString validity = validityName(order);
    // This test comes first, so an all-or-none order shows a hyphen as its validity whatever its
    // validity name is.
    if (order.iFillType == getFillTypeValueFromText(C_S_VALUE_AON))
        return {C_S_HYPHEN, C_S_VALUE_AON};
    // These validities are really fill conditions, so they move to the fill and leave a hyphen
    // behind.
    if (validity == C_S_VALUE_FOK || validity == C_S_VALUE_FOK_TEXT || validity == C_S_VALUE_FAK)
        return {C_S_HYPHEN, validity};
    if (order.iFillType == getFillTypeValueFromText(C_S_VALUE_ATBEST))
        return {validity, C_S_VALUE_ATBEST};
    return {validity, {}};
}

// The value is computed before the call even if it does not apply: `FormatTime` also runs on the
// good-till time of orders that are not GTT.
std::optional<QString> onlyIf(bool applies, const QString& value)
{
    return applies ? std::optional(value) : std::nullopt;
}

/// When the broker timed the order; until it has, when it was sent from here, on the broker's clock as well.
QString timeOf(const OrderDetails& record)
{
    // The sent time is used only if the broker's time is empty and a space follows at least one
    // character. For "D T", D and T are formatted separately and joined again; without such a
    // space the broker's date and time are taken, and trimmed in case either is empty.
    const QString& sent = record.sSentTime;
    if (!record.sTime.isEmpty() || sent.indexOf(u' ') <= 0)
        return (BookTexts::date(record) + u' ' + BookTexts::time(record)).trimmed();
    return FormatTime(sent.section(u' ', 0, 0)) + u' ' + FormatTime(sent.section(u' ', 1, 1));
}

} // namespace

QList<OrderDetailLine> orderDetailLines(const OrderDetails& record)
{
    const OrderFields& order = record.oIOrder->fields();
    const bool isGulf = OrderTerms::isGulf(*order.oScrip);
    const ValidityAndFill terms = isGulf ? gulfValidityAndFill(order) : ValidityAndFill{order.sValidity, {}};

    // An absent value and an empty one differ: 0 days yields no value, so the line does not apply,
    // while a trigger price of 0 yields an empty string and the line remains.
    return {
        {"Status"_L1, record.statusText()},
        {"Time"_L1, timeOf(record)},
        {"Order No"_L1, order.sGatewayOrderId},
        {"Exchange No"_L1, order.sExchangeOrderId},
        {"Order Type"_L1, order.sOrderType},
        {"Product"_L1, order.sProductType},
        {"Price"_L1, BookTexts::price(record, order.sPrice)},
        {"Trigger Price"_L1,
         toInt64(order.sTriggerPrice) > 0 ? BookTexts::price(record, order.sTriggerPrice) : QString()},
        {"Quantity"_L1, QString::number(order.iQuantity)},
        {"Disclosed Qty"_L1, QString::number(order.iDiscQty)},
        {"Pending Qty"_L1, QString::number(record.iPendingQty)},
        {"Traded Qty"_L1, QString::number(record.iTradedQty)},
        {"Validity"_L1, terms.validity},
        {"Days"_L1, onlyIf(toInt(order.sDays) > 0, order.sDays)},
        {"Good Till"_L1, onlyIf(order.sValidity == C_S_VALUE_GTT, FormatTime(order.sGTTtime))},
        {"Fill Type"_L1, onlyIf(isGulf, terms.fill)},
        {"Private Order"_L1, onlyIf(isGulf, OrderTerms::isPrivate(order) ? u"Yes"_s : u"No"_s)},
    };
}
