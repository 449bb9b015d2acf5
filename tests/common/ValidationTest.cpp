/*
 * Pins which texts each input check lets through and how a typed strike becomes hundredths. One
 * list of samples is filtered by every check, so the expected lists show directly where the checks
 * differ.
 */
#include "common/Validation.h"

using namespace Utilities;

TEST(Validation, EachCheckAcceptsItsOwnClasses)
{
    // The punctuation sample holds the direct ASCII neighbours of the digit and letter ranges,
    // such as "/" before "0" and "[" after "Z", to catch a bound off by one. The last two are a
    // letter and a digit outside ASCII.
    const QStringList texts{"", "09", "azAZ", "a1", "M&M-1", "!/:@[`{~", "#a!", "-1", "1.5", "A B", "\u00e9", "\u0967"};
    const auto accepted = [&](const auto& check) {
        QStringList result;
        std::copy_if(texts.begin(), texts.end(), std::back_inserter(result), check);
        return result;
    };

    using testing::ElementsAre;
    EXPECT_THAT(accepted(IsNumeric), ElementsAre("09"));
    EXPECT_THAT(accepted(IsInteger), ElementsAre("", "09"));
    EXPECT_THAT(accepted(IsAlpha), ElementsAre("azAZ"));
    EXPECT_THAT(accepted(IsSpecialChars), ElementsAre("!/:@[`{~"));
    EXPECT_THAT(accepted(IsAlphaNumericForProfile), ElementsAre("09", "azAZ", "a1", "M&M-1", "-1"));
    EXPECT_THAT(accepted([](QStringView text) { return IsAlphaNumeric(text, false); }),
                ElementsAre("09", "azAZ", "a1"));
    EXPECT_THAT(accepted([](QStringView text) { return IsAlphaNumeric(text, true); }),
                ElementsAre("09", "azAZ", "a1", "M&M-1", "!/:@[`{~", "#a!", "-1", "1.5"));
    EXPECT_THAT(accepted(IsFloat), ElementsAre("09", "-1", "1.5"));
    // A number at the start is enough; what follows it is ignored.
    EXPECT_TRUE(IsFloat(u"12abc"));
}

TEST(Validation, StrikesBecomeHundredths)
{
    // Digits past the second are cut, missing ones are filled with zeros, and a leading point
    // yields a leading zero.
    for (const auto& [typed, hundredths] : {std::pair{u"7", "700"},
                                            {u"1.5", "150"},
                                            {u".75", "075"},
                                            {u"3.149", "314"},
                                            {u"9.", "900"},
                                            {u"1.2.3", "120"}})
        EXPECT_EQ(ConvertToFloat(typed), hundredths);
    EXPECT_EQ(ConvertToFloat(u"1.5", true), "1.50");
}
