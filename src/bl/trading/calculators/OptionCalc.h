#pragma once

#include <QString>

/// The data of an option, as typed. Rates and the volatility are percent per year.
struct OptionTexts {
    QString spotPrice{};
    QString strikePrice{};
    QString volatility{};
    QString interestRate{};
    QString dividendYield{};
    QString daysUntilExpiration{};
    /// Optional, and no part of the calculation.
    QString marketValue{};
};

/// Prices a European option.
namespace OptionCalc {

enum class Option { Call, Put };
enum class Method { CoxRossRubinstein, BlackScholes };

/// Theta is per day; vega and rho are per percentage point.
struct Valuation {
    double price = 0;
    double delta = 0;
    double gamma = 0;
    double theta = 0;
    double vega = 0;
    double rho = 0;

    bool operator==(const Valuation&) const = default;
};

/// Every figure is cut to four decimals.
struct Result {
    Valuation call{};
    Valuation put{};
    /// The closed-form price of the chosen option, whatever the method.
    double marketPrice = 0;
};

/// For texts that `ValidateOptionValue` accepts. The tree gives only the two prices, and where it breaks down they too
/// are the closed form's.
Result CalculateOptionPrice(const OptionTexts& texts, Option option, Method method);

double NormalDensityFunction(double x);
/// The cumulative normal distribution, to within a millionth.
double StdNormal(double x);

} // namespace OptionCalc
