#pragma once

#include "crypto/BlockCipher.h"

#include <QByteArray>

#include <stdexcept>

/// The data handed to a cipher was not whole blocks.
class CryptoPayloadException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// CBC mode over a block cipher, which must outlive it. Every call starts a new chain from a zero IV, adds no padding,
/// and throws `CryptoPayloadException` unless it is given whole blocks.
class CbcBlockCipher {
public:
    explicit CbcBlockCipher(const BlockCipher& cipher)
        : m_cipher(cipher)
    {
    }

    QByteArray encryptByte(QByteArrayView data) const;
    QByteArray decryptByte(QByteArrayView data) const;

private:
    const BlockCipher& m_cipher;
};
