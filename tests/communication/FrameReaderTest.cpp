#include "communication/FrameReader.h"
#include "support/Reference.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;
using Reference::frame;

namespace {

const ChannelKeys defaultMode{.key = u"0123456789012345"_s};
const ChannelKeys plainMode{.encrypted = false, .compressed = false};

/// A message whose tag 65 holds its own length.
QString message(int code, const QString& body)
{
    QString text = u"63=FIX3.0|64=%1|65=###|%2|"_s.arg(code).arg(body).leftJustified(119, u'x') + u'|';
    return text.replace(u"###"_s, QString::number(text.size()));
}

ChannelKeys afterLogin(const ChannelKeys& keys)
{
    return {keys.encrypted, keys.compressed, true, u"the session's own key"_s};
}

/// Reads as a socket channel does: the login answer changes the keys at once.
struct Channel {
    ChannelKeys keys;
    FrameReader reader;

    QStringList read(QByteArrayView chunk)
    {
        QStringList all;
        reader.append(chunk);
        while (const auto messages = reader.next(keys)) {
            all += *messages;
            if (messages->last().contains(u"|64=102|"))
                keys = afterLogin(keys);
        }
        return all;
    }
};

QStringList readInPieces(QByteArrayView stream, const ChannelKeys& keys, const std::function<qsizetype()>& nextSize)
{
    Channel channel{keys};
    QStringList messages;
    while (!stream.isEmpty()) {
        const qsizetype size = std::min(nextSize(), stream.size());
        messages += channel.read(stream.first(size));
        stream = stream.sliced(size);
    }
    return messages;
}

void expectWhereverCut(const QByteArray& stream, const ChannelKeys& keys, const QStringList& expected)
{
    SCOPED_TRACE(testing::Message() << "marker " << int(keys.marker()));
    for (qsizetype size = 1; size <= stream.size(); ++size)
        ASSERT_EQ(readInPieces(stream, keys, [&] { return size; }), expected) << "in pieces of " << size;

    QRandomGenerator random(4);
    for (int attempt = 0; attempt < 50; ++attempt)
        ASSERT_EQ(readInPieces(stream, keys, [&] { return random.bounded(1, 90); }), expected);
}

TEST(FrameReading, DeliversTheSameMessagesWhereverTheStreamIsCut)
{
    const QStringList sent{message(164, u"402=before login"_s), message(102, u"70=10000"_s), message(209, u"7=₹ é 😀"_s),
                           message(209, u"8=12345"_s), message(123, u"19=last"_s)};
    for (const bool encrypted : {true, false}) {
        for (const bool compressed : {true, false}) {
            const ChannelKeys before{encrypted, compressed, false, defaultMode.key};
            const ChannelKeys after = afterLogin(before);
            const QByteArray stream = frame(sent[0], before) + frame(sent[1], before)
                                      + frame(sent[2] + u"\x02\x02"_s + sent[3], after) + frame(sent[4], after);
            expectWhereverCut(stream, before, sent);
        }
    }
}

TEST(FrameReading, SkipsWhatItCannotReadAndNothingElse)
{
    const QByteArray good = frame(u"64=123|"_s, defaultMode);
    // Damaged frames that hold what looks like the start of another, which must go with them.
    const QByteArray damages[] = {
        "HTTP/1.1 200 OK\r\nServer: oms\r\n\r\n",
        "\006",
        "\006-0008",
        "\0069999 ",
        "\00600000",
        "\00600009\00699999abc",
        "\00600008\00699999ab",
        frame(u"64=124|"_s, afterLogin(defaultMode)).replace('\006', '?'),
        frame(u"64=124|"_s, {.key = u"some other key.."_s}),
    };
    for (const QByteArray& damage : damages)
        expectWhereverCut(good + damage + good, defaultMode, {u"64=123|"_s, u"64=123|"_s});
}

TEST(FrameReading, SkipsFramesUnderAnUnusableKeyAndBombs)
{
    EXPECT_EQ(Channel{{.key = u"short"_s}}.read(frame(u"64=123|"_s, defaultMode)), QStringList());

    const QByteArray bomb = frame(QString(FrameReader::maxInflatedFrame + 1, u'a'), defaultMode);
    EXPECT_EQ(Channel{defaultMode}.read(bomb + frame(u"64=123|"_s, defaultMode)), QStringList{u"64=123|"_s});
}

TEST(FrameReading, AStatusLineDiscardsWhatIsHeld)
{
    const QString text = message(123, u"19=filled"_s);
    for (const ChannelKeys& keys : {defaultMode, plainMode}) {
        Channel channel{keys};
        EXPECT_EQ(channel.read(frame(text, keys).chopped(20)), QStringList());
        const QStringList messages = channel.read("HTTP/1.1 200 OK\r\n\r\n" + frame(text, keys));
        EXPECT_EQ(messages.filter(u"64="_s), QStringList{text});
    }
}

TEST(FrameReading, APlainMessageEndsAtASeparatorANulOrItsOwnLength)
{
    const QString whole = message(123, u"19=filled"_s);
    const QByteArray stream = "64=1|\00264=2|65=999|\0\0"_ba + whole.toUtf8() + "\00264=3|no length|";
    expectWhereverCut(stream, plainMode, {u"64=1|"_s, u"64=2|65=999|"_s, whole});

    // Lengths count UTF-16 units, and half a character is none.
    expectWhereverCut(u"65=10|7=é₹"_s.toUtf8(), plainMode, {u"65=10|7=é₹"_s});
}

TEST(FrameReading, HoldsABoundedAmountAndRecovers)
{
    const QByteArray noise(FrameReader::maxPlainMessage / 4, 'x');
    const QString text = message(123, u"19=filled"_s);
    for (const ChannelKeys& keys : {defaultMode, plainMode}) {
        Channel channel{keys};
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(channel.read(noise).size(), 0);
            EXPECT_LE(channel.reader.heldSize(), keys.encrypted ? 0 : FrameReader::maxPlainMessage);
        }
        EXPECT_TRUE(channel.read(frame(text, keys)) == QStringList{text});
    }
}

} // namespace
