#pragma once

#include "crypto/Des3Cipher.h"

#include <QByteArray>

#include <optional>

/// The cipher of socket payloads: two-key triple-DES in CBC mode, from a zero IV at every call. Only the first 16 bytes
/// of the key count. There is no result for a shorter key, or for data that is not whole 8-byte blocks.
class DESCrypto {
public:
    explicit DESCrypto(QByteArrayView key = {});

    std::optional<QByteArray> encrypt(QByteArrayView data) const;
    std::optional<QByteArray> decrypt(QByteArrayView data) const;

private:
    bool accepts(QByteArrayView data) const;

    std::optional<Des3Cipher> m_cipher;
};
