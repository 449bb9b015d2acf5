/*
 * Checks byte for byte the request that FrameWriter makes of a row of text: a marker for the mode,
 * a payload that is compressed first and encrypted second, and an HTTP Get around them. The
 * expected payloads are put together step by step with Reference instead of the writer. Further
 * tests cover keys taken from the settings and inputs for which nothing is written.
 */
#include "common/Settings.h"
#include "communication/FrameWriter.h"
#include "support/Reference.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;
using Reference::withLength;

namespace {

const QByteArray key = "0123456789012345";

ChannelKeys keys(bool encrypted, bool compressed, bool loggedIn = false)
{
    return {encrypted, compressed, loggedIn, QString::fromLatin1(key)};
}

// The frame stands in the request line as raw bytes, without any percent encoding.
QByteArray request(const QByteArray& frame)
{
    return "Get http://oms.test/" + frame
           + " HTTP/1.1\r\nAccept: */*\r\nAccept-Language: en-us\r\nAccept-Encoding: gzip, deflate\r\n"
             "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; .NET CLR 1.0.3705)\r\n"
             "Host: oms.test\r\nConnection: Keep-Alive\r\n\r\n";
}

TEST(FrameWriting, WritesTheFirstRowInEveryModeByteForByte)
{
    // Lengths that need every amount of zero fill.
    for (int extra = 0; extra < 9; ++extra) {
        const QString row = u"64=101|67=₹"_s + u"abcdefghi"_s.first(extra);
        const QByteArray compressed = withLength(Reference::compress(row.toUtf8()));
        const QByteArray encrypted = withLength(Reference::encryptPayload(key, row.toUtf8()));
        // The compressed payload already carries its length and gets a second one around the
        // encrypted result.
        const QByteArray both = withLength(Reference::encryptPayload(key, compressed));

        const std::pair<ChannelKeys, QByteArray> cases[] = {
            {keys(true, true), '\x06' + both},           {keys(true, true, true), '\x07' + both},
            {keys(true, false), '\x03' + encrypted},     {keys(true, false, true), '\x04' + encrypted},
            {keys(false, true), '\x05' + compressed},    {keys(false, true, true), '\x05' + compressed},
            {keys(false, false), '\x02' + row.toUtf8()}, {keys(false, false, true), '\x02' + row.toUtf8()},
        };
        // Login changes the marker only where there is encryption, from 6 to 7 and from 3 to 4;
        // markers 5 and 2 stay the same.
        for (const auto& [mode, frame] : cases) {
            EXPECT_EQ(FrameWriter::write(row, u"oms.test", mode), request(frame));
            // Only the text before the first ^^ is written, so the further rows change nothing.
            EXPECT_EQ(FrameWriter::write(row + u"^^second^^third"_s, u"oms.test", mode), request(frame));
        }
    }
}

TEST(FrameWriting, FollowsTheBrokersSwitchesAndTheLoginState)
{
    Constants::STR_ENCRYPT_KEY = QString::fromLatin1(key);
    Constants::bCompression = false;
    const auto written = [](bool loggedIn) {
        return FrameWriter::write(u"64=101|", u"oms.test", ChannelKeys::current(loggedIn, u"the session's key"_s));
    };
    // With compression off the marker is 3 and the key comes from the settings. After login it is
    // 4, and the session's own key is used.
    EXPECT_EQ(written(false), request('\x03' + withLength(Reference::encryptPayload(key, "64=101|"))));
    EXPECT_EQ(written(true), request('\x04' + withLength(Reference::encryptPayload("the session's key", "64=101|"))));
}

TEST(FrameWriting, FailsForAShortKeyOrAPayloadBeyondFiveDigits)
{
    // Fifteen characters are one short of a usable key.
    EXPECT_FALSE(FrameWriter::write(u"64=101|", u"oms.test", {.key = u"fifteen letters"_s}));

    // 99,992 is a multiple of 8 and needs no fill. One letter more is filled up to 100,000, which
    // no longer fits five digits.
    EXPECT_TRUE(FrameWriter::write(QString(99'992, u'a'), u"oms.test", keys(true, false)));
    EXPECT_FALSE(FrameWriter::write(QString(99'993, u'a'), u"oms.test", keys(true, false)));

    QRandomGenerator random(3);
    // Random letters from A to Y carry about 4.6 bits each, so 200,000 of them need some 116,000
    // bytes even when packed well, which is beyond five digits.
    QString incompressible(200'000, u' ');
    for (QChar& c : incompressible)
        c = QChar(random.bounded('A', 'Z'));
    EXPECT_FALSE(FrameWriter::write(incompressible, u"oms.test", keys(false, true)));
    EXPECT_FALSE(FrameWriter::write(incompressible, u"oms.test", keys(true, true)));
}

} // namespace
