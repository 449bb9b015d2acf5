#include "common/Dates.h"

#include <QScopeGuard>

#include <ctime>

using namespace Constants;
using namespace Utilities;

TEST(Dates, StampsCountMonthsFromZero)
{
    const QDateTime time(QDate(2024, 3, 5), QTime(21, 7, 3));
    QStringList texts;
    for (int format = 0; format <= 6; ++format)
        texts << getDateTime(time, format);

    EXPECT_THAT(texts,
                testing::ElementsAre("", "05MAR2024", "50224210703", "21:07:03", "5-02-2024", "24-02-5 210703", ""));
    EXPECT_EQ(getDateTime({QDate(2024, 1, 15), QTime(0, 20, 30)}, DATETIME_ddMMyyhhmmss), "150024002030");
    EXPECT_EQ(getDateTime({}, DATETIME_ddMMMyyyy), "");
}

TEST(Dates, OrderTimesIgnoreDaylightSaving)
{
    const auto restoreZone = qScopeGuard([zone = qgetenv("TZ")] {
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    });
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();

    EXPECT_EQ(getDateTimeFromNumber(1), "1980-01-01 000001");
    EXPECT_EQ(getDateTimeFromNumber(182 * 86400 + 15 * 3600), "1980-07-01 150000");
    EXPECT_EQ(getDateTimeFromNumber(0), "");
    EXPECT_EQ(getDateTimeFromNumber(-1), "");
    EXPECT_EQ(getDateTimeFromNumber(std::numeric_limits<qint64>::max()), "");
}

TEST(Dates, OnlyRealDatesAreValid)
{
    for (const QString date : {"29FEB2012", "29FEB2000", "12jan2014", "5DEC2014", "31AUG2014"})
        EXPECT_TRUE(validDate(date)) << date;
    for (const QString date : {"29FEB2013", "29FEB1900", "31APR2014", "00JAN2014", "12JAX2014", "12JANABCD",
                               "1xJAN2014", "12JAN|1=2", "+1JAN2014", "012JAN2014", "JAN2014", ""})
        EXPECT_FALSE(validDate(date)) << date;
}

TEST(Dates, CompactTextsAreLaidOutForDisplay)
{
    EXPECT_EQ(FormatTime(u" 091503 "), "09:15:03");
    EXPECT_EQ(FormatTime(u"0915"), "09:15");
    EXPECT_EQ(FormatTime(u"91503 "), "91503");
    EXPECT_EQ(getShortDate(u"12-Nov-2014", true), "121114");
    EXPECT_EQ(getShortDate(u"12JAN2014", false), "12JAN14");
    EXPECT_EQ(getShortDate(u"", true), "00");
}
