/*
 * Checks option prices, futures fair values and the validation of what is typed for both. Inputs
 * are written as comma-separated lines, which option() and future() split into the text structs
 * that the calculators take. Option figures are compared twice: with fixed texts, and with
 * formulas evaluated here in double precision. The validation tables expect the message for the
 * first fault, or empty text when the input passes.
 */
#include "bl/trading/calculators/CalculatorValidation.h"
#include "bl/trading/calculators/Figures.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace OptionCalc;
using namespace Qt::StringLiterals;

namespace {

/// From "spot,strike,volatility,rate,yield,days,market value".
OptionTexts option(const QString& line)
{
    // The first six parts must exist, so a line needs at least five commas. value(6) gives an
    // empty market value when the seventh part is left out.
    const QStringList t = line.split(u',');
    return {t[0], t[1], t[2], t[3], t[4], t[5], t.value(6)};
}

/// From "index,rate,dividend,days".
FairValueTexts future(const QString& line)
{
    // All four parts are indexed directly, so a line needs three commas even where its fields are
    // empty.
    const QStringList t = line.split(u',');
    return {t[0], t[1], t[2], t[3]};
}

Result priced(const QString& line, Method method = Method::BlackScholes, Option chosen = Option::Call)
{
    return CalculateOptionPrice(option(line), chosen, method);
}

QString text(const Valuation& value)
{
    // The expected texts depend on this order: price, delta, gamma, theta, vega, rho. Trailing
    // zeros are dropped, so a rho of 0.5930 reads "0.593".
    QStringList figures;
    for (const double figure : {value.price, value.delta, value.gamma, value.theta, value.vega, value.rho})
        figures << Utilities::shortestText(figure);
    return figures.join(u' ');
}

/// The textbook formulas, on the exact normal distribution. `side` is 1 for a call and -1 for a put.
void expectTextbook(const Valuation& got, const OptionTexts& texts, double side)
{
    const double s = texts.spotPrice.toDouble();
    const double k = texts.strikePrice.toDouble();
    // Volatility, rate and yield are typed in percent and the term in days, so 20 becomes 0.2 and
    // 365 days become 1 year.
    const double v = texts.volatility.toDouble() / 100;
    const double r = texts.interestRate.toDouble() / 100;
    const double q = texts.dividendYield.toDouble() / 100;
    const double t = texts.daysUntilExpiration.toDouble() / 365;
    const double d1 = (std::log(s / k) + (r - q + v * v / 2) * t) / (v * std::sqrt(t));
    // The cumulative normal distribution through erfc, which stays accurate far out in the tails.
    const auto normal = [](double x) { return std::erfc(-x / std::numbers::sqrt2) / 2; };
    // The sign makes this the delta of either option. For 100,100,20,10,0,365 d1 is 0.6, which
    // gives 0.7257 for the call and -0.2743 for the put.
    const double held = side * std::exp(-q * t) * normal(side * d1);
    // The discounted strike weighted by the chance of exercise, negative for a put. One
    // expression, s * held - owed, then gives both prices: 72.57 - 59.30 = 13.27 for the call
    // above.
    const double owed = side * k * std::exp(-r * t) * normal(side * (d1 - v * std::sqrt(t)));
    const double density = std::exp(-q * t - d1 * d1 / 2) / std::sqrt(2 * std::numbers::pi);
    const double gamma = density / (s * v * std::sqrt(t));
    const double vega = s * density * std::sqrt(t) / 100;
    const double decay = s * density * v / (2 * std::sqrt(t)) / 365;

    // Results are cut to four decimals, not rounded, so a correct figure may be off by almost
    // 0.0001.
    constexpr double cut = 1e-4;
    // A relative allowance, used for the figures that contain the normal density: gamma, vega and
    // the decay part of theta.
    constexpr double roughPi = 2.1e-4;
    // An error in the normal distribution is multiplied by spot and strike, so the allowance grows
    // with them: 22000 and 22500 give 0.0445.
    const double slack = 1e-6 * (s + k);
    EXPECT_NEAR(got.price, s * held - owed, cut + slack);
    EXPECT_NEAR(got.delta, held, cut + 1e-6);
    EXPECT_NEAR(got.gamma, gamma, cut + roughPi * gamma);
    EXPECT_NEAR(got.vega, vega, cut + roughPi * vega);
    EXPECT_NEAR(got.theta, -decay + (q * s * held - r * owed) / 365, cut + roughPi * decay + slack / 365);
    EXPECT_NEAR(got.rho, t * owed / 100, cut + slack * t / 100);
}

TEST(OptionPricing, WorkedExamples)
{
    // Each row holds the input, the call's figures and the put's. With no days left just the
    // exercise value and a delta of 1 or -1 remain, and at equal prices the call has the 1. In
    // binary 100.1 - 99.9 falls just below 0.2, so cutting it without a correction would give
    // 0.1999.
    const QList<QStringList> cases{
        {"100,100,20,10,0,365", "13.2697 0.7257 0.0166 -0.0253 0.3331 0.593",
         "3.7534 -0.2742 0.0166 -0.0005 0.3331 -0.3117"},
        {"100,100,20,10,2,365", "11.8661 0.6777 0.0172 -0.021 0.345 0.5591",
         "4.33 -0.3024 0.0172 -0.0016 0.345 -0.3457"},
        {"100,110,20,10,0,0", "0 0 0 0 0 0", "10 -1 0 0 0 0"},
        {"100,100,20,10,0,0", "0 1 0 0 0 0", "0 0 0 0 0 0"},
        {"100.1,99.9,20,10,0,0", "0.2 1 0 0 0 0", "0 0 0 0 0 0"},
        {"1000,1,1,0.01,0,1", "999 1 0 0 0 0", "0 0 0 0 0 0"},
    };
    for (const QStringList& row : cases) {
        EXPECT_EQ(text(priced(row[0]).call), row[1]);
        EXPECT_EQ(text(priced(row[0]).put), row[2]);
    }
}

TEST(OptionPricing, AgreesWithTheTextbookWithAndWithoutAYield)
{
    for (const char* prices : {"100,100", "100,90", "22000,22500", "0.5,0.75", "99999.9999,50000", "40,900"}) {
        for (const char* rates : {"20,10,0", "25,8,2", "0.2,10,0", "150,0.01,35", "999.99,99.99,99.99"}) {
            for (const char* days : {"1", "30", "365", "1800"}) {
                // Six price pairs, five sets of rates and four terms make 120 lines, each checked
                // as call and as put.
                const QString line = QStringList{prices, rates, days}.join(u',');
                SCOPED_TRACE(line.toStdString());
                expectTextbook(priced(line).call, option(line), 1);
                expectTextbook(priced(line).put, option(line), -1);
            }
        }
    }
}

TEST(OptionPricing, TheTreeReplacesOnlyTheTwoPrices)
{
    // The call differs from the closed form in its price alone, 13.2668 against 13.2697; the other
    // five figures are the same.
    const Result tree = priced("100,100,20,10,0,365", Method::CoxRossRubinstein, Option::Put);
    EXPECT_EQ(text(tree.call), "13.2668 0.7257 0.0166 -0.0253 0.3331 0.593");
    EXPECT_EQ(tree.put.price, 3.7505);
    // marketPrice follows the chosen option, here the put, but keeps the closed-form price, not
    // the tree's 3.7505.
    EXPECT_EQ(tree.marketPrice, 3.7534);
    EXPECT_NEAR(priced("100,100,20,10,2,365", Method::CoxRossRubinstein).call.price, 11.8661, 0.005);
}

TEST(OptionPricing, WhereTheTreeBreaksDownThePricesAreTheClosedForms)
{
    // A probability above 1, one below 0, an overflow, and no step at all.
    for (const char* line :
         {"100,100,0.2,10,0,365", "100,100,0.2,1,20,365", "100,100,999.99,10,0,1800", "100,110,20,10,0,0"}) {
        // In the first line growth at 10% outruns an up move at 0.2% volatility once a step is
        // longer than (0.002 / 0.1)² = 0.0004 years, which pushes the probability above 1. The
        // yield of the second line reverses the drift and pushes it below 0.
        const Result tree = priced(line, Method::CoxRossRubinstein);
        EXPECT_EQ(text(tree.call), text(priced(line).call)) << line;
        EXPECT_EQ(text(tree.put), text(priced(line).put)) << line;
    }
}

TEST(FairValues, AreCutToFourDecimals)
{
    // 100 at 10% for a year grows to 110.51709, which is cut to 110.5170. 0.9999 less a dividend
    // of 1 leaves about -0.00007, which must read "0.0000" without a minus sign. A price that is
    // no number gives "00.0000", unlike a true zero.
    const QList<QStringList> cases{
        {"100,10,0,365", "110.5170"},  {"100,10,25.5,365", "85.0170"}, {"22000,7,35.5,90", "22347.5220"},
        {"10,5,20,0", "-10.0000"},     {"0,0,0,0", "0.0000"},          {"100.1,7,99.9,0", "0.2000"},
        {"100.1,0,99.9,30", "0.2000"}, {"0.9999,1,1,1", "0.0000"},     {"x,1,1,1", "00.0000"},
    };
    for (const QStringList& row : cases)
        EXPECT_EQ(FairValue::CalculateFairValue(future(row[0])), row[1]) << row[0].toStdString();
}

// Wherever a later field is at fault too, the earlier one is named.
TEST(CalculatorChecks, AnOptionsFirstFaultIsNamed)
{
    const auto range = [](const char* field, const char* limit) {
        return u"Please enter %1 greater than 0 and less than or equal to %2"_s.arg(field, limit);
    };
    // Fields are checked from left to right, and within a field the range comes before the number
    // of decimals: 100000.12345 is reported as out of range. A lone "." counts as blank for the
    // spot price but as zero for the strike price. The market value may be left empty, yet a typed
    // 0 is refused.
    const QList<QStringList> cases{
        {"99999.9999,0.0001,999.99,99.99,99.99,1800,99999.99", ""},
        {"1,1,1,1,0,0,", ""},
        {",,,,,", "Spot Price cannot be Blank"},
        {".,,,,,", "Spot Price cannot be Blank"},
        {"..,,,,,", "Enter valid Spot Price"},
        {"0,,,,,", range("Spot Price", "99999.9999")},
        {"100000.12345,,,,,", range("Spot Price", "99999.9999")},
        {"12.34567,,,,,", "Please enter Spot Price with max. 4 decimals"},
        {"1, ,,,,", "Strike Price cannot be Blank"},
        {"1,.,,,,", range("Strike Price", "99999.9999")},
        {"1,0,,,,", range("Strike Price", "99999.9999")},
        {"1,1.00001,,,,", "Please enter Strike Price with max. 4 decimals"},
        {"1,1,,,,,5", "Enter valid Volatility"},
        {"1,1,1000,,,", range("Volatility", "999.99")},
        {"1,1,0,,,", range("Volatility", "999.99")},
        {"1,1,12.345,,,", "Please enter Volatility with max. 2 decimals"},
        {"1,1,1,,,", "Enter valid Interest Rate"},
        {"1,1,1,0,,", range("Interest Rate", "99.99")},
        {"1,1,1,1.001,,", "Please enter Interest Rate with max. 2 decimals"},
        {"1,1,1,1,,", "Enter valid Dividend Yield"},
        {"1,1,1,1,100,", range("Dividend Yield", "99.99")},
        {"1,1,1,1,0.001,", "Please enter Dividend Yield with max. 2 decimals"},
        {"1,1,1,1,0,", "Enter valid Days Until Expiration"},
        {"1,1,1,1,0,1801", "Please enter Days Until Expiration less than 1800"},
        {"1,1,1,1,0,30.0", "Please enter Days Until Expiration without any decimal character"},
        {"1,1,1,1,0,30,0", range("Market Value", "99999.99")},
        {"1,1,1,1,0,30,1.234", "Please enter Market Value with max. 2 decimals"},
    };
    for (const QStringList& row : cases)
        EXPECT_EQ(CalculatorValidation::ValidateOptionValue(option(row[0])).value_or(""), row[1])
            << row[0].toStdString();
}

TEST(CalculatorChecks, AFuturesFirstFaultIsNamed)
{
    // Here the number of decimals comes before the range, the reverse of the option checks, so
    // 100000.12345 is reported for its decimals. A second decimal point is found before either,
    // and a lone "." counts as nothing entered. Zero passes in all four fields.
    const QList<QStringList> cases{
        {"99999.9999,99.99,999.99,9999", ""},
        {"0,0,0,0", ""},
        {"1.2.3,,,", "Multiple use of decimal in Index Price"},
        {".,,,", "Please enter Index Price"},
        {"100000.12345,,,", "Please enter Index Price with max. 4 decimals"},
        {"100000,,,", "Please enter Index Price less than or equal to 99999.9999"},
        {"1,..,,", "Multiple use of decimal in Interest Rate"},
        {"1,,,", "Please enter Interest Rate"},
        {"1,1.234,,", "Please enter Interest Rate with max. 2 decimals"},
        {"1,100,,", "Please enter Interest Rate less than or equal to 99.99"},
        {"1,1,..,", "Multiple use of decimal in Dividend"},
        {"1,1,,", "Please enter Dividend Value"},
        {"1,1,1.234,", "Please enter Dividend with max. 2 decimals"},
        {"1,1,1000,", "Please enter Dividend greater than  or equal  to 0 and less than or equal to 999.99"},
        {"1,1,-1,", "Please enter Dividend greater than  or equal  to 0 and less than or equal to 999.99"},
        {"1,1,1,1.2.3", "Multiple use of decimal in Contract Days"},
        {"1,1,1,.", "Please enter Contract Days"},
        {"1,1,1,30.5", "Only Numeric value allowed in Contract Days"},
        {"1,1,1,10000", "Please enter Contract Days less than or equal to 9999"},
    };
    for (const QStringList& row : cases)
        EXPECT_EQ(CalculatorValidation::ValidateFairValue(future(row[0])).value_or(""), row[1]) << row[0].toStdString();
}

} // namespace
