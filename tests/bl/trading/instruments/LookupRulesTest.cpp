/*
 * Covers the instrument search and the reading of reference data. For the search, LookupRules says
 * which terms an exchange and instrument pair offers, validateData() returns the first fault in
 * what was typed, and criteria() turns the input into the Scrip that is searched for. The last two
 * are separate calls, and criteria() does not repeat the validation. For reference data,
 * InstrumentInfo::read() splits an answer into captioned values, choosing the fields by the
 * scrip's segment.
 */
#include "bl/trading/instruments/InstrumentInfo.h"
#include "bl/trading/instruments/LookupRules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// `pair` is an exchange and an instrument: "NSE OPTSTK".
LookupInput on(const QString& pair, LookupInput typed = {})
{
    // Overwrites exchange and instrument in its own copy of the input, so one typed value can
    // serve many pairs.
    typed.exchange = pair.section(u' ', 0, 0);
    typed.instrument = pair.section(u' ', 1, 1);
    return typed;
}

TEST(LookupForm, OffersTheTermsThatAnInstrumentHas)
{
    // The first flag is set for dated contracts and the second for options as well. The name of an
    // instrument does not settle it: MCXSX FUTINT offers neither, and DGCX OPTCOM offers both yet
    // has no option types to choose from.
    const struct {
        const char* pair;
        LookupTerms terms;
        const char* optionTypes;
    } cases[]{
        {"NSE EQUITIES", {}, ""},
        {"MCX SPOT", {}, ""},
        {"NSEL SPTCOM", {}, ""},
        {"NSECDS UNDCUR", {}, ""},
        {"NSE FUTIVX", {true}, ""},
        {"MCX AUCTSO", {true}, ""},
        {"NSEL COM", {true}, ""},
        {"MCXSX FUTINT", {}, ""},
        {"DGCX FUTIDX", {true}, ""},
        {"BSE OPTSTK", {true, true}, "CE PE"},
        {"BFX OPTIDX", {true, true}, "CE PE"},
        {"MCXSX OPTCUR", {true, true}, "CE PE"},
        {"BSECDS OPTCUR", {true, true}, "CE PE"},
        {"NSECDS OPTCUR", {true, true}, "CA PA CE PE"},
        {"DGCX OPTCOM", {true, true}, ""},
    };
    for (const auto& each : cases) {
        const LookupInput input = on(each.pair);
        EXPECT_TRUE(LookupRules::terms(input.exchange, input.instrument) == each.terms) << each.pair;
        EXPECT_EQ(LookupRules::optionTypes(input.exchange, input.instrument).join(u' '), each.optionTypes) << each.pair;
    }
}

TEST(LookupForm, ReportsTheFirstFault)
{
    const char* const badDate = "Invalid Date.Please enter date in DDMMMYYYY format, e.g, 12JAN2014.";
    const char* const notPositive = "Strike Price should be greater than zero.";
    // Name comes before symbol, symbol before date, and date before strike price. A symbol is
    // trimmed before it is measured, so " A " is too short. "1JAN14" has the wrong form, while
    // "31APR2014" has the right form but is no calendar day; 29FEB passes in 2016, a leap year,
    // and not in 2015. A strike of 0.001 counts as zero, and .5 passes.
    const std::pair<LookupInput, const char*> cases[]{
        {{.symbol = "  ", .expiryDate = "x"}, "Please enter Name or Symbol or Code."},
        {{.name = "  "}, "Name can not begin with space."},
        {{.name = "A", .symbol = "*"}, "Please enter atleast 2 characters in Name."},
        {{.symbol = "*"}, "Only alphanumeric, & and - character are allowed in Symbol."},
        {{.symbol = " A "}, "Please enter atleast 2 characters in Symbol."},
        {{.code = "7", .expiryDate = "1JAN14", .strikePrice = "x"},
         "Please enter date in DDMMMYYYY format, e.g, 12JAN2014."},
        {{.code = "7", .expiryDate = "31APR2014"}, badDate},
        {{.code = "7", .expiryDate = "29FEB2015"}, badDate},
        {{.code = "7", .strikePrice = "abc"}, "Strike Price is invalid."},
        {{.code = "7", .strikePrice = "0.001"}, notPositive},
        {{.code = "7", .strikePrice = "-5"}, notPositive},
        {{.name = "AB ", .symbol = "a&b-1", .expiryDate = "1jan2014", .strikePrice = ".5"}, ""},
        {{.code = "7", .expiryDate = "29FEB2016"}, ""},
    };
    // Both are options, so date and strike are checked for each. Their strikes are scaled
    // differently when sent, by 100 and by 10^7, and the messages must not depend on that.
    for (const char* pair : {"NSE OPTSTK", "NSECDS OPTCUR"}) {
        for (const auto& [typed, message] : cases)
            EXPECT_EQ(LookupRules::validateData(on(pair, typed)).value_or(LookupFault()).message, message) << pair;
    }
}

