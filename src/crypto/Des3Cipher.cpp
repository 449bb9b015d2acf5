/*
 * Runs three DES passes in place over the whole span; decryption undoes them last to first with
 * the same two keys.
 */
#include "crypto/Des3Cipher.h"

Des3Cipher::Des3Cipher(std::span<const char, keySize> key)
    : m_a(key.first<DesCipher::keySize>())
    , m_b(key.last<DesCipher::keySize>())
{
}

void Des3Cipher::encrypt(std::span<Block> blocks) const
{
    m_a.encrypt(blocks);
    m_b.decrypt(blocks);
    m_a.encrypt(blocks);
}

void Des3Cipher::decrypt(std::span<Block> blocks) const
{
    m_a.decrypt(blocks);
    m_b.encrypt(blocks);
    m_a.decrypt(blocks);
}
