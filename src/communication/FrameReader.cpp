#include "communication/FrameReader.h"

#include "common/Numbers.h"
#include "common/Tags.h"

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
        // A byte order mark alone decodes to nothing.
        if (QString decoded = QString::fromUtf8(message); !decoded.isEmpty())
            messages.append(std::move(decoded));
        start += message.size() + 1;
    }
    return messages;
}

constexpr QByteArrayView byteOrderMark("\xEF\xBB\xBF");

bool isContinuation(char byte)
{
    return (uchar(byte) & 0xC0) == 0x80;
}

/// The bytes that a character beginning with this byte takes, or 1 for a byte that begins none.
int sequenceLength(char byte)
{
    const auto value = uchar(byte);
    if (value >= 0xC2 && value <= 0xDF)
        return 2;
    if (value >= 0xE0 && value <= 0xEF)
        return 3;
    if (value >= 0xF0 && value <= 0xF4)
        return 4;
    return 1;
}

/// Whether UTF-8 text decodes the same when cut before `at`: no character, whole or broken, spans the cut. A byte that
/// is no continuation begins a character or stands for one alone; a continuation does too when no byte close enough
/// before it begins a character long enough to take it.
bool isCharacterBoundary(QByteArrayView bytes, qsizetype at)
{
    if (!isContinuation(bytes[at]))
        return true;
    for (qsizetype back = 1; back <= 3 && back <= at; ++back) {
        if (sequenceLength(bytes[at - back]) > back)
            return false;
    }
    return true;
}

/// The text of bytes that begin at a character boundary. `QString::fromUtf8` drops a byte order mark at the start of
/// what it is given, which is right only at the start of the message: inside it, the mark is a character.
QString decodeFrom(QByteArrayView bytes, bool atStart)
{
    QString text;
    while (!atStart && bytes.startsWith(byteOrderMark)) {
        text += QChar(QChar::ByteOrderMark);
        bytes = bytes.sliced(byteOrderMark.size());
    }
    return text + QString::fromUtf8(bytes);
}

} // namespace

void FrameReader::append(QByteArrayView chunk)
{
    // A status line opens a new answer, so what is held will never be completed.
    if (chunk.startsWith("HTTP")) {
        m_position = m_buffer.size();
        m_inOverlongMessage = false;
        m_plain = {};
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
    m_plain = {};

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
        qsizetype end = m_plain.scanned;
        for (; end < rest.size() && rest[end] != Frame::separator && rest[end]; ++end) {
            if (rest[end] == '|' && !m_plain.length)
                noteField(rest, end);
        }
        m_plain.scanned = end;
        const QByteArrayView piece = rest.first(end);
        const bool ended = end != rest.size();
        const bool overlong = m_inOverlongMessage || piece.size() > maxPlainMessage;
        if (!ended && !overlong && !isComplete(piece))
            break;

        const QString message = overlong ? QString() : QString::fromUtf8(piece);
        m_position += piece.size() + (ended ? 1 : 0);
        m_inOverlongMessage = overlong && !ended;
        m_plain = {};
        if (!message.isEmpty())
            return message;
    }
    return std::nullopt;
}

void FrameReader::noteField(QByteArrayView message, qsizetype end)
{
    QByteArrayView field = message.sliced(m_plain.fieldStart, end - m_plain.fieldStart);
    if (m_plain.fieldStart == 0 && field.startsWith(byteOrderMark))
        field = field.sliced(byteOrderMark.size());
    m_plain.fieldStart = end + 1;

    static const QByteArray lengthTag = QByteArray::number(Constants::C_V_TAG_MSGLENGTH);
    const qsizetype equals = field.indexOf('=');
    if (equals < 0 || field.first(equals) != lengthTag)
        return;
    const QByteArrayView value = before(field.sliced(equals + 1), '=');
    m_plain.length = decodeFrom(value, false);
}

/// Whether the message is as long as its first whole length field says, counting UTF-16 units. The read may have
/// ended inside a character, or inside the digits of the length.
bool FrameReader::isComplete(QByteArrayView message)
{
    if (!m_plain.length || m_plain.length->isEmpty())
        return false;
    const qint64 length = Utilities::toInt64(*m_plain.length);
    // No character takes less than a byte.
    if (message.size() < length)
        return false;

    qsizetype boundary = message.size() - 1;
    while (boundary > m_plain.counted && !isCharacterBoundary(message, boundary))
        --boundary;
    if (boundary > m_plain.counted) {
        m_plain.units +=
            decodeFrom(message.sliced(m_plain.counted, boundary - m_plain.counted), m_plain.counted == 0).size();
        m_plain.counted = boundary;
    }
    const QString last = decodeFrom(message.sliced(m_plain.counted), m_plain.counted == 0);
    return !last.endsWith(QChar::ReplacementCharacter) && m_plain.units + last.size() >= length;
}
