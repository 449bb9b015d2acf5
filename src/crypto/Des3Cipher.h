#pragma once

#include "crypto/DesCipher.h"

/// Two-key triple-DES: encrypt with the first half of the key, decrypt with the second, encrypt with the first.
class Des3Cipher final : public BlockCipher {
public:
    static constexpr int keySize = 2 * DesCipher::keySize;

    explicit Des3Cipher(std::span<const char, keySize> key);

    void encrypt(std::span<Block> blocks) const override;
    void decrypt(std::span<Block> blocks) const override;

private:
    DesCipher m_a;
    DesCipher m_b;
};
