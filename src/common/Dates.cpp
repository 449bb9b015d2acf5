#include "common/Dates.h"

#include "common/Numbers.h"
#include "common/Validation.h"

#include <array>

using namespace Constants;
using namespace Qt::StringLiterals;

namespace Utilities {
namespace {

constexpr std::array sMonths{"JAN"_L1, "FEB"_L1, "MAR"_L1, "APR"_L1, "MAY"_L1, "JUN"_L1,
                             "JUL"_L1, "AUG"_L1, "SEP"_L1, "OCT"_L1, "NOV"_L1, "DEC"_L1};

QString twoDigits(int number)
{
    return QString::number(number).rightJustified(2, u'0');
}

/// 1 to 12, or 0 for what is no month's name.
int monthNumber(QStringView name)
{
    int number = 0;
    for (const QLatin1StringView month : sMonths) {
        ++number;
        if (name.compare(month, Qt::CaseInsensitive) == 0)
            return number;
    }
    return 0;
}

} // namespace

QString getDateTime(const QDateTime& time, int format)
{
    if (!time.isValid())
        return {};

    const int monthIndex = time.date().month() - 1;
    switch (format) {
    case DATETIME_ddMMMyyyy:
        return time.toString(u"dd") + sMonths.at(monthIndex) + time.toString(u"yyyy");
    case DATETIME_ddMMyyhhmmss:
        return time.toString(u"d") + twoDigits(monthIndex) + time.toString(u"yyHHmmss");
    case DATETIME_hhCmmCss:
        return time.toString(u"HH:mm:ss");
    case DATETIME_ddMMyyyy:
        return time.toString(u"d-") + twoDigits(monthIndex) + time.toString(u"-yyyy");
    case DATETIME_yyyyMMddhhmmss:
        return time.toString(u"yy-") + twoDigits(monthIndex) + time.toString(u"-d HHmmss");
    default:
        return {};
    }
}

QString getDateTimeFromNumber(qint64 seconds)
{
    if (seconds <= 0)
        return {};
    // UTC is the calendar without daylight saving; the count itself belongs to no time zone.
    return QDateTime(QDate(1980, 1, 1), QTime(0, 0), Qt::UTC).addSecs(seconds).toString(u"yyyy-MM-dd HHmmss");
}

QString FormatTime(QStringView text)
{
    QString time = text.trimmed().toString();
    if (time.size() == 6)
        time.insert(4, u':').insert(2, u':');
    else if (time.size() == 4)
        time.insert(2, u':');
    return time;
}

QString GetMonthNumeric(QStringView name)
{
    return twoDigits(monthNumber(name));
}

int getMonthNosOfDays(int month, int year)
{
    if (month == 2)
        return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0) ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

bool validDate(QStringView text)
{
    if (text.size() != 8 && text.size() != 9)
        return false;

    const QStringView day = text.chopped(7);
    const int month = monthNumber(text.last(7).first(3));
    const QStringView year = text.last(4);
    return IsNumeric(day) && IsNumeric(year) && month > 0 && toInt(day) > 0
           && toInt(day) <= getMonthNosOfDays(month, toInt(year));
}

QString getShortDate(QStringView date, bool veryShort)
{
    const QString text = date.toString().remove(u'-');
    const QString month = text.mid(2, 3);
    return text.left(2) + (veryShort ? GetMonthNumeric(month) : month) + text.mid(7);
}

} // namespace Utilities
