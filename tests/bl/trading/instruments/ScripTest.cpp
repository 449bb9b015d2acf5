/*
 * Builds Scrip objects in three ways, from a delimited record, from separate details and by
 * setters, and checks their terms and descriptions. Records are lists of tag=value pairs in which
 * fillers such as XX or 0 count as empty. The description depends on the segment first and the
 * instrument second, so the largest table has a case for each combination that reads differently.
 */
#include "bl/trading/instruments/Scrip.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

ScripPtr parsed(const QString& record)
{
    return Scrip::createScrip(record, "|");
}

TEST(Scrip, ReadsEveryTermOfARecord)
{
    // Tag 31 comes twice and the first value wins, with its blanks trimmed. The series XX is a
    // filler, so it reads back as empty.
    const auto scrip = Scrip::createScrip("1=4$7=41234$5049=77$31= ALPHA $31=BETA$32=XX$33=26JUN2014$34=150000$35=CE$"
                                          "43=OPTSTK$47=250$48=5$399=100$96=Alpha Mills$426=ZZ01$-18=1",
                                          "$");

    EXPECT_EQ((QList{scrip->getMarketSegmentId(), scrip->getTokenNo(), scrip->getAssetTokenNo(),
                     scrip->getInstrumentId(), scrip->getFII()}),
              (QList{4, 41234, 77, 4, 1}));
    EXPECT_EQ(
        (QStringList{scrip->getSymbol(), scrip->getSeries(), scrip->getExpiryDate(), scrip->getStrikePrice(),
                     scrip->getOptionType(), scrip->getInstrumentName(), scrip->getMarketLot(), scrip->getPriceTick(),
                     scrip->getDecimalLocator(), scrip->getSecurityDesc(), scrip->getISIN(), scrip->getExchangeName()}
             .join(u',')),
        "ALPHA,,26JUN2014,150000,CE,OPTSTK,250,5,100,Alpha Mills,ZZ01,BSE");
    // The strike is divided by the locator, 150000 / 100 = 1500.00, and the expiry 26JUN2014 is
    // rewritten as year, month and day.
    EXPECT_EQ(scrip->sScripDesc, "ALPHA 260614 1500.00 CE BSE");
}

TEST(Scrip, AGivenSegmentOverridesTheRecords)
{
    const auto scrip = Scrip::createScripFromString("1=5$7=9", "$", 3);
    EXPECT_EQ(scrip->getMarketSegmentId(), 3);
    // The mapped id follows the segment passed in, 3, and not the 5 in the record.
    EXPECT_EQ(scrip->getMapMarketSegmentId(), 8);
}

TEST(Scrip, FillersAndMissingTagsGiveEmptyTerms)
{
    // Both tags given here hold fillers, and the others are missing. Missing numbers give 0 for
    // the token and -1 for the mapped segment, while a missing instrument becomes EQUITIES.
    const auto bare = parsed(u"33=0|35=XX"_s);
    EXPECT_EQ(bare->getTokenNo(), 0);
    EXPECT_EQ(bare->getMapMarketSegmentId(), -1);
    EXPECT_EQ(bare->getExpiryDate() + bare->getOptionType() + bare->getDecimalLocator(), "");
    EXPECT_EQ(bare->getInstrumentName(), "EQUITIES");

    // A minus sign rules a strike out even in the middle, as in "10-2". Zero is empty only when
    // written exactly "0", so "0.00" below is kept.
    for (const auto* strike : {"0", "-1", "-150000", "10-2"})
        EXPECT_EQ(parsed(u"34="_s + strike)->getStrikePrice(), "") << strike;
    EXPECT_EQ(parsed(u"34=0.00"_s)->getStrikePrice(), "0.00");
    // A locator of 0.5 is replaced by 100, but a text that is not a number is kept as it came.
    EXPECT_EQ(parsed(u"399=0.5"_s)->getDecimalLocator(), "100");
    EXPECT_EQ(parsed(u"399=none"_s)->getDecimalLocator(), "none");
}

