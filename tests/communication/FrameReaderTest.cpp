/*
 * Feeds FrameReader streams of bytes cut at many places and checks that the same messages come out
 * in each mode, and that damaged, oversized or unreadable input costs nothing but itself. The
 * Channel helper keeps the keys beside the reader and hands them over on each call, because a
 * login answer changes them in the middle of a stream. For plain streams a second, simpler reader
 * serves as the model, and random input must give the same messages from both.
 */
#include "common/Numbers.h"
#include "common/bus/Parser.h"
#include "communication/FrameReader.h"
#include "support/Reference.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;
using Reference::frame;

namespace {

// Leaves both switches at their defaults. The damaged frames further down begin with byte 6, the
// marker of this mode before login.
const ChannelKeys defaultMode{.key = u"0123456789012345"_s};
const ChannelKeys plainMode{.encrypted = false, .compressed = false};

/// A message whose tag 65 holds its own length.
QString message(int code, const QString& body)
{
    // Padding to 119 and adding the last bar makes 120 characters for a short body, so the
    // three-digit length replaces ### without changing the size. The body must leave the total
    // between 100 and 999.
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
        // The keys are passed anew for each batch, so the frame that follows a login answer is
        // read with the new ones even when both came in one chunk.
        while (const auto messages = reader.next(keys)) {
            all += *messages;
            // Only the last message of a batch is looked at, so a login answer has to end its
            // frame.
            if (messages->last().contains(u"|64=102|"))
                keys = afterLogin(keys);
        }
        return all;
    }
};

// nextSize is asked once for each piece and must give at least 1, or the loop would not end.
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
    // A size of 1 cuts between all bytes, and the largest size hands over the whole stream at
    // once.
    for (qsizetype size = 1; size <= stream.size(); ++size)
        ASSERT_EQ(readInPieces(stream, keys, [&] { return size; }), expected) << "in pieces of " << size;

    // The fixed seed repeats the same cuts on every run. The upper bound is excluded, so pieces
    // have 1 to 89 bytes.
    QRandomGenerator random(4);
    for (int attempt = 0; attempt < 50; ++attempt)
        ASSERT_EQ(readInPieces(stream, keys, [&] { return random.bounded(1, 90); }), expected);
}

