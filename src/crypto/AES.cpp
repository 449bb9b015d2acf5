/*
 * Encrypts and decrypts whole buffers with AES, using substitution tables that are computed at
 * compile time instead of being listed. Both entry points check the three sizes, expand the key
 * once, then walk the data block by block while carrying the previous cipher block along as the
 * chain. Both directions share one key schedule, which decryption reads from back to front.
 * Nothing is kept between calls.
 */
#include "crypto/AES.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

namespace AES {
namespace {

/// Four columns of four bytes, column by column.
using Block = std::array<quint8, blockSize>;
using Substitution = std::array<quint8, 256>;
using RoundKeys = std::vector<Block>;

/// Doubling in GF(2^8).
constexpr quint8 twice(quint8 value)
{
    // The shift happens in an int, so a set high bit moves to bit 8, where the ninth bit of 0x11B
    // cancels it: 0x80 gives 0x100 ^ 0x11B = 0x1B.
    return quint8((value << 1) ^ (value >> 7) * 0x11B);
}

constexpr Substitution sBox = [] {
    // 3 generates the field, so the inverse of its n-th power is its (255 - n)-th.
    Substitution powers{1};
    // Multiplying by 3 is the value plus its double. Entry 255 comes round to 1 again, and the
    // loop below needs it for n = 0.
    for (size_t n = 1; n < powers.size(); ++n)
        powers[n] = powers[n - 1] ^ twice(powers[n - 1]);

    // Zero is no power of 3 and has no inverse, so the loop never reaches its entry and it is set
    // here.
    Substitution box{0x63};
    for (size_t n = 0; n < 255; ++n) {
        // For n = 0 this is 1, the inverse of 1, and box[1] becomes 0x1F ^ 0x63 = 0x7C.
        const quint8 x = powers[255 - n];
        box[powers[n]] = x ^ std::rotl(x, 1) ^ std::rotl(x, 2) ^ std::rotl(x, 3) ^ std::rotl(x, 4) ^ 0x63;
    }
    return box;
}();

// Entry i names the byte that moves into position i: position 1 takes byte 5, one column further
// on in the same row.
constexpr Block shiftRows{0, 5, 10, 15, 4, 9, 14, 3, 8, 13, 2, 7, 12, 1, 6, 11};

template <size_t Size>
constexpr std::array<quint8, Size> inverted(const std::array<quint8, Size>& permutation)
{
    // Needs a true permutation of 0 to Size - 1; a repeated value would leave some entry at zero
    // unnoticed.
    std::array<quint8, Size> inverse{};
    for (size_t i = 0; i < Size; ++i)
        inverse[permutation[i]] = quint8(i);
    return inverse;
}

constexpr Substitution inverseSBox = inverted(sBox);
constexpr Block inverseShiftRows = inverted(shiftRows);

RoundKeys expandKey(QByteArrayView key)
{
    const auto keyWords = size_t(key.size()) / 4;
    Q_ASSERT(keyWords >= 4);
    // One key before the first round and one for each round: 11, 13 or 15 blocks for 4, 6 or 8 key
    // words.
    RoundKeys roundKeys(keyWords + 7);
    // Key words run on across block borders: with a 6-word key, word 5 lies in block 1 at byte 4.
    const auto wordAt = [&](size_t i) { return &roundKeys[i / 4][i % 4 * 4]; };

    for (size_t i = 0; i < keyWords; ++i)
        std::memcpy(wordAt(i), key.data() + 4 * i, 4);

    quint8 roundConstant = 1;
    for (size_t i = keyWords; i < 4 * roundKeys.size(); ++i) {
        std::array<quint8, 4> word{};
        std::copy_n(wordAt(i - 1), 4, word.begin());
        if (i % keyWords == 0) {
            // Substitutes the word rotated by one byte. The right side is complete before the
            // assignment, so the old bytes are still there to read.
            word = {quint8(sBox[word[1]] ^ roundConstant), sBox[word[2]], sBox[word[3]], sBox[word[0]]};
            roundConstant = twice(roundConstant);
        } else if (keyWords == 8 && i % keyWords == 4) {
            word = {sBox[word[0]], sBox[word[1]], sBox[word[2]], sBox[word[3]]};
        }
        for (size_t byte = 0; byte < 4; ++byte)
            wordAt(i)[byte] = wordAt(i - keyWords)[byte] ^ word[byte];
    }
    return roundKeys;
}

Block add(Block state, const Block& other)
{
    for (size_t i = 0; i < state.size(); ++i)
        state[i] ^= other[i];
    return state;
}

Block substituteAndShift(const Block& state, const Substitution& box, const Block& order)
{
    // A separate result is needed because bytes are read from positions that may already have been
    // written. Substitution works on single bytes, so the same function with both inverted tables
    // undoes the step.
    Block result{};
    for (size_t i = 0; i < state.size(); ++i)
        result[i] = box[state[order[i]]];
    return result;
}

Block mixColumns(const Block& state)
{
    Block result{};
    for (size_t column = 0; column < state.size(); column += 4) {
        const quint8* in = &state[column];
        // Row a followed by b, c, d needs 2a ^ 3b ^ c ^ d, which equals a ^ sum ^ 2(a ^ b); this
        // takes one doubling per byte.
        const quint8 sum = in[0] ^ in[1] ^ in[2] ^ in[3];
        for (size_t row = 0; row < 4; ++row)
            result[column + row] = in[row] ^ sum ^ twice(in[row] ^ in[(row + 1) % 4]);
    }
    return result;
}

Block inverseMixColumns(const Block& state)
{
    // The inverse polynomial is the forward one times 4x^2 + 5.
    Block scaled{};
    // Flipping bit 1 of the index finds the byte two rows away in the same column.
    for (size_t i = 0; i < state.size(); ++i)
        scaled[i] = state[i] ^ twice(twice(state[i] ^ state[i ^ 2]));
    return mixColumns(scaled);
}

Block encryptBlock(Block state, const RoundKeys& keys)
{
    state = add(state, keys.front());
    // Stops short of the last key, because the final round has no column mixing.
    for (size_t round = 1; round + 1 < keys.size(); ++round)
        state = add(mixColumns(substituteAndShift(state, sBox, shiftRows)), keys[round]);
    return add(substituteAndShift(state, sBox, shiftRows), keys.back());
}

Block decryptBlock(Block state, const RoundKeys& keys)
{
    state = add(state, keys.back());
    // Undoes the steps of encryptBlock in opposite order, so the key is added before the columns
    // are unmixed.
    for (size_t round = keys.size() - 2; round > 0; --round)
        state = inverseMixColumns(add(substituteAndShift(state, inverseSBox, inverseShiftRows), keys[round]));
    return add(substituteAndShift(state, inverseSBox, inverseShiftRows), keys.front());
}

Block blockAt(QByteArrayView bytes, qsizetype offset)
{
    Block block{};
    std::memcpy(block.data(), bytes.data() + offset, block.size());
    return block;
}

bool sizesFit(QByteArrayView key, QByteArrayView data, QByteArrayView iv)
{
    // Empty data passes and gives an empty result, not a missing one.
    return (key.size() == 16 || key.size() == 24 || key.size() == 32) && iv.size() == blockSize
           && data.size() % blockSize == 0;
}

} // namespace

std::optional<QByteArray> encrypt(QByteArrayView key, QByteArrayView data, QByteArrayView iv)
{
    if (!sizesFit(key, data, iv))
        return std::nullopt;

    const RoundKeys keys = expandKey(key);
    QByteArray result(data.size(), Qt::Uninitialized);
    Block chain = blockAt(iv, 0);
    for (qsizetype offset = 0; offset < data.size(); offset += blockSize) {
        chain = encryptBlock(add(blockAt(data, offset), chain), keys);
        std::memcpy(result.data() + offset, chain.data(), chain.size());
    }
    return result;
}

std::optional<QByteArray> decrypt(QByteArrayView key, QByteArrayView data, QByteArrayView iv)
{
    if (!sizesFit(key, data, iv))
        return std::nullopt;

    const RoundKeys keys = expandKey(key);
    QByteArray result(data.size(), Qt::Uninitialized);
    Block chain = blockAt(iv, 0);
    for (qsizetype offset = 0; offset < data.size(); offset += blockSize) {
        const Block cipher = blockAt(data, offset);
        const Block plain = add(decryptBlock(cipher, keys), chain);
        std::memcpy(result.data() + offset, plain.data(), plain.size());
        // The chain is the cipher block, not the plain one, just as encrypt fed it forward.
        chain = cipher;
    }
    return result;
}

} // namespace AES
