/*
 * Pins how prices move between wire integers, shown text and typed input. The segment and its
 * locator choose the number of decimals, and those details then steer where the point is set and
 * how many digits are kept. Display cuts surplus digits, while a typed price given as a double is
 * rounded to the nearest unit, so the two directions must not share a rounding rule.
 */
#include "common/Instruments.h"
#include "common/Prices.h"
#include "common/Segments.h"

using namespace Constants;
using namespace Utilities;

TEST(Prices, DecimalsDependOnSegmentAndLocator)
{
    constexpr DecimalDetails two{2, 2, 100, 100};
    constexpr DecimalDetails three{3, 3, 1000, 1000};
    constexpr DecimalDetails four{4, 4, 10000, 10000};
    // Seven decimals are implied in the wire integer but four are shown; the last two members are
    // the matching powers of ten.
    constexpr DecimalDetails seven{7, 4, 10000000, 10000};
    // A locator sets the decimals by its size: "1000" gives three, "5" gives none with a factor of
    // 5. Text that holds no positive number falls back to two, as does "100000" in segment 25.
    // Segments such as 11 or 13 keep their own decimals whatever the locator says.
    const struct {
        QList<int> segments;
        QString locator;
        DecimalDetails expected;
    } cases[] = {
        {{11, 12}, "100", four},
        {{13, 14, 38, 39}, "100", seven},
        {{15, 16, 25, 27, 31, 32}, "1000", three},
        {{15, 25}, "10000", four},
        {{27}, "5", {0, 0, 5, 5}},
        {{25}, "100000", two},
        {{15, 25}, "", two},
        {{31}, "0", two},
        {{16}, "abc", two},
        {{32}, "-1000", two},
        {{1, 2, 3, 5, 21}, "10000", two},
    };
    for (const auto& each : cases) {
        for (const int segment : each.segments)
            EXPECT_EQ(getExchangeDecimalDetails(segment, 0, each.locator), each.expected) << segment << each.locator;
    }
    EXPECT_EQ(getExchangeDecimalDetails(C_V_NSX_SPOT, C_V_INSTRUMENT_INDEX), two);
    EXPECT_EQ(getExchangeDecimalDetails(C_V_BSECDX_SPOT, C_V_INSTRUMENT_INDEX), seven);
}

TEST(Prices, WireIntegersAreShownCutNeverRounded)
{
    // Without a point the last digits become decimals, padded with zeros: "5" with four implied
    // gives 0.0005. Text that already has a point is not shifted. A kept count of 0 means no
    // cutting, and one larger than the digits present adds none.
    const struct {
        QString wire;
        int implied;
        int kept;
        QString shown;
    } cases[] = {
        {"150", 2, 0, "1.50"},        {"5", 4, 0, "0.0005"},        {"", 2, 0, "0.00"},
        {"0150", 2, 0, "01.50"},      {"-0150", 2, 0, "-1.50"},     {"+5", 2, 0, "+0.05"},
        {"-150 ", 2, 0, "-1.50"},     {"-", 2, 0, "-0.00"},         {"835699999", 7, 4, "83.5699"},
        {"-999", 7, 4, "-0.0000"},    {"150", 2, 4, "1.50"},        {"1.5", 2, 0, "1.50"},
        {".5", 2, 0, "0.50"},         {"1.23956", 2, 0, "1.23956"}, {"1.23956", 2, 2, "1.23"},
        {"-150.00", 2, 0, "-150.00"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ConvertToDecimal(each.wire, each.implied, each.kept), each.shown) << each.wire;

    const auto currency = getExchangeDecimalDetails(C_V_NSX_DERIVATIVES, 0);
    EXPECT_EQ(ConvertToDecimal(u"2147500999", currency), "214.7500");
    // The smallest qint64 has no positive counterpart, so the sign cannot be removed by negating
    // the number.
    EXPECT_EQ(ConvertToDecimal(std::numeric_limits<qint64>::min(), currency), "-922337203685.4775");

    for (const auto& [value, shown] : {std::pair{u"", "0.00"}, {u"5", "0.05"}, {u"950", "9.50"}, {u"12.349", "12.34"}})
        EXPECT_EQ(ConvertIndexToDecimal(value), shown);
}

TEST(Prices, FixedDecimalsPadOrCut)
{
    EXPECT_EQ(RoundOff(u"12", 2), "12.00");
    EXPECT_EQ(RoundOff(u"12.3496", 2), "12.34");
    EXPECT_EQ(RoundOff(u"12.3"), "12.3");
    EXPECT_EQ(FormatDecimal(100, 2), "100.00");
    EXPECT_EQ(FormatDecimal(-2.678, 2), "-2.67");
    // Written in its shortest usual form this value carries an exponent, which cutting at a point
    // would misread.
    EXPECT_EQ(FormatDecimal(2.5e-7, 4), "0.0000");
}

TEST(Prices, TypedPricesRoundToTheNearestUnitHalvesUpward)
{
    EXPECT_EQ(ConvertPriceToPaise(99.99, 100), 9999);
    // 10.125 is exact in binary, so 1012.5 is a true half and goes up to 1013. 1.005 is stored
    // slightly below its decimal value and gives 100. Upward means towards positive infinity,
    // hence -2.5 becomes -2.
    EXPECT_EQ(ConvertPriceToPaise(10.125, 100), 1013);
    EXPECT_EQ(ConvertPriceToPaise(1.005, 100), 100);
    EXPECT_EQ(ConvertPriceToPaise(-2.5, 1), -2);
    EXPECT_EQ(ConvertPriceToPaise(214.7525, 10000000), 2147525000);
    // 1e17 times 100 is 1e19, beyond the qint64 maximum of about 9.2e18, so there is no result.
    EXPECT_EQ(ConvertPriceToPaise(1e17, 100), std::nullopt);
    EXPECT_EQ(ConvertPriceToPaise(std::nan(""), 100), std::nullopt);
}

TEST(Prices, TypedStrikesAreScaledExactly)
{
    // Scaling works on the typed digits and cuts the rest: 0.125 times 100 gives 12. A second
    // point ends the number, so "1.2.3" counts as 1.2. Empty text is "0", but text without a
    // digit, or a product too large, is "NaN".
    const struct {
        QString typed;
        int factor;
        QString wire;
    } cases[] = {
        {"", 100, "0"},
        {"7", 100, "700"},
        {"1.5", 10000, "15000"},
        {"-1.5", 100, "-150"},
        {"-.5", 100, "-50"},
        {"9.", 100, "900"},
        {"0.125", 100, "12"},
        {"12.500", 100, "1250"},
        {"1.2.3", 100, "120"},
        {"abc", 100, "NaN"},
        {".", 100, "NaN"},
        {"999999999999999999", 100, "NaN"},
        {"300.25", 10000000, "3002500000"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(convertToWholeNumberWithoutDecimal(each.typed, each.factor), each.wire) << each.typed;
}

TEST(Prices, EveryCharacterAfterThePointCountsAsADecimal)
{
    EXPECT_TRUE(IsValidDecimalDigit(u"12.34", 2));
    EXPECT_TRUE(IsValidDecimalDigit(u"12", 0));
    EXPECT_TRUE(IsValidDecimalDigit(u"12.", 0));
    EXPECT_FALSE(IsValidDecimalDigit(u"12.345", 2));
    // The second point counts too: "2.3" is three characters, over the limit of two.
    EXPECT_FALSE(DecDigitsBFX(u"1.2.3", 2));
}
