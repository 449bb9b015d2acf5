/*
 * Checks the price, trigger and protection boxes of a ticket. textRefusal judges one box by its
 * text, its decimals and the upper limit, and rangeRefusal adds the permitted range for the second
 * leg. Amounts are compared as whole units, which keeps binary fractions out of the limits, and
 * the protection percentage is compared by its digits for the same reason. An empty text means
 * that nothing was refused.
 */
#include "bl/trading/orders/WireUnits.h"
#include "bl/trading/ticket/TicketChecks.h"
#include "bl/trading/ticket/TicketContext.h"
#include "bl/trading/ticket/TicketForm.h"
#include "bl/trading/ticket/TicketLayout.h"
#include "common/Numbers.h"
#include "common/OrderCheckTexts.h"
#include "common/Segments.h"

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

// Serves both limits named in tooHighText: 9999999.99 counted in hundredths and 99999.9999 counted
// in ten-thousandths are each 999999999 units.
constexpr qint64 mostUnits = 999'999'999;

/// One of the four price boxes, under the name that the messages give it.
struct PriceField {
    QLatin1StringView name;
    QString text;
    bool isTrigger = false;
};

bool isCurrency(const TicketContext& context)
{
    return context.isIn({C_V_MSX_DERIVATIVES, C_V_NSX_DERIVATIVES, C_V_BSECDX_DERIVATIVES});
}

int allowedDecimals(const TicketContext& context, const PriceField& field)
{
    // On BFX a price follows the instrument's own locator, but a trigger price there keeps the
    // decimals used for display, as do both kinds of price elsewhere.
    const bool byLocator = !field.isTrigger && context.segment() == C_V_BFX_DERIVATIVES;
    return locatorDecimals(byLocator ? locatorOf(context.scrip()) : context.decimals.DecimalLocatorUI);
}

/// Only for the upper limit and the ranges, so the factor need not be the instrument's.
std::optional<qint64> unitsOf(const TicketContext& context, const QString& price)
{
    const auto value = leadingReal(price);
    const int factor = isCurrency(context) ? C_V_CURRENCY_DECIMALLOCATOR : C_V_NORMAL_DECIMALlOCATOR;
    return value ? ConvertPriceToPaise(*value, factor) : std::nullopt;
}

QString tooHighText(const TicketContext& context, const PriceField& field)
{
    if (isCurrency(context))
        return "%1 should be less than or equal to 99999.9999"_L1.arg(field.name);
    return field.isTrigger ? "%1 should be less than or equal to 9999999.99"_L1.arg(field.name)
                           : "%1 should be be less than or equal to 9999999.99"_L1.arg(field.name);
}

QString textRefusal(const TicketContext& context, const PriceField& field)
{
    const QString& text = field.text;
    if (text.isEmpty())
        return "Please enter %1"_L1.arg(field.name);
    // A number at the start is not enough: "1.2.3" is refused for its second point, whatever
    // leadingReal makes of it.
    if (!leadingReal(text) || text.count(u'.') > 1)
        return "Please enter valid %1"_L1.arg(field.name);
    if (!text.startsWith(u'.') && !IsValidDecimalDigit(text, allowedDecimals(context, field)))
        return "Invalid digits after decimal in %1"_L1.arg(field.name);
    const auto units = unitsOf(context, text);
    // The text has already been read as a number here, so missing units mean that the conversion
    // failed. That is reported as too high.
    return units && *units <= mostUnits ? QString() : tooHighText(context, field);
}

QString rangeRefusal(const TicketContext& context, const PriceField& field, const PriceRange& range,
                     QLatin1StringView outside)
{
    // The text goes first, so an empty or malformed box gets its own message and not the one about
    // the range.
    if (QString refusal = textRefusal(context, field); !refusal.isEmpty())
        return refusal;
    const auto units = unitsOf(context, field.text);
    const auto low = unitsOf(context, range.low);
    const auto high = unitsOf(context, range.high);
    // Both ends belong to the range. If either end gives no units, the price is refused, so a
    // ticket without a usable range accepts no second leg price.
    return low && high && units >= low && units <= high ? QString() : outside;
}

/// Works on the digits: as a binary fraction, 1.1 times 100 is more than 110.
bool exceedsHundredths(const QString& percent, int limit)
{
    const qint64 hundredths = convertToWholeNumber(percent).value_or(0);
    const QString finer = percent.section(u'.', 1).mid(2);
    // Digits beyond the second decimal count only at the limit itself. For "2.505" section gives
    // "505" and mid(2) leaves "5", so a value whose hundredths equal a limit of 250 is still over
    // it, while "2.50" leaves nothing and is not.
    return hundredths > limit || (hundredths == limit && toInt64(finer) > 0);
}

} // namespace

namespace TicketChecks {

QString validatePrice(const TicketContext& context, const TicketForm& form)
{
    if (form.price.shown) {
        // A text without a number is not equal to 0.0 and goes on to textRefusal, whose message
        // for an empty box reads the same as this one.
        if (leadingReal(form.price.value()) == 0.0)
            return u"Please enter Price"_s;
        if (QString refusal = textRefusal(context, {"Price"_L1, form.price.value()}); !refusal.isEmpty())
            return refusal;
    }
    if (form.triggerPrice.shown)
        return textRefusal(context, {"Triggered Price"_L1, form.triggerPrice.value(), true});
    return {};
}

QString validateSecondLegPrice(const TicketContext& context, const TicketForm& form)
{
    if (!form.secondLegShown)
        return {};
    const int type = form.secondLegOrderType.code();
    // A stop loss limit type is checked for price and then trigger, stop loss at market for the
    // trigger alone, RL for the price alone and RL MKT for neither.
    if (OrderTypes::carriesPrice(type) && !TicketLayout::isPricelessIOC(context, form)) {
        const PriceField price{"Second Leg Price"_L1, form.secondLegPrice.value()};
        if (QString refusal = rangeRefusal(context, price, form.limitRange, NNSL216); !refusal.isEmpty())
            return refusal;
    }
    if (!OrderTypes::isStopLoss(type))
        return {};
    const PriceField trigger{"Second Leg Triggered Price"_L1, form.secondLegTriggerPrice.value(), true};
    return rangeRefusal(context, trigger, form.triggerRange, NNSL217);
}

QString validateMarketProtection(const TicketContext& context, const TicketForm& form)
{
    const QString percent = form.protection.value();
    if (percent.isEmpty())
        return {};
    if (percent.count(u'.') > 1)
        return u"Enter Valid Mkt Prot %"_s;
    // Unreadable text counts as zero and is refused. The limit is in hundredths, so 250 accepts up
    // to 2.5, and protectionLimitText words it that way in the message.
    if (leadingReal(percent).value_or(0) == 0 || exceedsHundredths(percent, context.protectionLimit))
        return u"Protection limit should be > 0 and  <= "_s + context.protectionLimitText();
    return {};
}

} // namespace TicketChecks
