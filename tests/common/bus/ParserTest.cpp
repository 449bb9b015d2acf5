/*
 * Pins two families of tag lookups over delimited text, together with the walkers that split it.
 * Both find the first element whose key is exactly the tag, but they treat spaces and a second "="
 * in the value differently. Callers rely on either behaviour, so they must not be merged.
 */
#include "common/Delimiters.h"
#include "common/bus/Parser.h"

using namespace Constants;
using namespace Qt::StringLiterals;

TEST(Lookups, DifferOnlyInTrimmingAndInnerEqualsSigns)
{
    // The fifth row holds near misses such as "064", "+64" and a bare "64" before the real key. In
    // the seventh, 4294967296 is 2^32 and would wrap to 0. An empty first value still wins over a
    // later one.
    const struct {
        QString message;
        int tag;
        QString ofUtilities;
        QString ofParser;
    } cases[] = {
        {"64=1|19= text |", 19, "text", " text "},
        {"19= a=b ", 19, " a=b ", " a"},
        {"64=209|64=128", 64, "209", "209"},
        {"64=|64=128", 64, "", ""},
        {"064=1|+64=2| 64=3|164=4|-64=5|64|19=64=6||64=7", 64, "7", "7"},
        {"100=a|-100=b", -100, "b", "b"},
        {"=a|-0=b|4294967296=c|0=d", 0, "d", "d"},
        {"63=x|", 64, "", ""},
        {"", 64, "", ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.message);
        const QStringList list = Parser::Split(each.message, C_S_FIELD_DELIMITER);
        EXPECT_EQ(Utilities::FindValueInString(each.message, each.tag), each.ofUtilities);
        EXPECT_EQ(Utilities::FindValue(list, each.tag), each.ofUtilities);
        EXPECT_EQ(Parser::FindValue(each.message, each.tag), each.ofParser);
        EXPECT_EQ(Parser::FindValue(each.message, QString::number(each.tag)), each.ofParser);
        EXPECT_EQ(Parser::FindArrayValue(list, QString::number(each.tag)), each.ofParser);
    }
}

TEST(Lookups, WalkYieldsEveryElementOnce)
{
    // Pieces that are empty or lack "=" are left out, and the value starts after the first "=".
    const auto walk = [](QStringView text, char16_t delimiter) {
        QStringList seen;
        for (const auto& element : Parser::elements(text, delimiter))
            seen << u"%1:%2"_s.arg(element.key, element.value());
        return seen;
    };
    EXPECT_EQ(walk(u"|1=2$7=22|bare||Index= 5|8=", u'|'), (QStringList{"1:2$7=22", "Index:5", "8:"}));
    EXPECT_EQ(walk(u"1=2$7=22$", u'$'), (QStringList{"1:2", "7:22"}));
    EXPECT_EQ(walk({}, u'|'), QStringList());
}

TEST(Lookups, PiecesKeepTheirPositions)
{
    QStringList seen;
    // A single "^" does not separate rows. Empty rows are kept, even at the end, so later ones
    // hold their index.
    for (const QStringView row : Parser::pieces(u"a^b^^^^c^^"_s, C_S_ROW_DELIMITER))
        seen << row.toString();
    EXPECT_EQ(seen, (QStringList{"a^b", "", "c", ""}));

    // A null string has no pieces, an empty one has a single empty piece.
    EXPECT_EQ(Parser::Split(QString(), C_S_FIELD_DELIMITER).size(), 0);
    EXPECT_EQ(Parser::Split("", C_S_FIELD_DELIMITER).size(), 1);
}
