#include "communication/FrameWriter.h"

#include "common/Delimiters.h"
#include "communication/Zlib.h"
#include "crypto/DESCrypto.h"

namespace {

QByteArray FormatLength(qsizetype length)
{
    return QByteArray::number(length).rightJustified(Frame::lengthDigits, '0');
}

std::optional<QByteArray> withLength(const std::optional<QByteArray>& payload)
{
    if (!payload)
        return std::nullopt;
    const QByteArray length = FormatLength(payload->size());
    if (length.size() > Frame::lengthDigits)
        return std::nullopt;
    return length + *payload;
}

std::optional<QByteArray> doCompression(const QByteArray& data)
{
    return withLength(Zlib::deflate(data));
}

/// Fills the last cipher block with zero bytes.
QByteArray HandleFragmentation(QByteArray data)
{
    while (data.size() % BlockCipher::blockSize != 0)
        data.append('\0');
    return data;
}

std::optional<QByteArray> doEncryption(const QByteArray& data, const QString& key)
{
    return withLength(DESCrypto(key.toUtf8()).encrypt(HandleFragmentation(data)));
}

// Not quite HTTP, but the trading servers expect it byte for byte.
QByteArray addHTTPHeader(const QByteArray& frame, const QByteArray& host)
{
    return "Get http://" + host + '/' + frame
           + " HTTP/1.1\r\n"
             "Accept: */*\r\n"
             "Accept-Language: en-us\r\n"
             "Accept-Encoding: gzip, deflate\r\n"
             "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; .NET CLR 1.0.3705)\r\n"
             "Host: "
           + host + "\r\nConnection: Keep-Alive\r\n\r\n";
}

} // namespace

std::optional<QByteArray> FrameWriter::write(QStringView message, QStringView host, const ChannelKeys& keys)
{
    if (const qsizetype rowEnd = message.indexOf(Constants::C_S_ROW_DELIMITER); rowEnd >= 0)
        message.truncate(rowEnd);

    std::optional<QByteArray> payload = message.toUtf8();
    if (keys.compressed)
        payload = doCompression(*payload);
    if (payload && keys.encrypted)
        payload = doEncryption(*payload, keys.key);
    if (!payload)
        return std::nullopt;
    return addHTTPHeader(keys.marker() + *payload, host.toUtf8());
}
