#pragma once

#include <QString>

/// The data of an index future, as typed.
struct FairValueTexts {
    QString indexPrice{};
    /// Percent per year.
    QString interestRate{};
    /// In index points.
    QString dividend{};
    QString contractDays{};
};

namespace FairValue {

inline constexpr QLatin1StringView noResult{"00.0000"};

/// The index carried to expiry at the continuously compounded rate, less the dividend, cut to four decimals.
/// `noResult` when a text is no number.
QString CalculateFairValue(const FairValueTexts& texts);

} // namespace FairValue
