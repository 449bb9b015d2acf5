#pragma once

#include "common/Numbers.h"
#include "common/Prices.h"

#include <cmath>

/// The arithmetic that the two calculators share.
namespace Figures {

inline constexpr int decimals = 4;
inline constexpr double daysPerYear = 365;
inline constexpr double percent = 100;

/// Drops the digits after the fourth decimal.
inline double cut(double value)
{
    return Utilities::FormatDecimal(value, decimals).toDouble();
}

/// With exactly four decimals, and no sign if they are all zero.
inline QString priceText(double value)
{
    return Utilities::FormatDecimal(cut(value), decimals);
}

/// The exact difference of two typed amounts. In binary 100.1 - 99.9 is 0.19999..., which would be cut to 0.1999.
inline double difference(double amount, double less)
{
    constexpr double scale = 1e4;
    return std::round((amount - less) * scale) / scale;
}

} // namespace Figures
