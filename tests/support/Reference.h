#pragma once

#include "communication/ChannelKeys.h"

#include <QByteArray>

#include <openssl/evp.h>

#include <bit>
#include <memory>

/// The servers' side of the ciphers and frames, made of OpenSSL and zlib alone, to hold our own against.
namespace Reference {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

inline const uchar* bytes(const QByteArray& data)
{
    return reinterpret_cast<const uchar*>(data.constData());
}

/// Encrypts whole blocks, without padding.
inline QByteArray encrypt(const EVP_CIPHER* cipher, const QByteArray& key, const QByteArray& iv, const QByteArray& data)
{
    const CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    QByteArray result(data.size(), '\0');
    int size = 0;
    EVP_EncryptInit_ex(context.get(), cipher, nullptr, bytes(key), bytes(iv));
    EVP_EncryptUpdate(context.get(), reinterpret_cast<uchar*>(result.data()), &size, bytes(data), int(data.size()));
    return result.first(size);
}

/// The key that standard triple-DES needs to agree with the trading servers.
inline QByteArray effectiveKey(QByteArray key)
{
    for (char& byte : key) {
        if (std::popcount(uchar(byte)) % 2 == 0)
            byte = char(byte ^ 0x80);
    }
    return key;
}

/// Zero-fills and encrypts a socket payload.
inline QByteArray encryptPayload(const QByteArray& key, QByteArray data)
{
    data.append((8 - data.size() % 8) % 8, '\0');
    return encrypt(EVP_des_ede_cbc(), effectiveKey(key), QByteArray(8, '\0'), data);
}

inline QByteArray compress(const QByteArray& data)
{
    // Qt puts the length in four bytes before the zlib data.
    return qCompress(data).sliced(4);
}

inline QByteArray withLength(const QByteArray& payload)
{
    return QByteArray::number(payload.size()).rightJustified(5, '0') + payload;
}

/// A text as a trading server sends it.
inline QByteArray frame(const QString& text, const ChannelKeys& keys)
{
    QByteArray payload = keys.compressed ? compress(text.toUtf8()) : text.toUtf8();
    if (keys.encrypted)
        payload = encryptPayload(keys.key.toUtf8(), payload);
    return keys.marker() + (keys.encrypted || keys.compressed ? withLength(payload) : payload);
}

} // namespace Reference
