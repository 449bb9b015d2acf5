#pragma once

#include <QtGlobal>

#include <span>

/// A cipher of 8-byte blocks, each read as a big-endian number. It takes many blocks at a time and treats each on its
/// own, which lets the processor overlap their rounds.
class BlockCipher {
public:
    using Block = quint64;
    static constexpr int blockSize = sizeof(Block);

    virtual ~BlockCipher() = default;

    virtual void encrypt(std::span<Block> blocks) const = 0;
    virtual void decrypt(std::span<Block> blocks) const = 0;
};
