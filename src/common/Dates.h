#pragma once

#include <QDateTime>
#include <QString>

namespace Constants {

// The layouts of `getDateTime`, shown for 5 March 2024, 09:07:03. The servers count months from 00.
inline constexpr int DATETIME_ddMMMyyyy = 1;      ///< 05MAR2024
inline constexpr int DATETIME_ddMMyyhhmmss = 2;   ///< 50224090703
inline constexpr int DATETIME_hhCmmCss = 3;       ///< 09:07:03
inline constexpr int DATETIME_ddMMyyyy = 4;       ///< 5-02-2024
inline constexpr int DATETIME_yyyyMMddhhmmss = 5; ///< 24-02-5 090703

} // namespace Constants

namespace Utilities {

/// Empty for an unknown layout or an invalid time.
QString getDateTime(const QDateTime& time, int format);
/// Seconds since 1980 began, on the exchange's wall clock, as "1980-01-01 000001". Empty for 0 or less.
QString getDateTimeFromNumber(qint64 seconds);
/// Puts colons into "hhmmss" or "hhmm"; a text of any other length is only trimmed.
QString FormatTime(QStringView text);

/// "01" to "12" for "JAN" to "DEC" in any case, else "00".
QString GetMonthNumeric(QStringView name);
int getMonthNosOfDays(int month, int year);
/// Whether the text is a real date written like "12JAN2014" or "5jan2014".
bool validDate(QStringView text);
/// "12JAN2014" or "12-JAN-2014" as "12JAN14", or very short as "120114".
QString getShortDate(QStringView date, bool veryShort);

} // namespace Utilities
