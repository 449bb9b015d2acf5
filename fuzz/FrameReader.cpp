#include "communication/FrameReader.h"

#include "Fuzz.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QStringList read(QByteArrayView stream, qsizetype chunkSize, const ChannelKeys& keys)
{
    FrameReader reader;
    QStringList all;
    for (qsizetype start = 0; start < stream.size(); start += chunkSize) {
        reader.append(stream.sliced(start, std::min(chunkSize, stream.size() - start)));
        while (const auto messages = reader.next(keys))
            all += *messages;
    }
    for (const QString& message : all)
        require(!message.isEmpty() && !message.contains(u'\0') && !message.contains(u'\2'), "a message is one piece");
    return all;
}

/// Chance finds no way through the cipher and zlib's checksum, so the input is also tried as a sound frame's content.
QByteArray framed(QByteArray payload, const ChannelKeys& keys)
{
    if (keys.compressed)
        payload = Zlib::deflate(payload).value();
    if (keys.encrypted)
        payload = DESCrypto(keys.key.toUtf8()).encrypt(payload.append(7 - (payload.size() + 7) % 8, '\0')).value();
    return keys.marker() + QByteArray::number(payload.size()).rightJustified(Frame::lengthDigits, '0') + payload;
}

} // namespace

// The first byte picks the mode and the size of a read; the rest is the stream.
void fuzz(QByteArrayView input)
{
    if (input.isEmpty())
        return;
    const auto choice = quint8(input.front());
    const ChannelKeys keys{bool(choice & 1), bool(choice & 2), bool(choice & 4), u"0123456789012345"_s};
    const bool hasFrames = keys.encrypted || keys.compressed;

    QByteArray stream = input.sliced(1).toByteArray();
    if (hasFrames && (choice & 8))
        stream = framed(stream, keys) + stream;

    const QStringList whole = read(stream, stream.size(), keys);
    const QStringList cut = read(stream, 1 + (choice >> 4), keys);
    // A read that starts with "HTTP" discards what is held, and a plain message may lie about its length.
    if (hasFrames && !stream.contains("HTTP"))
        require(cut == whole, "messages do not depend on where the stream is cut");
}
