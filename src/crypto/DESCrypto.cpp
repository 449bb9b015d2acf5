/*
 * Wraps the throwing CBC class so that an unusable key or length yields no result: a short key
 * leaves the cipher unset, and both directions ask accepts() before they dereference it.
 */
#include "crypto/DESCrypto.h"

#include "crypto/CbcBlockCipher.h"

DESCrypto::DESCrypto(QByteArrayView key)
{
    if (key.size() >= Des3Cipher::keySize)
        m_cipher.emplace(std::span(key).first<Des3Cipher::keySize>());
}

std::optional<QByteArray> DESCrypto::encrypt(QByteArrayView data) const
{
    if (!accepts(data))
        return std::nullopt;
    return CbcBlockCipher(*m_cipher).encryptByte(data);
}

std::optional<QByteArray> DESCrypto::decrypt(QByteArrayView data) const
{
    if (!accepts(data))
        return std::nullopt;
    return CbcBlockCipher(*m_cipher).decryptByte(data);
}

bool DESCrypto::accepts(QByteArrayView data) const
{
    return m_cipher && data.size() % BlockCipher::blockSize == 0;
}
