/*
 * Checks how brokerage rates are read from a text table and added to or taken from the value of a
 * trade. Each test builds its own table and asks it for records or for a value by segment,
 * quantity, price and side.
 */
#include "bl/trading/reports/BrokerageDetails.h"

#include <gtest/gtest.h>

namespace {

TEST(BrokerageTable, KeepsTheWholeRecordsInOrder)
{
    // Records end at # and need enough columns after the dollar sign. The one without a dollar and
    // the short one are dropped; surplus columns are ignored.
    const BrokerageDetails table(
        "1$32,ADX Cash,0.15,0,10,ADX,extra#no dollar#2$31,short#3$31,DFM Cash,1,2,3,DFM$more#");

    const auto& records = table.getExchangeMasterRecords();
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].sExchangeDesc, "ADX Cash");
    EXPECT_EQ(records[1].sExchangeName, "DFM");
}

TEST(BrokerageTable, ChargesTheLargerOfTheRateAndTheMinimum)
{
    struct Case {
        const char* rates;
        double buy;
        double sell;
    };
    // The trade is worth 600. With 0.15,20,10 the charge is 0.9 plus 20, above the minimum of 10,
    // so buying costs 620.9. An unreadable rate leaves the minimum.
    for (const Case& test : {Case{"0.15,0,10", 610, 590}, Case{"0.15,20,10", 620.9, 579.1}, Case{"x,20,10", 610, 590},
                             Case{"0,0,700", 1300, -100}}) {
        // The record of another segment comes first and a second one for 32 last, so the first
        // match must win.
        const BrokerageDetails table(QString("1$31,D,9,9,9,D#1$32,A,%1,A#1$32,A,9,9,9,A").arg(test.rates));
        EXPECT_DOUBLE_EQ(table.getValue(32, 60, 10, "BUY").value_or(0), test.buy) << test.rates;
        EXPECT_DOUBLE_EQ(table.getValue(32, 60, 10, "SELL").value_or(0), test.sell) << test.rates;
    }
}

TEST(BrokerageTable, TellsMissingRatesFromUnusableOnes)
{
    // Without a table the plain value is returned, but a minimum that is no number gives no value.
    EXPECT_EQ(BrokerageDetails("").getValue(32, 60, 10, "BUY"), 600);
    EXPECT_FALSE(BrokerageDetails("1$32,A,1,1,x,A").getValue(32, 60, 10, "BUY"));
}

} // namespace
