#pragma once

#include "crypto/BlockCipher.h"

#include <array>

/// DES (FIPS 46-3), with the trading servers' adjustment of the key bytes.
class DesCipher final : public BlockCipher {
public:
    static constexpr int keySize = 8;
    /// Each round's 48 key bits, as two words of four 6-bit groups: those for the odd and for the even S-boxes.
    using Schedule = std::array<std::array<quint32, 2>, 16>;

    explicit DesCipher(std::span<const char, keySize> key);

    void encrypt(std::span<Block> blocks) const override;
    void decrypt(std::span<Block> blocks) const override;

private:
    Schedule m_encryption{};
    Schedule m_decryption{};
};
