/*
 * Holds the rules for entering a price alert: which parameters can be paired, what may be typed as
 * a value, why a form is refused and what is sent for it. The first parameter decides the choices
 * for the second, and only the choice to use a value makes the value field count. A caller runs
 * refusal() first and request() only when that is empty. The form changes nothing outside itself;
 * the pending alerts are handed in to find duplicates.
 */
#include "bl/trading/alerts/AlertForm.h"

#include "bl/trading/alerts/PendingAlertReader.h"
#include "bl/trading/marketdata/ScripKey.h"
#include "common/AlertVocabulary.h"
#include "common/Numbers.h"
#include "common/Prices.h"
#include "common/ScreenValues.h"

#include <algorithm>

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

constexpr int mostDecimals = 4;

// The list keeps the order of the ids, so the calls below decide the order of the choices.
PickList parameters(std::initializer_list<int> ids)
{
    PickList items;
    for (const int id : ids)
        items.append({QString::number(id), getParamString(QString::number(id))});
    return items;
}

bool isQuantity(int parameter)
{
    return parameter == C_V_SETALERTS_LTQ || parameter == C_V_SETALERTS_BIDQTY || parameter == C_V_SETALERTS_OFFERQTY
           || parameter == C_V_SETALERTS_VOLUME;
}

bool isPercentage(int parameter)
{
    return parameter == C_V_SETALERTS_PERCENTCHANGE || parameter == C_V_SETALERTS_OIPERCCHANGE;
}

bool usesValue(const AlertForm& form)
{
    return toInt(form.parameter2) == C_V_SETALERTS_USEVALUE;
}

bool isPending(const AlertForm& form, const QList<PendingAlert>& pending)
{
    // The number is written in one form before the texts are compared, so 5.0 and 5.00 count as
    // the same condition. A value that is no number is compared as typed.
    const auto number = leadingReal(form.value);
    const QString condition =
        alertCondition(form.parameter1, form.comparison, form.parameter2, number ? shortestText(*number) : form.value);
    return std::ranges::any_of(pending, [&](const PendingAlert& alert) {
        return ScripKey::of(*alert.oScrip) == ScripKey::of(*form.scrip) && alert.Condition == condition;
    });
}

int allowedDecimals(const AlertForm& form)
{
    // Percentages have a fixed number of decimals, whatever the instrument. Otherwise its locator
    // decides, up to four; a locator of zero or less allows none.
    if (isPercentage(toInt(form.parameter1)))
        return C_V_ALLOWED_DECIMALS;
    const qint64 locator = toInt64(form.scrip->getDecimalLocator());
    return locator > 0 ? std::min(locatorDecimals(locator), mostDecimals) : 0;
}

QString valueRefusal(const AlertForm& form)
{
    const QString& value = form.value;
    if (value.isEmpty() || value == u"-")
        return u"Kindly enter Use Value"_s;
    // A minus may only come first. "-5" has it at 0 and passes, while "1-2" and "--5" have their
    // last one at 1 and are refused.
    if (value.lastIndexOf(u'-') > 0 || !leadingInteger(value))
        return u"Improper position of '-' sign"_s;
    // Two points are refused whatever the limit, so "1.2.3" gets the message about decimals too.
    if (const int allowed = allowedDecimals(form); value.count(u'.') > 1 || !IsValidDecimalDigit(value, allowed))
        return u"Use Value can have max %1 decimals"_s.arg(allowed);
    return {};
}

} // namespace

PickList AlertForm::firstParameters()
{
    return parameters({C_V_SETALERTS_LTP, C_V_SETALERTS_BID, C_V_SETALERTS_OFFER, C_V_SETALERTS_LTQ,
                       C_V_SETALERTS_BIDQTY, C_V_SETALERTS_OFFERQTY, C_V_SETALERTS_VOLUME, C_V_SETALERTS_VALUE,
                       C_V_SETALERTS_PERCENTCHANGE, C_V_SETALERTS_ATP, C_V_SETALERTS_OIPERCCHANGE});
}

PickList AlertForm::secondParameters(int parameter1)
{
    if (isPercentage(parameter1))
        return parameters({C_V_SETALERTS_USEVALUE});
    if (isQuantity(parameter1))
        return parameters({C_V_SETALERTS_PREVVOLUME, C_V_SETALERTS_USEVALUE});
    if (parameter1 == C_V_SETALERTS_VALUE)
        return parameters({C_V_SETALERTS_PREVVALUE, C_V_SETALERTS_USEVALUE});

    // The average price is not offered against itself. It can be compared with the last, bid and
    // offer prices, and those only with it, not with each other.
    const PickList otherPrices = parameter1 == C_V_SETALERTS_ATP
                                     ? parameters({C_V_SETALERTS_LTP, C_V_SETALERTS_BID, C_V_SETALERTS_OFFER})
                                     : parameters({C_V_SETALERTS_ATP});
    return parameters({C_V_SETALERTS_PREVCLOSE, C_V_SETALERTS_PREVHIGH, C_V_SETALERTS_PREVLOW, C_V_SETALERTS_PREVOPEN})
           + otherPrices
           + parameters({C_V_SETALERTS_OPENPRICE, C_V_SETALERTS_HIGH, C_V_SETALERTS_LOW, C_V_SETALERTS_52WEEKHIGH,
                         C_V_SETALERTS_52WEEKLOW, C_V_SETALERTS_USEVALUE});
}

QString AlertForm::valueCharacters(int parameter1)
{
    // The traded value and the percentages are not quantities, so they get the decimal set.
    return isQuantity(parameter1) ? TextInputRestrictNumericNegative : TextInputRestrictDecimalNegative;
}

QString AlertForm::refusal(const QList<PendingAlert>& pending) const
{
    // This test comes first because the ones after it read the instrument through the pointer.
    if (!scrip || scrip->getMarketSegmentId() == 0)
        return u"Kindly select Scrip on which alert is to be set"_s;
    if (isPending(*this, pending))
        return u"Alert condition already exists"_s;
    if (remarks.isEmpty())
        return u"Kindly enter Remarks"_s;
    if (!byPopUp && !bySms && !byEmail)
        return u"Kindly select atleast one mode of Alert"_s;
    // The value is judged last, and only when the alert uses it; for other comparisons the field
    // may be empty or hold anything.
    return usesValue(*this) ? valueRefusal(*this) : QString();
}

ReportsBL::AlertRequest AlertForm::request() const
{
    // Each chosen mode adds its own number once, and the sum is sent as one field. After refusal()
    // at least one is chosen.
    const int modes =
        (byPopUp ? AlertMode::Popup : 0) + (bySms ? AlertMode::Sms : 0) + (byEmail ? AlertMode::Email : 0);
    // The instrument is read without a test, which refusal() has made. A value left over from an
    // earlier choice is not sent when the second parameter does not use it.
    return {
        .mappedSegmentId = QString::number(scrip->getMapMarketSegmentId()),
        .token = QString::number(scrip->getTokenNo()),
        .parameter1 = parameter1,
        .parameter2 = parameter2,
        .comparison = comparison,
        .value = usesValue(*this) ? value : QString(),
        .modes = QString::number(modes),
        .decimalLocator = scrip->getDecimalLocator(),
        .validity = goodTillCancelled ? u"1"_s : u"0"_s,
        .remarks = remarks,
    };
}
