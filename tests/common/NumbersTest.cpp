/*
 * Pins how numbers are read from the start of a text and how a double is written back as plain
 * digits. Each table row goes through both readers, which part at a point, an exponent or an
 * overflow.
 */
#include "common/Numbers.h"

#include <gtest/gtest.h>

using namespace Utilities;

TEST(Numbers, ReadsTheNumberAtTheStartOfAText)
{
    const struct {
        QString text;
        std::optional<qint64> integer;
        std::optional<double> real;
    } cases[]{
        {" \t-12.5abc", -12, -12.5},
        {"+7", 7, 7},
        {".5", {}, 0.5},
        {"1e3x", 1, 1000},
        {"2147500000", 2147500000, 2147500000},
        {"", {}, {}},
        {"--1", {}, {}},
        {"inf", {}, {}},
        {"1e999", 1, {}},
        {"99999999999999999999", {}, 1e20},
    };
    for (const auto& [text, integer, real] : cases) {
        EXPECT_EQ(leadingInteger(text), integer) << text;
        EXPECT_EQ(leadingReal(text), real) << text;
    }
    // 4294967297 is 2^32 + 1, so merely dropping the high bits would give 1.
    EXPECT_EQ(toInt(u"4294967297"), 0);
}

TEST(Numbers, ShortestTextHasNoExponent)
{
    EXPECT_EQ(shortestText(2.5e-7), "0.00000025");
    EXPECT_EQ(shortestText(1e21), "1000000000000000000000");
    EXPECT_EQ(shortestText(-101.5), "-101.5");
    EXPECT_EQ(shortestText(-0.0), "0");
}
