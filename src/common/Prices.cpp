/*
 * Converts prices between wire integers and the text shown, with the scale chosen by segment. On
 * the way out the ConvertToDecimal overloads end in decimalText, which places the point by moving
 * characters and not by dividing. On the way in convertToWholeNumber shifts digits to stay exact,
 * while ConvertPriceToPaise starts from a double and has to round. getExchangeDecimalDetails
 * supplies the digits and locators for these conversions.
 */
#include "common/Prices.h"

#include "common/Instruments.h"
#include "common/Numbers.h"
#include "common/Segments.h"
#include "common/Texts.h"
#include "common/Validation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace Utilities {
namespace {

// Seven decimals implied but four shown: the wire value 831234567 becomes 83.1234, with the last
// three digits cut.
constexpr DecimalDetails sevenDecimals{C_V_ALLOWED_DECIMALS_NSX, C_V_ALLOWED_DECIMALS_NSX_UI,
                                       C_V_NSE_CURRENCY_DECIMALLOCATOR, C_V_NSE_CURRENCY_DECIMALLOCATOR_UI};

DecimalDetails scaledBy(int locator)
{
    const int decimals = locatorDecimals(locator);
    return {decimals, decimals, locator, locator};
}

/// Lays out an unsigned text. This runs for every price of every quote, so it allocates the result and nothing else.
QString decimalText(QStringView sign, QStringView digits, qsizetype implied, qsizetype kept)
{
    const qsizetype point = digits.indexOf(u'.');
    const bool hasPoint = point >= 0;
    // Without a point the last implied digits are the fraction. If there are too few, the whole
    // part is empty: "5" with two implied decimals has the fraction "5" and one padding zero.
    const QStringView whole = digits.first(hasPoint ? point : std::max<qsizetype>(digits.size() - implied, 0));
    const QStringView fraction = digits.sliced(hasPoint ? point + 1 : whole.size());

    const qsizetype padding = std::max<qsizetype>(implied - fraction.size(), 0);
    const qsizetype decimals = fraction.size() + padding;
    const qsizetype pointAt = sign.size() + std::max<qsizetype>(whole.size(), 1);

    // Filled with zeros first, so a missing whole digit and the padding need no writing.
    QString result(pointAt + 1 + decimals, u'0');
    QChar* const out = result.data();
    std::copy(whole.begin(), whole.end(), std::copy(sign.begin(), sign.end(), out));
    out[pointAt] = u'.';
    // Padding goes before the digits of a wire integer, so "5" gives 0.05, but after those of a
    // text with a point, so "1.5" gives 1.50.
    std::copy(fraction.begin(), fraction.end(), out + pointAt + 1 + (hasPoint ? 0 : padding));
    if (kept > 0 && kept < decimals)
        result.truncate(pointAt + 1 + kept);
    return result;
}

QString withDecimals(QString text, int decimals)
{
    if (!text.contains(u'.'))
        text += u'.';
    text.resize(text.indexOf(u'.') + 1 + std::max(decimals, 0), u'0');
    return text;
}

} // namespace

DecimalDetails getExchangeDecimalDetails(int segmentId, int instrumentId, QStringView locator)
{
    const int given = toInt(locator);
    switch (segmentId) {
    case C_V_MSX_DERIVATIVES:
    case C_V_MSX_SPOT:
        return scaledBy(C_V_CURRENCY_DECIMALLOCATOR);
    case C_V_MSX_CASH:
    case C_V_MSX_FAO:
    case C_V_ADX_CASH:
    case C_V_DFM_CASH:
    case C_V_GBOT_DERIVATIVES:
        return given > 0 ? scaledBy(given) : DecimalDetails{};
    case C_V_NSX_SPOT:
        return instrumentId == C_V_INSTRUMENT_INDEX ? DecimalDetails{} : sevenDecimals;
    case C_V_NSX_DERIVATIVES:
    case C_V_BSECDX_DERIVATIVES:
    case C_V_BSECDX_SPOT:
        return sevenDecimals;
    case C_V_BFX_DERIVATIVES:
        // Other locators on this segment are ignored and fall back to two decimals.
        if (given == C_V_1000_DECIMALlOCATOR || given == C_V_10000_DECIMALlOCATOR)
            return scaledBy(given);
        return {};
    default:
        return {};
    }
}

int locatorDecimals(qint64 locator)
{
    int decimals = 0;
    // Each division by ten counts one decimal: 100, 10, 1 gives 2. A locator below 10, zero and
    // negatives included, gives 0.
    for (; locator >= 10; locator /= 10)
        ++decimals;
    return decimals;
}

