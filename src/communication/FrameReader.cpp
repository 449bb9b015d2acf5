#include "communication/FrameReader.h"

#include "common/Numbers.h"
#include "common/Tags.h"
#include "common/bus/Parser.h"

#include <algorithm>

namespace {

std::optional<qsizetype> readLength(QByteArrayView field)
{
    qsizetype length = 0;
    for (const char digit : field) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        length = 10 * length + (digit - '0');
    }
    return length;
}

QByteArrayView before(QByteArrayView bytes, char end)
{
    const qsizetype size = bytes.indexOf(end);
    return size < 0 ? bytes : bytes.first(size);
}

QStringList splitMessages(QByteArrayView text)
{
    // Zero bytes fill the last cipher block.
    text = before(text, '\0');

    QStringList messages;
    for (qsizetype start = 0; start < text.size();) {
        const QByteArrayView message = before(text.sliced(start), Frame::separator);
        if (!message.isEmpty())
            messages.append(QString::fromUtf8(message));
        start += message.size() + 1;
    }
    return messages;
}

/// Whether a message that no separator has ended yet is as long as it says it is.
bool isComplete(QStringView message)
{
    // The read may have ended inside a character, or inside the digits of the length.
    if (message.endsWith(QChar::ReplacementCharacter))
        return false;
    const QStringView wholeFields = message.first(message.lastIndexOf(u'|') + 1);
    const QString length = Parser::FindValue(wholeFields, Constants::C_V_TAG_MSGLENGTH);
    return !length.isEmpty() && message.size() >= Utilities::toInt64(length);
}

} // namespace

void FrameReader::append(QByteArrayView chunk)
{
    // A status line opens a new answer, so what is held will never be completed.
    if (chunk.startsWith("HTTP")) {
        m_position = m_buffer.size();
        m_inOverlongMessage = false;
    }
    m_buffer.remove(0, m_position).append(chunk);
    m_position = 0;
}

std::optional<QStringList> FrameReader::next(const ChannelKeys& keys)
{
    if (!keys.encrypted && !keys.compressed) {
        const auto message = takePlainMessage();
        return message ? std::optional(QStringList{*message}) : std::nullopt;
    }

    while (const auto payload = takePayload(keys.marker())) {
        if (QStringList messages = decode(*payload, keys); !messages.isEmpty())
            return messages;
    }
    return std::nullopt;
}

std::optional<QByteArrayView> FrameReader::takePayload(char marker)
{
    constexpr qsizetype headerSize = 1 + Frame::lengthDigits;

    while (true) {
        m_position += before(unread(), marker).size();
        const QByteArrayView frame = unread();
        if (frame.size() < headerSize)
            return std::nullopt;

        if (const auto length = readLength(frame.sliced(1, Frame::lengthDigits))) {
            if (frame.size() < headerSize + *length)
                return std::nullopt;
            m_position += headerSize + *length;
            return frame.sliced(headerSize, *length);
        }
        ++m_position;
    }
}

QStringList FrameReader::decode(QByteArrayView payload, const ChannelKeys& keys)
{
    std::optional<QByteArray> decrypted;
    if (keys.encrypted) {
        if (keys.key != m_key) {
            m_key = keys.key;
            m_cipher = DESCrypto(m_key.toUtf8());
        }
        decrypted = m_cipher.decrypt(payload);
        if (!decrypted)
            return {};
        payload = *decrypted;
    }
    if (!keys.compressed)
        return splitMessages(payload);

    const auto inflated = m_inflater.inflate(payload);
    return inflated ? splitMessages(*inflated) : QStringList();
}

std::optional<QString> FrameReader::takePlainMessage()
{
    while (!unread().isEmpty()) {
        const QByteArrayView rest = unread();
        const auto* end = std::find_if(rest.begin(), rest.end(), [](char c) { return c == Frame::separator || !c; });
        const QByteArrayView piece(rest.begin(), end);
        const bool ended = end != rest.end();
        const bool overlong = m_inOverlongMessage || piece.size() > maxPlainMessage;

        const QString message = overlong ? QString() : QString::fromUtf8(piece);
        if (!ended && !overlong && !isComplete(message))
            break;

        m_position += piece.size() + (ended ? 1 : 0);
        m_inOverlongMessage = overlong && !ended;
        if (!message.isEmpty())
            return message;
    }
    return std::nullopt;
}
