#pragma once

#include <QString>

#include <optional>

namespace Constants {

inline constexpr int C_V_ALLOWED_DECIMALS = 2;
inline constexpr int C_V_ALLOWED_3DECIMALS = 3;
inline constexpr int C_V_ALLOWED_DECIMALS_MCXSX = 4;
inline constexpr int C_V_ALLOWED_DECIMALS_NSX = 7;
inline constexpr int C_V_ALLOWED_DECIMALS_NSX_UI = 4;

inline constexpr int C_V_NORMAL_DECIMALlOCATOR = 100;
inline constexpr int C_V_100_DECIMALlOCATOR = 100;
inline constexpr int C_V_1000_DECIMALlOCATOR = 1000;
inline constexpr int C_V_10000_DECIMALlOCATOR = 10000;
inline constexpr int C_V_1000_DECIMALLOCATOR = 1000;
inline constexpr int C_V_CURRENCY_DECIMALLOCATOR = 10000;
inline constexpr int C_V_NSE_CURRENCY_DECIMALLOCATOR = 10000000;
inline constexpr int C_V_NSE_CURRENCY_DECIMALLOCATOR_UI = 10000;

} // namespace Constants

/// How an instrument's prices are scaled. On the wire a price is a whole number: the price times the locator.
struct DecimalDetails {
    /// Decimals implied in a wire integer.
    int DecimalDigits = Constants::C_V_ALLOWED_DECIMALS;
    /// Decimals shown.
    int RoundOffDecimalDigits = Constants::C_V_ALLOWED_DECIMALS;
    int DecimalLocator = Constants::C_V_NORMAL_DECIMALlOCATOR;
    /// The factor for prices as the user sees and types them.
    int DecimalLocatorUI = Constants::C_V_NORMAL_DECIMALlOCATOR;

    bool operator==(const DecimalDetails&) const = default;
};

// Only `ConvertPriceToPaise` rounds; everything else here cuts surplus decimals.
namespace Utilities {

/// A locator that is not a number above 0 counts as 100.
DecimalDetails getExchangeDecimalDetails(int segmentId, int instrumentId, QStringView locator = {});
/// The decimals that a locator stands for: 2 for 100.
int locatorDecimals(qint64 locator);
/// What a quote row shows for a price before its first quote.
QLatin1StringView zeroPriceText(int decimalLocatorUI);

/// A wire integer with `implied` decimals as display text, cut to `kept` decimals unless that is 0. A text that has a
/// point already is only padded or cut.
QString ConvertToDecimal(QStringView wire, int implied, int kept = 0);
QString ConvertToDecimal(qint64 wire, int implied, int kept = 0);
QString ConvertToDecimal(QStringView wire, const DecimalDetails& details);
QString ConvertToDecimal(qint64 wire, const DecimalDetails& details);
/// An index value in hundredths, with two decimals.
QString ConvertIndexToDecimal(QStringView hundredths);
/// Pads or cuts a decimal text; unchanged for 0 decimals or fewer.
QString RoundOff(QStringView text, int decimals = 0);
QString FormatDecimal(double value, int decimals);

/// The nearest wire integer, halves upward. Nothing when the price is no number or 64 bits cannot hold the result.
std::optional<qint64> ConvertPriceToPaise(double price, int factor);
/// A decimal text times a power of ten, exactly: 150 for "1.5". 0 for the empty text, nothing for what is no number.
std::optional<qint64> convertToWholeNumber(QStringView text, QStringView factor = u"100");
/// The same as text; "NaN" for no number.
QString convertToWholeNumberWithoutDecimal(QStringView text, int factor);

/// Whether at most `allowed` characters follow the first point.
bool IsValidDecimalDigit(QStringView text, int allowed);
bool DecDigitsBFX(QStringView text, int allowed);

} // namespace Utilities
