#include "common/AlertVocabulary.h"

#include <gtest/gtest.h>

using namespace Utilities;

TEST(AlertVocabulary, IdsAndSignsConvert)
{
    EXPECT_EQ(getParamString("0"), "Last Traded Price");
    EXPECT_EQ(getParamString("11"), "Open Interest % Change");
    EXPECT_EQ(getParamString(" 24"), "Use Value");

    const QStringList signs{">=", "<=", ">", "<", "="};
    for (int id = 0; id < signs.size(); ++id) {
        EXPECT_EQ(getOperatorID(signs[id]), QString::number(id));
        EXPECT_EQ(getOperatorString(QString::number(id)), signs[id]);
    }
}

TEST(AlertVocabulary, AnythingElseIsNullRatherThanTheFirstRow)
{
    for (const char* text : {"", "x", "25", "-1", "==", "4294967296"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(getParamString(text), "null");
        EXPECT_EQ(getOperatorString(text), "null");
        EXPECT_EQ(getOperatorID(text), "null");
    }
}
