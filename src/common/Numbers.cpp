#include "common/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace Utilities {
namespace {

/// Drops leading white space and a sign from `text`; true for a minus.
bool takeSign(QStringView& text)
{
    while (!text.isEmpty() && text.front().isSpace())
        text = text.sliced(1);
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);
    return negative;
}

} // namespace

std::optional<qint64> leadingInteger(QStringView text)
{
    const bool negative = takeSign(text);
    if (text.isEmpty() || !isDigit(text.front()))
        return std::nullopt;

    qint64 value = 0;
    for (const QChar character : text) {
        if (!isDigit(character))
            break;
        const int digit = character.unicode() - u'0';
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

std::optional<double> leadingReal(QStringView text)
{
    const bool negative = takeSign(text);
    // from_chars would also take "inf", "nan" and a second sign.
    if (text.isEmpty() || !(isDigit(text.front()) || text.front() == u'.'))
        return std::nullopt;

    const QByteArray bytes = text.toLatin1();
    double value = 0;
    if (std::from_chars(bytes.begin(), bytes.end(), value).ec != std::errc{})
        return std::nullopt;
    return negative ? -value : value;
}

int toInt(QStringView text)
{
    const qint64 value = toInt64(text);
    return std::in_range<int>(value) ? static_cast<int>(value) : 0;
}

qint64 toInt64(QStringView text)
{
    return leadingInteger(text).value_or(0);
}

QString shortestText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (value == 0)
        return QStringLiteral("0");

    // Room for the 324 decimals of the smallest double.
    std::array<char, 400> digits{};
    const char* end = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr;
    return QString::fromLatin1(digits.data(), end - digits.data());
}

} // namespace Utilities
