/*
 * Feeds readPendingAlerts() hand-built answers, in which '|' separates records and '$' separates
 * fields, and checks the alerts that come back. The records start from the one record() builds,
 * with the fields that matter to a case replaced by position.
 */
#include "bl/trading/alerts/PendingAlertReader.h"

namespace {

/// An alert on BSE's ALPHA, with some fields replaced.
QString record(const QMap<int, QString>& changes = {})
{
    QMap<int, QString> values{{0, "8"},      {6, "watch"},     {8, "0"},     {9, "0"},      {10, "24"},
                              {11, "250.5"}, {12, "1"},        {13, "1"},    {15, "10:15"}, {18, "500"},
                              {19, "77"},    {24, "EQUITIES"}, {25, "ALPHA"}};
    values.insert(changes);
    QStringList fields;
    // Positions absent from the map join as empty text, so the default record has 30 fields and
    // ends in '$'.
    for (int position = 0; position < 30; ++position)
        fields << values.value(position);
    return fields.join(u'$');
}

TEST(PendingAlertReader, ReadsWholeRecordsInOrder)
{
    const QString other = record({{0, "3"}, {8, "99"}, {9, "3"}, {10, "12"}, {13, "2"}});
    // record().chopped(1) loses that final '$' and is left with 29 fields. Like "1$2" it must be
    // skipped, which leaves two alerts.
    const auto alerts = readPendingAlerts(record() + "|1$2|" + record().chopped(1) + '|' + other + '|');

    ASSERT_EQ(alerts.size(), 2);
    EXPECT_EQ(alerts[0].oScrip->getMarketSegmentId(), 3);
    EXPECT_EQ(alerts[0].oScrip->getTokenNo(), 500);
    EXPECT_EQ(alerts[0].oScrip->getSymbol(), "ALPHA");
    EXPECT_EQ(QStringList({alerts[0].Condition, alerts[0].Validity, alerts[0].SetTime, alerts[0].Remarks,
                           alerts[0].AlertNumber}),
              QStringList({"Last Traded Price >=  250.5", "GTC", "10:15", "watch", "77"}));
    EXPECT_EQ(alerts[1].oScrip->getMarketSegmentId(), -1);
    EXPECT_EQ(alerts[1].Condition, "null < Previous Close");
    EXPECT_EQ(alerts[1].Validity, "");
    EXPECT_TRUE(readPendingAlerts({}).isEmpty());
}

TEST(PendingAlertReader, OnlyTheSevenKnownSumsSetModes)
{
    // 1 stands for popup, 8 for SMS and 16 for email, so 25 sets all three. 3 and -1 contain the 1
    // bit yet set nothing: the sum is matched as a whole, not bit by bit.
    const QMap<QString, QString> cases{{"1", "P"},   {"8", "S"},    {"16", "E"}, {"9", "PS"}, {"17", "PE"},
                                       {"24", "SE"}, {"25", "PSE"}, {"0", ""},   {"3", ""},   {"-1", ""}};
    for (const QString& sum : cases.keys()) {
        const PendingAlert alert = readPendingAlerts(record({{12, sum}})).value(0);
        EXPECT_EQ(QString(alert.PopupVisible ? "P" : "") + (alert.SMSVisible ? "S" : "")
                      + (alert.EmailVisible ? "E" : ""),
                  cases[sum])
            << sum.toStdString();
    }
}

} // namespace