TEST(Scrip, SessionFlagsComeFromMarkersAndOrderKinds)
{
    // The flags are listed as SPOS, POS, PCA. Tag 477 sets POS to its own value and 462 marks SPOS
    // or PCA, while 416 can set any of the three. They add up: 416=4 with 462=2 gives SPOS and
    // PCA, and 416=1 still sets POS when 477 is 0.
    const std::pair<const char*, QList<int>> cases[] = {
        {"462=1", {1, 0, 0}}, {"462=2", {0, 0, 1}},       {"462=3", {0, 0, 0}}, {"477=2", {0, 2, 0}},
        {"416=2", {0, 1, 0}}, {"477=0|416=1", {0, 1, 0}}, {"416=3", {1, 0, 0}}, {"416=4|462=2", {1, 0, 1}},
        {"416=5", {0, 0, 1}}, {"416=6|477=1", {0, 1, 1}},
    };
    for (const auto& [record, flags] : cases) {
        const auto scrip = parsed(record);
        EXPECT_EQ((QList{scrip->getSPOS(), scrip->getPOS(), scrip->getPCA()}), flags) << record;
    }
}

TEST(Scrip, EachBuilderHasItsOwnRuleForEquities)
{
    // For a record of segment 15 the segment decides: FUTSTK is overwritten with EQUITIES and the
    // expiry is lost. Segment 1 with the instrument EQUITY keeps its expiry.
    const auto record = parsed(u"1=15|33=26JUN2014|43=FUTSTK"_s);
    EXPECT_EQ(record->getExpiryDate(), "");
    EXPECT_EQ(record->getInstrumentName(), "EQUITIES");
    EXPECT_EQ(parsed(u"1=1|33=26JUN2014|43=EQUITY"_s)->getExpiryDate(), "26JUN2014");

    // Here the segment stays 15 and only the instrument varies. FUTSTK keeps the expiry this time,
    // while EQUITY or an empty name drops it.
    const auto expiryOf = [](const QString& instrument) {
        return Scrip::createScripFromDetails(15, 1, "ALPHA", "EQ", "26JUN2014", "", "", instrument)->getExpiryDate();
    };
    EXPECT_EQ(expiryOf("FUTSTK"), "26JUN2014");
    EXPECT_EQ(expiryOf("EQUITY"), "");
    EXPECT_EQ(expiryOf(""), "");
}

TEST(Scrip, DetailsAreDescribedOnlyWhenAsked)
{
    const auto scrip = Scrip::createScripFromDetails(3, 500, "Beta", "a", "0", "-1", "XX", "");
    EXPECT_EQ(scrip->getMapMarketSegmentId(), 8);
    EXPECT_EQ(scrip->getDecimalLocator(), "100");
    // This builder leaves the field empty, so code that reads sScripDesc directly must call
    // getScripDesc() first.
    EXPECT_EQ(scrip->sScripDesc, "");

    // The returned text is in capitals, but the stored field keeps the case of the symbol and
    // series.
    EXPECT_EQ(scrip->getScripDesc(), "BETA A BSE");
    EXPECT_EQ(scrip->sScripDesc, "Beta a BSE");
}

TEST(Scrip, AnAbsentTermLeavesNoDescription)
{
    // Expiry and strike are set to empty text, while the instrument name and option type are never
    // set. For segment 2 that yields an empty result, and the stored field gets no further than
    // the symbol.
    Scrip scrip;
    scrip.setMarketSegmentId(2);
    scrip.setSymbol("ALPHA");
    scrip.setExpiryDate("");
    scrip.setStrikePrice("");
    EXPECT_EQ(scrip.getScripDesc(), "");
    EXPECT_EQ(scrip.sScripDesc, "ALPHA");

    scrip.setMarketSegmentId(1);
    // Segment 1 needs no instrument, and its unset series merely leaves two blanks in a row.
    EXPECT_EQ(scrip.getScripDesc(), "ALPHA  NSE");
    EXPECT_EQ(Scrip().description(), "");
}

