#pragma once

#include <QString>

#include <optional>

// Servers pad numbers and append units, so a number is read from the start of a text: white space and a sign are
// allowed before it, and whatever follows it is ignored.
namespace Utilities {

/// Unlike `QChar::isDigit`, only 0 to 9.
constexpr bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

/// Nothing when the text has no leading digits, or more than 64 bits hold.
std::optional<qint64> leadingInteger(QStringView text);
/// Takes a point, a fraction and an exponent too. Never infinite.
std::optional<double> leadingReal(QStringView text);

/// For codes, ids and counts: 0 when there is no number or it does not fit.
int toInt(QStringView text);
/// For wire prices and quantities: 0 when there is no number.
qint64 toInt64(QStringView text);

/// The shortest text that reads back as `value`, never with an exponent. Minus zero is "0".
QString shortestText(double value);

} // namespace Utilities
