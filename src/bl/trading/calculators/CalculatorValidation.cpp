#include "bl/trading/calculators/CalculatorValidation.h"

#include "common/Numbers.h"
#include "common/Prices.h"

using namespace Qt::StringLiterals;
using namespace Utilities;

namespace {

constexpr double maxPrice = 99999.9999;
constexpr double maxMarketValue = 99999.99;
constexpr double maxVolatility = 999.99;
constexpr double maxRate = 99.99;
constexpr double maxDividend = 999.99;
constexpr double maxOptionDays = 1800;
constexpr double maxContractDays = 9999;

/// Checks fields in turn and keeps the first warning. "%1" in a warning is the field's name.
class Checks {
public:
    Checks& field(const char* name, const QString& text)
    {
        m_name = QLatin1StringView(name);
        m_text = text;
        m_number = leadingReal(text);
        return *this;
    }

    Checks& notBlank(const char* warning) { return failIf(m_text.trimmed().isEmpty(), warning); }
    Checks& filled(const char* warning) { return notBlank(warning).failIf(m_text.trimmed() == u".", warning); }
    Checks& number() { return failIf(!m_number, "Enter valid %1"); }
    Checks& onePoint() { return failIf(m_text.count(u'.') > 1, "Multiple use of decimal in %1"); }
    Checks& whole(const char* warning) { return failIf(m_text.contains(u'.'), warning); }
    Checks& decimals(int count)
    {
        return failIf(!IsValidDecimalDigit(m_text, count), "Please enter %1 with max. %2 decimals", count);
    }

    // A text that is no number is within every range.
    Checks& atMost(double limit, const char* warning = "Please enter %1 less than or equal to %2")
    {
        return failIf(m_number && *m_number > limit, warning, limit);
    }
    Checks& fromZeroTo(double limit, const char* warning)
    {
        return failIf(m_number && *m_number < 0, warning, limit).atMost(limit, warning);
    }
    Checks& aboveZeroTo(double limit) { return failIf(m_number == 0.0, range, limit).fromZeroTo(limit, range); }

    Checks& failIf(bool fails, const char* warning, double limit = 0)
    {
        if (fails && !m_warning)
            m_warning = QString::fromLatin1(warning).replace("%1"_L1, m_name).replace("%2"_L1, shortestText(limit));
        return *this;
    }

    const std::optional<QString>& warning() const { return m_warning; }

    static constexpr const char* range = "Please enter %1 greater than 0 and less than or equal to %2";

private:
    QLatin1StringView m_name;
    QString m_text;
    std::optional<double> m_number;
    std::optional<QString> m_warning;
};

} // namespace

std::optional<QString> CalculatorValidation::ValidateOptionValue(const OptionTexts& texts)
{
    constexpr const char* blank = "%1 cannot be Blank";
    Checks checks;
    checks.field("Spot Price", texts.spotPrice).filled(blank).number().aboveZeroTo(maxPrice).decimals(4);
    checks.field("Strike Price", texts.strikePrice)
        .notBlank(blank)
        .failIf(!leadingReal(texts.strikePrice), Checks::range, maxPrice)
        .aboveZeroTo(maxPrice)
        .decimals(4);
    checks.field("Volatility", texts.volatility).number().aboveZeroTo(maxVolatility).decimals(2);
    checks.field("Interest Rate", texts.interestRate).number().aboveZeroTo(maxRate).decimals(2);
    checks.field("Dividend Yield", texts.dividendYield).number().fromZeroTo(maxRate, Checks::range).decimals(2);
    checks.field("Days Until Expiration", texts.daysUntilExpiration)
        .number()
        .fromZeroTo(maxOptionDays, "Please enter %1 less than %2")
        .whole("Please enter %1 without any decimal character");
    checks.field("Market Value", texts.marketValue).aboveZeroTo(maxMarketValue).decimals(2);
    return checks.warning();
}

std::optional<QString> CalculatorValidation::ValidateFairValue(const FairValueTexts& texts)
{
    constexpr const char* missing = "Please enter %1";
    Checks checks;
    checks.field("Index Price", texts.indexPrice).onePoint().filled(missing).decimals(4).atMost(maxPrice);
    checks.field("Interest Rate", texts.interestRate).onePoint().filled(missing).decimals(2).atMost(maxRate);
    checks.field("Dividend", texts.dividend)
        .onePoint()
        .filled("Please enter %1 Value")
        .decimals(2)
        .fromZeroTo(maxDividend, "Please enter %1 greater than  or equal  to 0 and less than or equal to %2");
    checks.field("Contract Days", texts.contractDays)
        .onePoint()
        .filled(missing)
        .whole("Only Numeric value allowed in %1")
        .atMost(maxContractDays);
    return checks.warning();
}