TEST(LookupForm, BuildsTheCriteria)
{
    // All text goes out in capitals. Symbol and date are trimmed, but the name keeps its trailing
    // space. A term that was not typed stays empty, and a missing code becomes token -1.
    const LookupInput typed{.optionType = "PE", .name = "ab ", .symbol = " a&b ", .expiryDate = " 1jan2014"};
    const Scrip option = LookupRules::criteria(on("MCXSX OPTCUR", typed)).value();
    EXPECT_EQ(option.getMarketSegmentId(), 11);
    EXPECT_EQ(option.getInstrumentId(), 12);
    EXPECT_EQ(option.getSecurityDesc(), "AB ");
    EXPECT_EQ(option.getSymbol(), "A&B");
    EXPECT_EQ(option.getOptionType(), "PE");
    EXPECT_EQ(option.getExpiryDate(), "1JAN2014");
    EXPECT_EQ(option.getStrikePrice(), "");
    EXPECT_EQ(option.getTokenNo(), -1);

    // DGCX lists its spot contracts as COM, so the search has to ask for that name; MCX keeps
    // SPOT. Option type and date are dropped for a spot contract even though both were typed.
    const Scrip spot = LookupRules::criteria(on("DGCX SPOT", typed)).value();
    EXPECT_EQ(spot.getInstrumentName(), "COM");
    EXPECT_EQ(spot.getOptionType() + spot.getExpiryDate(), "");
    EXPECT_EQ(LookupRules::criteria(on("MCX SPOT", typed)).value().getInstrumentName(), "SPOT");
    EXPECT_EQ(LookupRules::criteria(on("MCXSX FUTINT", typed)).value().getExpiryDate(), "");

    // The largest value of a signed 32-bit int. One more cannot be a token, and criteria() returns
    // nothing instead of a wrapped number.
    EXPECT_EQ(LookupRules::criteria(on("NSE EQUITIES", {.code = "2147483647"})).value().getTokenNo(), 2147483647);
    EXPECT_FALSE(LookupRules::criteria(on("NSE EQUITIES", {.code = "2147483648"})));
}

