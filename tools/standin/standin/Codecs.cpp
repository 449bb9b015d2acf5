#include "standin/Codecs.h"

#include "standin/Deployment.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <bit>
#include <memory>

namespace standin {
namespace {

enum Direction { Decrypt = 0, Encrypt = 1 };

const uchar* bytesOf(const QByteArray& data)
{
    return reinterpret_cast<const uchar*>(data.constData());
}

uchar* roomIn(QByteArray& data)
{
    return reinterpret_cast<uchar*>(data.data());
}

std::optional<QByteArray> runCipher(const EVP_CIPHER* cipher, Direction direction, const QByteArray& key,
                                    const QByteArray& iv, bool padded, const QByteArray& data)
{
    if (key.size() < EVP_CIPHER_key_length(cipher))
        return {};
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    QByteArray result(data.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int length = 0;
    int rest = 0;
    if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, bytesOf(key), bytesOf(iv), direction)
        || !EVP_CIPHER_CTX_set_padding(context.get(), padded)
        || !EVP_CipherUpdate(context.get(), roomIn(result), &length, bytesOf(data), int(data.size()))
        || !EVP_CipherFinal_ex(context.get(), roomIn(result) + length, &rest))
        return {};
    return result.first(length + rest);
}

std::optional<QByteArray> aes(Direction direction, const QByteArray& data)
{
    return runCipher(EVP_aes_192_cbc(), direction, webKey.latin1(), webIv.latin1(), true, data);
}

std::optional<QByteArray> tripleDes(Direction direction, const QByteArray& data, const QString& keyText)
{
    // The trading servers make each key byte's parity odd through its high bit.
    QByteArray key = keyText.toUtf8();
    for (char& byte : key) {
        if (std::popcount(uchar(byte)) % 2 == 0)
            byte = char(byte ^ 0x80);
    }
    return runCipher(EVP_des_ede_cbc(), direction, key, QByteArray(8, '\0'), false, data);
}

} // namespace

QString encipherWeb(const QString& text)
{
    return QString::fromLatin1(aes(Encrypt, text.toUtf8()).value_or(QByteArray()).toHex());
}

std::optional<QString> decipherWeb(const QString& hex)
{
    const QByteArray data = QByteArray::fromHex(hex.toLatin1());
    if (data.toHex() != hex.toLatin1())
        return {};
    if (const auto plain = aes(Decrypt, data))
        return QString::fromUtf8(*plain);
    return {};
}

QByteArray encipherSocket(QByteArray data, const QString& key)
{
    data.append((8 - data.size() % 8) % 8, '\0');
    return tripleDes(Encrypt, data, key).value_or(QByteArray());
}

std::optional<QByteArray> decipherSocket(const QByteArray& data, const QString& key)
{
    return tripleDes(Decrypt, data, key);
}

QByteArray deflated(const QByteArray& data)
{
    uLongf length = compressBound(uLong(data.size()));
    QByteArray result(qsizetype(length), '\0');
    compress(roomIn(result), &length, bytesOf(data), uLong(data.size()));
    return result.first(qsizetype(length));
}

std::optional<QByteArray> inflated(const QByteArray& data)
{
    for (uLongf room = 4096;; room *= 4) {
        QByteArray result(qsizetype(room), '\0');
        uLongf length = room;
        auto consumed = uLong(data.size());
        const int status = uncompress2(roomIn(result), &length, bytesOf(data), &consumed);
        if (status == Z_OK && consumed == uLong(data.size()))
            return result.first(qsizetype(length));
        if (status != Z_BUF_ERROR || length < room)
            return {};
    }
}

} // namespace standin