TEST(Scrip, IsDescribedByItsSegmentAndInstrument)
{
    // The terms of a case come first, so they override the common ones.
    const auto common = u"|31=Z|32=EQ|33=26JUN2014|34=150000|35=CE|399=100"_s;
    // Strikes show how the divisor is chosen. OPTSTK uses 100 even when the locator is empty,
    // "none" or 500. Segment 11 takes 605000 with locator 10000 to 60.5000. Segments 13 and 38
    // divide by 10000000 although the locator is 100, and the result is cut, not rounded:
    // 2605012999 gives 260.5012. A term that is empty or cannot be read leaves its blank behind,
    // as does an exchange without a name, so the double and trailing blanks count.
    const std::pair<const char*, const char*> cases[] = {
        {"1=1", "Z EQ NSE"},
        {"1=1|32=", "Z  NSE"},
        {"1=33", "Z EQ NSE-OTS"},
        {"1=3", "Z EQ BSE"},
        {"1=15", "Z EQ MSX"},
        {"1=2|43=FUTSTK", "Z 260614 NSE"},
        {"1=2|43=FUTSTK|33=NA", "Z  NSE"},
        {"1=2|43=FUTIDX|33=26-Jun-2014", "Z 260614 NSE"},
        {"1=2|43=optstk", "Z 260614 1500.00 CE NSE"},
        {"1=2|43=OPTSTK|34=NA", "Z 260614  CE NSE"},
        {"1=2|43=OPTSTK|399=", "Z 260614 1500.00 CE NSE"},
        {"1=2|43=OPTSTK|399=none", "Z 260614 1500.00 CE NSE"},
        {"1=2|43=OPTSTK|399=500", "Z 260614 1500.00 CE NSE"},
        {"1=2", "Z EQUITIES  NSE"},
        {"1=4|43=FUTIDX", "Z 260614 BSE"},
        {"1=4|43=OPTIDX", "Z 260614 1500.00 CE BSE"},
        {"1=16|43=FUTSTK", "Z 260614 MSX"},
        {"1=16|43=OPTSTK", "Z 260614 1500.00 CE MSX"},
        {"1=5", "Z 260614 MCX"},
        {"1=7", "Z 260614 NDX"},
        {"1=18", "Z 260614 NMCE"},
        {"1=27", "Z 260614 BA"},
        {"1=6", "Z COM MCX"},
        {"1=8", "Z COM NDX"},
        {"1=10", "Z COM NSEL"},
        {"1=28", "Z COM BA"},
        {"1=9|43=AUCBI", "Z AUCBI NSEL"},
        {"1=9|43=AUCTSO", "Z AUCTSO NSEL"},
        {"1=9|43=SPTCOM", "Z SCOM NSEL"},
        {"1=11|43=OPTCUR|34=605000|399=10000", "Z 260614 60.5000 CE MSX"},
        {"1=38|43=OPTCUR|34=605000000", "Z 260614 60.5000 CE BSECDX"},
        {"1=38|43=FUTCUR", "Z 260614 BSECDX"},
        {"1=1024|43=FUTCUR", "Z 260614 "},
        {"1=13|43=OPTCUR|34=2605012999", "Z CUR 260614 260.5012 CE NSECDS"},
        {"1=13|43=FUTIRD", "Z IRD 260614 NSECDS"},
        {"1=13|43=FUTIRT", "Z IRT 260614 NSECDS"},
        {"1=13|43=FUTIRC", "Z IRC 260614 NSECDS"},
        {"1=13|43=FUTCUR", "Z CUR 260614 NSECDS"},
        {"1=2048|43=FUTCUR", "Z CUR 260614 "},
        {"1=14|43=INDEX", "Z IDX NSECDS"},
        {"1=14|43=UNDIRD", "Z IRD NSECDS"},
        {"1=14|43=UNDIRT", "Z IRT NSECDS"},
        {"1=2049|43=UNDCUR", "Z CUR "},
        {"1=14|43=SPOT", "Z NSECDS"},
        {"1=21|43=FUTCOM", "Z 26JUN2014 DGCX"},
        {"1=25|43=FUTIDX", "Z 26JUN2014 BFX"},
        {"1=21|43=OPTCOM", "Z OPTCOM 26JUN2014 1500.00 CE DGCX"},
        {"1=22|43=SPOT", "Z SPOT DGCX"},
        {"1=26|43=SPOT", "Z SPOT BFX"},
        {"1=12|43=CUR", "Z CUR  MSX"},
        {"1=31", "Z EQUITIES  DFM"},
        {"1=32", "Z EQUITIES  ADX"},
        {"1=39|43=UNDCUR", "Z UNDCUR  BSECDX"},
        {"1=99", "Z EQUITIES  "},
    };
    for (const auto& [terms, description] : cases)
        EXPECT_EQ(parsed(terms + common)->sScripDesc, description) << terms;
}

} // namespace