// Every term typed, whether the form offers it or not: the rules alone decide what a search checks and sends.
TEST(LookupForm, EachPairChecksAndSendsItsOwnTerms)
{
    const LookupInput typed{.optionType = "CE", .code = "7", .expiryDate = " 1jan2014", .strikePrice = " 12.5"};
    // The strike of 12.5 is sent for every pair, whether or not it is checked. Most multiply it by
    // 100, to 1250. MCXSX index and stock contracts send 12.5 unchanged, its OPTCUR multiplies by
    // 10000, and OPTCUR on NSECDS and BSECDS by 10^7. Being sent does not imply being checked:
    // NSECDS FUTIRD sends its date with no check on it.
    const struct {
        const char* exchange;
        const char* instruments;
        const char* optionType;
        const char* expiry;
        const char* strike;
        // The terms that validateData() looks at for this pair, written as the loop below collects
        // them.
        const char* checks;
    } cases[]{
        {"NSE", "OPTIDX OPTSTK", "CE", "1JAN2014", "1250", "expiry strike"},
        {"BSE", "OPTIDX OPTSTK", "CE", "1JAN2014", "1250", "expiry strike"},
        {"MCXSX", "OPTIDX OPTSTK", "CE", "1JAN2014", "12.5", "expiry strike"},
        {"MCXSX", "OPTCUR", "CE", "1JAN2014", "125000", "expiry strike"},
        {"NSECDS", "OPTCUR", "CE", "1JAN2014", "125000000", "expiry strike"},
        {"BSECDS", "OPTCUR", "CE", "1JAN2014", "125000000", "expiry strike"},
        {"NSE", "FUTIDX FUTIVX FUTSTK", "", "1JAN2014", "1250", "expiry"},
        {"BSE", "FUTIDX FUTSTK", "", "1JAN2014", "1250", "expiry"},
        {"MCXSX", "FUTIDX FUTSTK", "", "1JAN2014", "12.5", "expiry"},
        {"MCX", "FUTCOM AUCBI AUCSO AUCTBI AUCTSO", "", "1JAN2014", "1250", "expiry"},
        {"NCDEX", "FUTCOM", "", "1JAN2014", "1250", "expiry"},
        {"NSEL", "SPTCOM AUCBI AUCSO AUCTBI AUCTSO", "", "1JAN2014", "1250", "expiry"},
        {"MCXSX", "FUTCUR FUTIRF", "", "1JAN2014", "1250", "expiry"},
        {"NSECDS", "FUTCUR", "", "1JAN2014", "1250", "expiry"},
        {"BSECDS", "FUTCUR", "", "1JAN2014", "1250", "expiry"},
        {"NMCE", "FUTCOM", "", "1JAN2014", "1250", "expiry"},
        {"DGCX", "FUTCOM FUTCUR", "", "1JAN2014", "1250", "expiry"},
        {"BFX", "FUTCOM FUTCUR", "", "1JAN2014", "1250", "expiry"},
        {"BA", "FUTCOM FUTCUR", "", "1JAN2014", "1250", "expiry"},
        {"NSECDS", "FUTIRD FUTIRT FUTIRC", "", "1JAN2014", "1250", ""},
        {"BSECDS", "FUTIRD FUTIRT", "", "1JAN2014", "1250", ""},
        {"DGCX", "FUTIDX OPTCUR", "", "1JAN2014", "1250", ""},
        {"BFX", "FUTIDX OPTIDX OPTCUR", "", "1JAN2014", "1250", ""},
        {"DGCX", "OPTCOM", "", "", "1250", ""},
        {"BFX", "OPTCOM", "", "", "1250", ""},
        {"NSEL", "COM", "", "", "1250", ""},
        {"MCXSX", "FUTINT", "", "", "1250", ""},
        {"BA", "COMCFD CURCFD COM", "", "", "1250", ""},
        {"MCX", "SPOT COM", "", "", "1250", ""},
        {"DGCX", "SPOT COM", "", "", "1250", ""},
        {"NSE", "EQUITIES", "", "", "1250", ""},
        {"MCXSX", "EQUITIES CUR", "", "", "1250", ""},
        {"NSECDS", "INDEX UNDCUR UNDIRD UNDIRT", "", "", "1250", ""},
        {"NCDEX", "SPOT COMDTY", "", "", "1250", ""},
    };
    for (const auto& each : cases) {
        for (const QString& instrument : QString(each.instruments).split(u' ')) {
            const QString pair = QString(each.exchange) + u' ' + instrument;
            const Scrip sent = LookupRules::criteria(on(pair, typed)).value();
            EXPECT_EQ(sent.getOptionType(), each.optionType) << pair;
            EXPECT_EQ(sent.getExpiryDate(), each.expiry) << pair;
            EXPECT_EQ(sent.getStrikePrice(), each.strike) << pair;

            QStringList checks;
            // One bad term at a time, with the code filled in so that the demand for a name,
            // symbol or code is met. A fault can then come from the date alone, and below from the
            // strike alone.
            if (LookupRules::validateData(on(pair, {.code = "7", .expiryDate = "1JAN14"})))
                checks << u"expiry"_s;
            if (LookupRules::validateData(on(pair, {.code = "7", .strikePrice = "abc"})))
                checks << u"strike"_s;
            EXPECT_EQ(checks.join(u' '), each.checks) << pair;
            // A strike that reads as no number would go out as "NaN".
            EXPECT_EQ(LookupRules::criteria(on(pair, {.strikePrice = "abc"})).value().getStrikePrice(), "") << pair;
        }
    }
}

