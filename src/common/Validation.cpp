#include "common/Validation.h"

#include "common/Numbers.h"

#include <QList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Utilities {
namespace {

bool isLetter(QChar character)
{
    return (character >= u'A' && character <= u'Z') || (character >= u'a' && character <= u'z');
}

bool isLetterOrDigit(QChar character)
{
    return isLetter(character) || isDigit(character);
}

bool isVisible(QChar character)
{
    return character >= u'!' && character <= u'~';
}

bool consistsOf(QStringView text, bool (*isAllowed)(QChar))
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isAllowed);
}

} // namespace

bool IsNumeric(QStringView text)
{
    return consistsOf(text, isDigit);
}

bool IsInteger(QStringView text)
{
    return text.isEmpty() || IsNumeric(text);
}

bool IsAlpha(QStringView text)
{
    return consistsOf(text, isLetter);
}

bool IsAlphaNumeric(QStringView text, bool isPassword)
{
    return consistsOf(text, isPassword ? isVisible : isLetterOrDigit);
}

bool IsAlphaNumericForProfile(QStringView text)
{
    return consistsOf(text, [](QChar each) { return isLetterOrDigit(each) || each == u'&' || each == u'-'; });
}

bool IsSpecialChars(QStringView text)
{
    return consistsOf(text, [](QChar each) { return isVisible(each) && !isLetterOrDigit(each); });
}

bool IsFloat(QStringView text)
{
    return leadingReal(text).has_value();
}

QString ConvertToFloat(QStringView text, bool keepPoint)
{
    const auto parts = text.split(u'.');
    if (parts.size() < 2)
        return text.toString() + "00"_L1;

    QString result = parts[0].isEmpty() ? u"0"_s : parts[0].toString();
    if (keepPoint)
        result += u'.';
    return result + parts[1].toString().leftJustified(2, u'0', true);
}

} // namespace Utilities
