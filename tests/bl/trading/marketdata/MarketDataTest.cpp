/*
 * Checks three small parsers of market data: splitting a feed message into records for one
 * instrument, reading bid and offer levels from a record, and converting an index to and from
 * JSON.
 */
#include "bl/trading/marketdata/Depth.h"
#include "bl/trading/marketdata/FeedRecords.h"
#include "bl/trading/marketdata/IndexObject.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

QString levels(const Depth::Side& side)
{
    QStringList texts;
    for (const Depth::Level& level : side)
        texts << level.quantity.toString() + '@' + level.price.toString();
    return texts.join(' ');
}

} // namespace

TEST(FeedRecords, MatchByBothSegmentAndToken)
{
    // Both parts of the key must be present and match as numbers, so "7= 22" counts, while the
    // record without a segment does not.
    const auto records = FeedRecords::matching(u"64=209|1=3|7=22|8=1#1=1|7=22|8=2#7=22|8=3#1=1|7= 22|8=4#", {1, 22});

    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0], u"1=1|7=22|8=2");
    EXPECT_EQ(records[1], u"1=1|7= 22|8=4");
    // This token is 2^32 + 22 and must be refused, since cut to 32 bits it would pass for token
    // 22.
    EXPECT_FALSE(FeedRecords::keyOf(u"1=1|7=4294967318"));
}

TEST(Depth, TakesFiveLevelsASideAndPassesOverOtherFields)
{
    // Field 11 switches sides, 1 for buy and 2 for sell, so the level before the first 11 belongs
    // to neither. The sixth buy level is dropped, and 8@80 is read although its price precedes its
    // quantity.
    const Depth depth = Depth::read(u"12=9$14=9|11=2|12=7$14=70$37=1|81=5|37=2$14=80$12=8|11=1|12=1$14=10|12=2$14=20|"
                                    "12=3$14=30|12=4$14=40|12=5$14=50|12=6$14=60");

    EXPECT_EQ(levels(depth.buy), "1@10 2@20 3@30 4@40 5@50");
    EXPECT_EQ(levels(depth.sell), "7@70 8@80");
}

TEST(IndexObject, IsStoredUnderItsFieldNames)
{
    const IndexObject index{"8", "19000", "BIG", "Big 30", "BSE", "0", 1};
    const QJsonObject record = QJsonDocument::fromJson(R"({"MarketSegmentId": "8", "Token": "19000", "Symbol": "BIG",
        "Description": "Big 30", "ExchangeName": "BSE", "IsDefault": "0", "Selected": 1})")
                                   .object();

    EXPECT_EQ(index.toJson(), record);
    EXPECT_EQ(IndexObject::fromJson(record), index);
}