TEST(LookupForm, ScalesTheStrikeBySegment)
{
    // The scaled strike is cut to a whole number: 12.505 * 100 = 1250.5 goes out as 1250. MCXSX
    // OPTIDX sends the typed text with just the spaces removed.
    const std::pair<const char*, const char*> cases[]{
        {"NSE OPTSTK", "1250"},     {"DGCX OPTCUR", "1250"},        {"MCXSX OPTIDX", "12.505"},
        {"MCXSX OPTCUR", "125050"}, {"NSECDS OPTCUR", "125050000"}, {"BSECDS OPTCUR", "125050000"},
    };
    for (const auto& [pair, sent] : cases)
        EXPECT_EQ(LookupRules::criteria(on(pair, {.strikePrice = " 12.505"})).value().getStrikePrice(), sent) << pair;
}

ScripPtr listedIn(int segmentId, const QString& instrument = {})
{
    // Segment and instrument are what the reference data tests depend on; the token and symbol are
    // fillers.
    return Scrip::createScripFromDetails(segmentId, 1, u"X"_s, {}, {}, {}, {}, instrument);
}

QString valuesOf(const QList<InfoSlot>& facts)
{
    // Leaves the captions out, so that the order of the slots can be compared as one line of text.
    QStringList values;
    for (const InfoSlot& fact : facts)
        values << fact.value;
    return values.join(u' ');
}

TEST(ReferenceData, EachSegmentReadsItsOwnFields)
{
    QStringList fields;
    // Each value is its own position in the answer, so the expected texts below read as lists of
    // field numbers.
    for (int field = 0; field < 31; ++field)
        fields << u"Caption$%1"_s.arg(field);

    // Field 0 comes after fields 1 to 15 in every segment, followed by what the group adds. Fields
    // 16 and 17 are ordinary details in the first group but close the margin list in segments 5
    // and 7, so their meaning depends on the segment.
    const struct {
        QList<int> segments;
        const char* afterCommon;
        const char* margins;
    } cases[]{
        {{1, 3, 15, 31, 32, 33}, " 16", ""},
        {{2, 8, 13, 21}, "", ""},
        {{6, 18}, " 22 23 24", ""},
        {{5}, " 22 23 24", "18 19 20 21 16 17"},
        {{7}, " 22 23 24", "25 26 27 28 29 30 16 17"},
    };
    for (const auto& each : cases) {
        for (const int segment : each.segments) {
            const auto info = InstrumentInfo::read(fields.join(u'|'), *listedIn(segment));
            EXPECT_EQ(valuesOf(info.acDetails), u"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 0"_s + each.afterCommon)
                << segment;
            EXPECT_EQ(valuesOf(info.marginDetails), each.margins) << segment;
        }
    }
}

TEST(ReferenceData, ReadsAShortOrRaggedAnswer)
{
    // Field 1 has a third part, which is dropped, field 2 has no value and field 3 no caption. The
    // final '|' makes field 4 empty, and that gives no slot at all.
    const auto info = InstrumentInfo::read(u"Last$z|Name$a$b|Bare|$alone|"_s, *listedIn(7));
    // A field beyond the end of the answer still gets a slot, with "NA" as its value.
    const auto missing = [](int count) { return QList<InfoSlot>(count, {"", "NA"}); };
    const QList<InfoSlot> present{{"Name", "a"}, {"Bare", ""}, {"", "alone"}};
    const InfoSlot last{"Last", "z"};
    // Fields 5 to 15 are the 11 missing ones, then come field 0 and the missing 22 to 24. The 8
    // missing margins are fields 25 to 30, 16 and 17.
    EXPECT_TRUE(info.acDetails == present + missing(11) + QList{last} + missing(3));
    EXPECT_TRUE(info.marginDetails == missing(8));
}

TEST(ReferenceData, ThreeExchangesKeepSpotContractsUnderCom)
{
    // renameSpot() changes the scrip in place. Segment 6 shows that SPOT is kept elsewhere.
    for (const auto& [segment, name] : {std::pair{22, "COM"}, {26, "COM"}, {28, "COM"}, {6, "SPOT"}}) {
        const ScripPtr spot = listedIn(segment, u"SPOT"_s);
        InstrumentInfo::renameSpot(*spot);
        EXPECT_EQ(spot->getInstrumentName(), name) << segment;
    }
}

} // namespace
