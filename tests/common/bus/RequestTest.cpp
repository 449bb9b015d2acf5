/*
 * Pins how requests are put together: header, fields, optional tail and the length that replaces a
 * "#" placeholder.
 */
#include "common/bus/Request.h"
#include "support/ManualClock.h"

using namespace Qt::StringLiterals;
using namespace Utilities;

TEST(Requests, LengthCountsItsOwnDigits)
{
    // The sizes cross from one to four digits; with each extra digit the length itself grows by
    // one.
    for (int size = 2; size <= 1010; ++size) {
        // Each filler is one UTF-16 unit but three bytes; the second "#" belongs to a value.
        const QString rest = QString(size - 2, QChar(0x20B9)) + u'#';
        const QString result = setMessageLength(u'#' + rest);
        ASSERT_EQ(result, QString::number(result.size()) + rest);
    }
    EXPECT_TRUE(setMessageLength(QString(98, u'#')).startsWith(u"99#"));
}

TEST(Requests, TradingRequestIsMeasuredUpToItsTail)
{
    ManualClock clock;
    clock.setNow({QDate(2024, 3, 5), QTime(0, 0, 5)});

    // The 49 characters run up to the bar before "^^"; the tail is not counted and its "#" stays.
    EXPECT_EQ(Request::trading(206).field("1=1$7=22").add(230, 1).tail().add(-100, u"a#b"_s).dropBar().text(),
              "63=CV3.0|64=206|65=49|66=00:00:05|1=1$7=22|230=1|^^|-100=a#b");
    // With no tail the whole text counts, without the dropped last bar, which makes 45.
    EXPECT_EQ(Request::trading(101).addIf(false, 69, "new").addIf(true, 322, "").add(-126, 0).dropBar().text(),
              "63=CV3.0|64=101|65=45|66=00:00:05|322=|-126=0");
    EXPECT_EQ(Request::headerWithoutLength(-53).add(1, 0).text(), "63=CV3.0|64=-53|65=#|66=00:00:05|1=0|");
}

TEST(Requests, WebRequestHasNoHeaderAndNoLength)
{
    EXPECT_EQ(Request::web(-34).dropBar().text(), "64=-34");
    EXPECT_EQ(Request::web(-25).add("Hours"_L1, "#").field("").add(14, 2147500000000).append("raw").dropBar().text(),
              "64=-25|Hours=#||14=2147500000000|raw");
}

TEST(Requests, TypedTextCannotAddFieldsOrCutTheFrame)
{
    EXPECT_EQ(replaceWithAlphaBetaChar("a|b=c|^^"), "a\021b\022c\021^^");

    for (const QString text : {"", "M&M LTD", "a=b^c#$", "\u20B9"})
        EXPECT_TRUE(isSafeTypedText(text)) << text;
    // Refused are the field bar, a doubled "^" and control characters, while a single "^" or "="
    // passes above.
    for (const QString& text : {u"a|1=2"_s, u"a^^"_s, u"a\002"_s, u"a\r\n"_s, u"\x7f"_s, QString(QChar(0))})
        EXPECT_FALSE(isSafeTypedText(text)) << text;
}
