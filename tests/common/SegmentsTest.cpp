/*
 * Pins the table that ties a segment id to its mapped id, exchange name and display name, and the
 * lookups built on it. The table test runs each row forwards and backwards; the others cover
 * names, exchange and instrument pairs, and entitlements. The two entitlement checks look alike
 * but take different kinds of id: one compares a mapped id directly, the other first maps a
 * segment id. Numbers or names that are not known give -1, an empty text or false.
 */
#include "common/Segments.h"

#include <gtest/gtest.h>

using namespace Utilities;

TEST(Segments, EverySegmentKeepsTheServersNumbersAndTexts)
{
    // Mapped ids follow no formula: segment 3 maps to 8 while 4 maps to 4. Segment 28 has a mapped
    // id but no names, so an empty name does not prove that a segment is unknown.
    const struct {
        int id;
        int mapped;
        const char* exchange;
        const char* display;
    } rows[] = {
        {1, 1, "NSE", "NSE EQUITY"},
        {2, 2, "NSE", "NSE DERIVATIVES"},
        {3, 8, "BSE", "BSE EQUITY"},
        {4, 4, "BSE", "BSE DERIVATIVES"},
        {5, 16, "MCX", "MCX FUTCOM"},
        {6, 32, "MCX", "MCX COM"},
        {7, 64, "NCDEX", "NCDEX FUTCOM"},
        {8, 128, "NCDEX", "NCDEX COM"},
        {9, 256, "NSEL", "NSEL"},
        {10, 257, "NSEL", "NSEL SPOT"},
        {11, 1024, "MCXSX", "MCXSX FUTCUR"},
        {12, 1025, "MCXSX", "MCXSX CUR"},
        {13, 2048, "NSECDS", "NSECDS"},
        {14, 2049, "NSECDS", "NSECDS SPOT"},
        {15, 512, "MCXSX", "MCXSX CASH"},
        {16, 4096, "MCXSX", "MCXSX DERIVATIVES"},
        {18, 16384, "NMCE", "NMCE DERIVATIVES"},
        {21, 65536, "DGCX", "DGCX"},
        {22, 65537, "DGCX", "DGCX"},
        {25, 262144, "BFX", "BFX"},
        {26, 262145, "BFX", "BFX"},
        {27, 2097152, "BA", "BA"},
        {28, 2097153, "", ""},
        {31, 524288, "DFM", "DFM"},
        {32, 1048576, "ADX", "ADX"},
        {33, 536870912, "NSE-OTS", "NSE-OTS EQUITY"},
        {38, 268435456, "BSECDS", "BSECDS"},
        {39, 268435457, "BSECDS", "BSECDS SPOT"},
    };
    // Mapping back must return the same id, so no two rows may share a mapped id, though several
    // share their names.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(getMappedMarketSegmentId(row.id), row.mapped);
        EXPECT_EQ(getNormalMarketSegmentId(row.mapped), row.id);
        EXPECT_EQ(getExchangeName(row.id), row.exchange);
        EXPECT_EQ(getExchangeNameFromMapMktSegId(row.mapped), row.exchange);
        EXPECT_EQ(getExchangeInstrumentName(row.id), row.display);
    }
}

TEST(Segments, NumbersOutsideTheTableGiveNothing)
{
    // 17, 19 and 20 are gaps inside the range of ids, so a plain bounds check would not be enough.
    for (const int id : {-1, 0, 17, 19, 20, 40}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(getMappedMarketSegmentId(id), -1);
        EXPECT_EQ(getExchangeName(id), "");
        EXPECT_EQ(getExchangeInstrumentName(id), "");
    }
    // 3 would be NSE cash and derivatives if mapped ids were flags.
    for (const int mapped : {-1, 0, 3, 8192}) {
        EXPECT_EQ(getNormalMarketSegmentId(mapped), -1);
        EXPECT_EQ(getExchangeNameFromMapMktSegId(mapped), "");
    }
}

TEST(Segments, OnlyLongNamesNameASegment)
{
    EXPECT_EQ(getMarketSegmentIDfromExchangeName("BSE CASH"), 3);
    EXPECT_EQ(getMarketSegmentIDfromExchangeName("NSECDS FUTURES"), 13);
    EXPECT_EQ(getMarketSegmentIDfromExchangeName("NSECDS"), 13);
    EXPECT_EQ(getMarketSegmentIDfromExchangeName("BSECDS FUTURES"), 38);
    // "BSECDS" alone names nothing although "NSECDS" alone does, and lower case is not matched.
    for (const char* name : {"BSECDS", "MCX", "nse cash", ""})
        EXPECT_EQ(getMarketSegmentIDfromExchangeName(name), -1) << name;
}

TEST(Segments, ExchangeAndInstrumentChooseTheSegment)
{
    // The same instrument leads to different segments: "COM" is 6 on MCX, 10 on NSEL and 28 on BA,
    // but unknown on NCDEX, which uses "COMDTY". The last row joins two known instruments, so a
    // search for part of a text would wrongly accept it.
    const struct {
        const char* exchange;
        const char* instrument;
        int segment;
    } rows[] = {
        {"NSE", "EQUITIES", 1},  {"NSE", "FUTIVX", 2},    {"BSE", "OPTSTK", 4},
        {"MCX", "AUCTSO", 5},    {"MCX", "COM", 6},       {"NCDEX", "COMDTY", 8},
        {"NSEL", "COM", 10},     {"MCXSX", "FUTINT", 11}, {"MCXSX", "CUR", 12},
        {"MCXSX", "EQUITY", 15}, {"MCXSX", "OPTIDX", 16}, {"NSECDS", "INDEX", 14},
        {"BA", "COM", 28},       {"BSECDS", "CUR", 39},   {"BSE", "FUTIVX", -1},
        {"NCDEX", "COM", -1},    {"NSEL", "SPOT", -1},    {"BA", "SPOT", -1},
        {"nse", "EQUITIES", -1}, {"NSE", "", -1},         {"NSE", "FUTIDX FUTIVX", -1},
    };
    for (const auto& row : rows)
        EXPECT_EQ(getMarketSegmentID(row.exchange, row.instrument), row.segment) << row.exchange << row.instrument;
}

TEST(Segments, ExchangeEntitlementTakesAMappedId)
{
    // The leading number is what counts, so " 8x" is read as 8.
    EXPECT_TRUE(validateExchangeAllowed(" 8x", {1, 8}));
    EXPECT_FALSE(validateExchangeAllowed("256", {257}));
    // Empty text holds no number and must not be taken for the 0 in the list.
    EXPECT_FALSE(validateExchangeAllowed("", {0, 1}));
    // Cut to 32 bits, 4294967297 would become 1 and match.
    EXPECT_FALSE(validateExchangeAllowed("4294967297", {1}));
}

TEST(Segments, LoginEntitlementTakesASegmentId)
{
    // Segment 3 maps to 8, which is in the list. Segment 8 maps to 128, which is not, although 8
    // itself is listed.
    EXPECT_TRUE(validateLoginAllowed("3", {1, 8}));
    EXPECT_FALSE(validateLoginAllowed("8", {1, 8}));
    EXPECT_FALSE(validateLoginAllowed("1", {}));
    // Segment 17 has no mapped id; the -1 that reports this must not match a -1 in the list.
    EXPECT_FALSE(validateLoginAllowed("17", {-1}));
    EXPECT_FALSE(validateLoginAllowed("", {-1, 0}));
}