TEST(FrameReading, DeliversTheSameMessagesWhereverTheStreamIsCut)
{
    // The characters ₹, é and 😀 take 3, 2 and 4 bytes in UTF-8, so small pieces cut right through
    // them. The second message is the login answer.
    const QStringList sent{message(164, u"402=before login"_s), message(102, u"70=10000"_s), message(209, u"7=₹ é 😀"_s),
                           message(209, u"8=12345"_s), message(123, u"19=last"_s)};
    for (const bool encrypted : {true, false}) {
        for (const bool compressed : {true, false}) {
            const ChannelKeys before{encrypted, compressed, false, defaultMode.key};
            const ChannelKeys after = afterLogin(before);
            // What follows the login answer is framed with the new keys. The third and fourth
            // messages share one frame, and the empty text between the two separators must not
            // come out as a message.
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
        // Decoding drops a byte order mark at the start of a message, which leaves nothing of this one.
        frame(u"\uFEFF"_s, defaultMode),
    };
    // A good frame on either side shows that neither is lost. In "\00600009\00699999abc" the nine
    // bytes after the length are 1 + 5 + 3, so the inner start belongs to the payload. A reader
    // that took it for a frame would wait for 99999 bytes and swallow the good one.
    for (const QByteArray& damage : damages)
        expectWhereverCut(good + damage + good, defaultMode, {u"64=123|"_s, u"64=123|"_s});
}

TEST(FrameReading, SkipsFramesUnderAnUnusableKeyAndBombs)
{
    EXPECT_EQ(Channel{{.key = u"short"_s}}.read(frame(u"64=123|"_s, defaultMode)), QStringList());

    // One character beyond the limit is enough. The whole frame is passed over, and the one behind
    // it is still read.
    const QByteArray bomb = frame(QString(FrameReader::maxInflatedFrame + 1, u'a'), defaultMode);
    EXPECT_EQ(Channel{defaultMode}.read(bomb + frame(u"64=123|"_s, defaultMode)), QStringList{u"64=123|"_s});
}

TEST(FrameReading, AStatusLineDiscardsWhatIsHeld)
{
    const QString text = message(123, u"19=filled"_s);
    for (const ChannelKeys& keys : {defaultMode, plainMode}) {
        Channel channel{keys};
        // With its last 20 bytes missing the message is incomplete in both modes and stays held.
        EXPECT_EQ(channel.read(frame(text, keys).chopped(20)), QStringList());
        const QStringList messages = channel.read("HTTP/1.1 200 OK\r\n\r\n" + frame(text, keys));
        // In plain mode the status line itself comes out as a message of its own, so only texts
        // with a tag 64 are compared.
        EXPECT_EQ(messages.filter(u"64="_s), QStringList{text});
    }
}

TEST(FrameReading, APlainMessageEndsAtASeparatorANulOrItsOwnLength)
{
    const QString whole = message(123, u"19=filled"_s);
    // The second message claims 999 units but is ended by the first NUL, and the second NUL ends
    // an empty text that is not delivered. The last message has neither an end nor a length, so it
    // stays held and is not expected.
    const QByteArray stream = "64=1|\00264=2|65=999|\0\0"_ba + whole.toUtf8() + "\00264=3|no length|";
    expectWhereverCut(stream, plainMode, {u"64=1|"_s, u"64=2|65=999|"_s, whole});

    // Lengths count UTF-16 units, and half a character is none.
    expectWhereverCut(u"65=10|7=é₹"_s.toUtf8(), plainMode, {u"65=10|7=é₹"_s});
}

/// Whether a plain message that no separator has ended is as long as it says, judged afresh from its whole text.
bool judgedWhole(QStringView message)
{
    // A character whose bytes have not all arrived decodes to this sign at the end of the text, so
    // the message waits for the rest.
    if (message.endsWith(QChar::ReplacementCharacter))
        return false;
    // Only fields closed by a bar count, since "65=1" may still grow into "65=12". Without a bar
    // the index is -1, which leaves an empty view and so no length.
    const QStringView wholeFields = message.first(message.lastIndexOf(u'|') + 1);
    const QString length = Parser::FindValue(wholeFields, 65);
    // A message may already be longer than its length when that field is closed: "65=3|" has five
    // units and ends at once.
    return !length.isEmpty() && message.size() >= Utilities::toInt64(length);
}

/// The plain reader at its simplest: on every read, the message that waits for its end is decoded and judged again.
struct WholePlainReader {
    QByteArray held;
    // Set while the rest of an overlong message is still arriving, so that its later pieces are
    // dropped up to the next end.
    bool inOverlong = false;

    QStringList read(QByteArrayView chunk)
    {
        // Only a status line at the very start of a chunk counts, so the way a stream is cut
        // matters to the result.
        if (chunk.startsWith("HTTP")) {
            held.clear();
            inOverlong = false;
        }
        held.append(chunk);
        QStringList messages;
        while (!held.isEmpty()) {
            const auto end = std::ranges::find_if(held, [](char c) { return c == Frame::separator || !c; });
            const QByteArrayView piece(held.cbegin(), end);
            const bool ended = end != held.cend();
            const bool overlong = inOverlong || piece.size() > FrameReader::maxPlainMessage;
            const QString message = overlong ? QString() : QString::fromUtf8(piece);
            // Waits for more bytes with the text still held. An overlong message does not wait, so
            // what is held stays bounded.
            if (!ended && !overlong && !judgedWhole(message))
                break;
            // The extra byte is the separator or NUL itself. piece is a view into held, so the
            // text was decoded before this removal.
            held.remove(0, piece.size() + (ended ? 1 : 0));
            inOverlong = overlong && !ended;
            if (!message.isEmpty())
                messages << message;
        }
        return messages;
    }
};

/// A plain stream of lengths, true and false, among characters whole and broken, byte order marks and ends.
QByteArray randomPlainStream(QRandomGenerator& random)
{
    // Space stands between the pieces.
    static const QByteArrayList pieces = ("65= 65= | | = 64=209| 7= abc -3 +4 999999999999999999999 \x02 \0 HTTP "
                                          "\xC3\xA9 \xE2\x82\xB9 \xF0\x9F\x98\x80 \xEF\xBF\xBD \xEF\xBB\xBF "
                                          "\xC3 \xE2\x82 \xF0\x9F\x98 \x80 \xBF \xC0\xAF \xED\xA0\x80 \xF5 \xFF"_ba)
                                             .split(' ');
    QByteArray stream;
    for (int count = random.bounded(1, 40); count > 0; --count) {
        // About one piece in six is a number from 0 to 39, small enough for a stream of a few
        // pieces to reach, so that some lengths come true.
        if (random.bounded(6) == 0)
            stream += QByteArray::number(random.bounded(40));
        else
            stream += pieces[random.bounded(int(pieces.size()))];
    }
    return stream;
}

TEST(FrameReading, APlainStreamReadsAsIfEachReadJudgedTheWholeWaitingMessage)
{
    QRandomGenerator random(7);
    for (int attempt = 0; attempt < 20000; ++attempt) {
        const QByteArray stream = randomPlainStream(random);
        Channel channel{plainMode};
        WholePlainReader whole;
        QStringList read, expected;
        for (QByteArrayView rest = stream; !rest.isEmpty();) {
            // Pieces have 1 to 8 bytes, and both readers get the same ones, as a status line is
            // recognised by where a chunk starts.
            const qsizetype size = std::min(rest.size(), qsizetype(random.bounded(1, 9)));
            read += channel.read(rest.first(size));
            expected += whole.read(rest.first(size));
            rest = rest.sliced(size);
        }
        // The stream may hold broken characters and NULs, so a failure shows it in hexadecimal.
        ASSERT_EQ(read, expected) << stream.toHex(' ').toStdString();
    }
}

TEST(FrameReading, ALongPlainMessageThatTricklesInIsReadWhole)
{
    QString first = u"63=FIX3.0|64=209|65=#######|"_s;
    while (first.size() < 300'000)
        first += u"7=₹ 😀 é %1|"_s.arg(first.size());
    // Seven digits with leading zeros take the place of seven signs, so the size written is still
    // the size afterwards.
    first.replace(u"#######"_s, QString::number(first.size()).rightJustified(7, u'0'));
    const QString second = message(123, u"19=next"_s);
    // Were the first taken a byte early or late, it would lose a character or take one of the second.
    const QByteArray stream = (first + second).toUtf8();
    // One byte at a time means more than 300,000 reads. Decoding the whole waiting text on each,
    // as the model does, would cost the square of its length.
    EXPECT_EQ(readInPieces(stream, plainMode, [] { return 1; }), (QStringList{first, second}));
}

TEST(FrameReading, HoldsABoundedAmountAndRecovers)
{
    const QByteArray noise(FrameReader::maxPlainMessage / 4, 'x');
    const QString text = message(123, u"19=filled"_s);
    for (const ChannelKeys& keys : {defaultMode, plainMode}) {
        Channel channel{keys};
        // Seven quarters of the limit go in, so a plain reader passes it on the way. An enciphered
        // one finds no start of a frame in the noise and holds nothing.
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(channel.read(noise).size(), 0);
            EXPECT_LE(channel.reader.heldSize(), keys.encrypted ? 0 : FrameReader::maxPlainMessage);
        }
        // In plain mode the separator at the head of this frame ends the overlong noise, so the
        // message behind it is read whole.
        EXPECT_TRUE(channel.read(frame(text, keys)) == QStringList{text});
    }
}

} // namespace