QLatin1StringView zeroPriceText(int decimalLocatorUI)
{
    if (decimalLocatorUI == C_V_1000_DECIMALlOCATOR)
        return C_S_ZERO_DOT_3ZERO;
    return decimalLocatorUI == C_V_10000_DECIMALlOCATOR ? C_S_ZERO_DOT_4ZERO : C_S_ZERO_DOT_2ZERO;
}

QString ConvertToDecimal(QStringView wire, int implied, int kept)
{
    implied = std::max(implied, 0);
    if (!wire.startsWith(u'-') && !wire.startsWith(u'+'))
        return decimalText({}, wire, implied, kept);

    // The sign is split off so that it is not counted as a digit: "-5" with two implied decimals
    // gives -0.05.
    const QStringView sign = wire.first(1);
    const QStringView magnitude = wire.sliced(1);
    if (magnitude.contains(u'.') || (IsNumeric(magnitude) && magnitude.front() != u'0'))
        return decimalText(sign, magnitude, implied, kept);
    // A signed number loses its leading zeros and whatever follows it.
    return decimalText(sign, shortestText(std::abs(leadingReal(wire).value_or(0))), implied, kept);
}

QString ConvertToDecimal(qint64 wire, int implied, int kept)
{
    // The longest value, the most negative one, has 19 digits and a sign, so to_chars cannot run
    // out of room.
    constexpr int longestInteger = 20;
    std::array<char, longestInteger> narrow{};
    std::array<char16_t, longestInteger> wide{};
    char* const end = std::to_chars(narrow.begin(), narrow.end(), wire).ptr;
    return ConvertToDecimal(QStringView(wide.data(), std::copy(narrow.data(), end, wide.data())), implied, kept);
}

QString ConvertToDecimal(QStringView wire, const DecimalDetails& details)
{
    return ConvertToDecimal(wire, details.DecimalDigits, details.RoundOffDecimalDigits);
}

QString ConvertToDecimal(qint64 wire, const DecimalDetails& details)
{
    return ConvertToDecimal(wire, details.DecimalDigits, details.RoundOffDecimalDigits);
}

QString ConvertIndexToDecimal(QStringView hundredths)
{
    return ConvertToDecimal(hundredths, 2, 2);
}

QString RoundOff(QStringView text, int decimals)
{
    return decimals > 0 ? withDecimals(text.toString(), decimals) : text.toString();
}

QString FormatDecimal(double value, int decimals)
{
    return withDecimals(shortestText(value), decimals);
}

std::optional<qint64> ConvertPriceToPaise(double price, int factor)
{
    // The floor of the value plus one half sends halves upward for negative prices too: -2.5
    // becomes -2.
    const double rounded = std::floor(price * factor + 0.5);
    // A cast of NaN or of a double outside 64 bits is undefined, so both are refused first.
    if (std::isnan(rounded) || std::abs(rounded) >= 0x1p63)
        return std::nullopt;
    return static_cast<qint64>(rounded);
}

std::optional<qint64> convertToWholeNumber(QStringView text, QStringView factor)
{
    if (text.isEmpty())
        return 0;
    if (!IsFloat(text))
        return std::nullopt;

    const qsizetype point = text.indexOf(u'.');
    if (point < 0) {
        const auto whole = leadingInteger(text);
        qint64 product = 0;
        if (!whole || qMulOverflow(*whole, toInt64(factor), &product))
            return std::nullopt;
        return product;
    }

    // With a point the digits are joined instead of multiplied: "19.99" at 100 becomes "1999",
    // where a double product falls just below it. Surplus digits are cut and missing ones filled
    // with zeros, so "1.5" gives "150".
    const int decimals = locatorDecimals(toInt64(factor));
    QStringView fraction = text.sliced(point + 1).left(decimals);
    while (!IsInteger(fraction))
        fraction.chop(1);
    return leadingInteger(text.first(point).toString() + fraction.toString().leftJustified(decimals, u'0'));
}

QString convertToWholeNumberWithoutDecimal(QStringView text, int factor)
{
    const auto number = convertToWholeNumber(text, QString::number(factor));
    return number ? QString::number(*number) : u"NaN"_s;
}

bool IsValidDecimalDigit(QStringView text, int allowed)
{
    const qsizetype point = text.indexOf(u'.');
    // A text without a point passes whatever the limit.
    return point < 0 || text.size() - point - 1 <= allowed;
}

bool DecDigitsBFX(QStringView text, int allowed)
{
    return IsValidDecimalDigit(text, allowed);
}

} // namespace Utilities
