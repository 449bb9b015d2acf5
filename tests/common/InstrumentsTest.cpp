#include "common/Instruments.h"

#include <gtest/gtest.h>

using namespace Utilities;

TEST(Instruments, NamesGiveTheirIds)
{
    const struct {
        const char* name;
        int segment;
        int id;
    } rows[] = {
        {"OPTSTK", 2, 4}, {"FUTIVX", 2, 35}, {"OPTCOM", 21, 23}, {"FUTCOM", 8, 5},  {"COM", 6, 6},    {"SPOT", 22, 6},
        {"SPOT", 8, 7},   {"COM", 8, 7},     {"COMDTY", 8, 0},   {"EQUITY", 15, 0}, {"optidx", 2, 0}, {"", 2, 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(getInstrumentId(row.name, row.segment), row.id) << row.name << " in " << row.segment;
}

TEST(Instruments, AuctionNumberTellsTheCallAuctionFromThePreOpenSession)
{
    EXPECT_EQ(GetMarketName(1, 200), "Normal");
    EXPECT_EQ(GetMarketName(10), "SPOS PreOpen");
    EXPECT_EQ(GetMarketName(10, 200), "PCA");
    EXPECT_EQ(GetMarketName(10, 202), "SPOS PreOpen");
    EXPECT_EQ(GetMarketName(12, 202), "PCA Matching");
    EXPECT_EQ(GetMarketName(12, 200), "SPOS Matching");
    EXPECT_EQ(GetMarketName(13), "SPOS Continuos");
    for (const int type : {0, 8, 9, 11})
        EXPECT_EQ(GetMarketName(type), "");
}

TEST(Instruments, StatisticsChoiceGivesSegmentAndMarketType)
{
    const struct {
        int exchange;
        const char* label;
        StatisticsMarket market;
    } rows[] = {
        {1, "EQUITIES", {1, "1"}},   {3, "OPTSTK", {4, "3"}},    {5, "SPOT", {6, "1"}},
        {7, "SPOT", {8, "2"}},       {11, "FUTURES", {16, "2"}}, {11, "FUTINT", {11, "2"}},
        {21, "FUTURES", {21, "2"}},  {21, "OPTIONS", {21, "3"}}, {31, "EQUITIES", {31, "1"}},
        {32, "EQUITIES", {32, "1"}}, {5, "AUCBI", {5, "2"}},     {9, "AUCTSO", {9, "2"}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(getMarketIDMarketType(row.exchange, row.label), row.market) << row.exchange << row.label;
    EXPECT_FALSE(getMarketIDMarketType(2, "FUTURES"));
    EXPECT_FALSE(getMarketIDMarketType(27, "OPTIONS"));
}
