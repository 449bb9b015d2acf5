/*
 * Computes DES in place on 64-bit blocks. The constructor turns the key into sixteen round keys
 * and stores them in both orders, so encryption and decryption run the same code with a different
 * schedule. Blocks pass through the rounds four at a time, and the remainder singly. The combined
 * tables, the schedule layout and the rotation of the halves depend on one another, so a change to
 * one needs matching changes to the others.
 */
#include "crypto/DesCipher.h"

#include <algorithm>
#include <bit>

namespace {

using Block = BlockCipher::Block;
using Schedule = DesCipher::Schedule;

// The tables of FIPS 46-3. Bits are numbered from 1, starting at the high bit.
// clang-format off
constexpr std::array<quint8, 56> permutedChoice1{
    57, 49, 41, 33, 25, 17,  9,  1, 58, 50, 42, 34, 26, 18, 10,  2, 59, 51, 43, 35, 27, 19, 11,  3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15,  7, 62, 54, 46, 38, 30, 22, 14,  6, 61, 53, 45, 37, 29, 21, 13,  5, 28, 20, 12,  4};
constexpr std::array<quint8, 48> permutedChoice2{
    14, 17, 11, 24,  1,  5,  3, 28, 15,  6, 21, 10, 23, 19, 12,  4, 26,  8, 16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
// Running totals, not steps: each round rotates the original halves afresh, and the last total of
// 28 is a full turn.
constexpr std::array<quint8, 16> keyRotations{1, 2, 4, 6, 8, 10, 12, 14, 15, 17, 19, 21, 23, 25, 27, 28};
constexpr std::array<quint8, 32> permutationP{
    16,  7, 20, 21, 29, 12, 28, 17,  1, 15, 23, 26,  5, 18, 31, 10,
     2,  8, 24, 14, 32, 27,  3,  9, 19, 13, 30,  6, 22, 11,  4, 25};
constexpr std::array<std::array<quint8, 64>, 8> sBoxes{{
    {14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7,
      0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8,
      4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0,
     15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13},
    {15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10,
      3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5,
      0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15,
     13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9},
    {10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8,
     13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1,
     13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7,
      1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12},
    { 7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15,
     13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9,
     10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4,
      3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14},
    { 2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9,
     14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6,
      4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14,
     11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3},
    {12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11,
     10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8,
      9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6,
      4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13},
    { 4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1,
     13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6,
      1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2,
      6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12},
    {13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7,
      1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2,
      7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8,
      2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11}}};
// clang-format on

constexpr quint64 selectBits(quint64 value, int width, std::span<const quint8> positions)
{
    // Builds the result from its high end, one bit per listed position. With width 64, position 57
    // is fetched by a shift of 7.
    quint64 result = 0;
    for (const int position : positions)
        result = result << 1 | (value >> (width - position) & 1);
    return result;
}

// Each S-box joined with P. During the rounds both halves are kept rotated left by one bit, which lines up the 6-bit
// groups of the expansion with byte boundaries; these outputs are rotated to match.
constexpr auto spBoxes = [] {
    std::array<std::array<quint32, 64>, 8> boxes{};
    for (size_t box = 0; box < boxes.size(); ++box) {
        for (size_t input = 0; input < 64; ++input) {
            // The outer two bits choose the row and the middle four the column: input 43, binary
            // 101011, reads row 3, column 5.
            const size_t row = (input >> 4 & 2) | (input & 1);
            const size_t column = input >> 1 & 15;
            // Puts the four output bits where P expects them: box 0 in the top four bits, box 7 in
            // the lowest.
            const quint64 output = quint64(sBoxes[box][16 * row + column]) << (28 - 4 * box);
            boxes[box][input] = std::rotl(quint32(selectBits(output, 32, permutationP)), 1);
        }
    }
    return boxes;
}();

quint64 adjustedKey(std::span<const char> key)
{
    quint64 result = 0;
    // The unsigned type matters: popcount rejects a plain char, and a negative one would smear its
    // sign over the bytes before it. Bytes with an even number of set bits have the high bit
    // flipped, so 0x03 becomes 0x83 while 0x07 stays.
    for (const quint8 byte : key) {
        // The trading servers fix parity through the high bit, which changes the effective key.
        result = result << 8 | (std::popcount(byte) % 2 == 0 ? byte ^ 0x80 : byte);
    }
    return result;
}

Schedule makeSchedule(quint64 key)
{
    constexpr quint64 halfMask = (1 << 28) - 1;
    const quint64 halves = selectBits(key, 64, permutedChoice1);

    Schedule schedule{};
    for (size_t round = 0; round < schedule.size(); ++round) {
        const int count = keyRotations[round];
        // For a count of 28 the mask removes the left part and the right part is the half itself,
        // unchanged.
        const auto rotated = [count](quint64 half) { return (half << count | half >> (28 - count)) & halfMask; };
        const quint64 bits = selectBits(rotated(halves >> 28) << 28 | rotated(halves & halfMask), 56, permutedChoice2);
        for (size_t box = 0; box < 8; ++box) {
            quint32& word = schedule[round][box % 2];
            // Boxes alternate between the two words, and each group fills the low six bits of a
            // byte. Box 0 ends in the top byte of word 0 and box 7 in the bottom byte of word 1,
            // where feistel looks for them.
            word = word << 8 | quint32(bits >> (42 - 6 * box) & 63);
        }
    }
    return schedule;
}

// The state between rounds, with each half rotated left by one bit.
struct Halves {
    quint32 left;
    quint32 right;
};

inline void swapBits(quint32& high, quint32& low, int distance, quint32 mask)
{
    // Marks the selected bits that differ, then flips them on both sides, which exchanges them.
    // With high 0xF0, low 0, distance 4 and mask 0x0F0F0F0F the difference is 0x0F, leaving high 0
    // and low 0xF0 >> 4 = 0x0F. A second identical call restores both.
    const quint32 difference = (high >> distance ^ low) & mask;
    low ^= difference;
    high ^= difference << distance;
}

inline Halves initialPermutation(Block block)
{
    auto left = quint32(block >> 32);
    auto right = quint32(block);
    // These five exchanges together make up the initial permutation, without moving bits one by
    // one.
    swapBits(left, right, 4, 0x0F0F0F0F);
    swapBits(left, right, 16, 0x0000FFFF);
    swapBits(right, left, 2, 0x33333333);
    swapBits(right, left, 8, 0x00FF00FF);
    swapBits(left, right, 1, 0x55555555);
    return {std::rotl(left, 1), std::rotl(right, 1)};
}

inline Block finalPermutation(Halves halves)
{
    // The halves are crossed here because DES leaves out the swap after its last round. Each
    // exchange is its own inverse, so the same five in opposite order undo the initial
    // permutation.
    quint32 left = std::rotr(halves.right, 1);
    quint32 right = std::rotr(halves.left, 1);
    swapBits(left, right, 1, 0x55555555);
    swapBits(right, left, 8, 0x00FF00FF);
    swapBits(right, left, 2, 0x33333333);
    swapBits(left, right, 16, 0x0000FFFF);
    swapBits(left, right, 4, 0x0F0F0F0F);
    return Block(left) << 32 | right;
}

Q_ALWAYS_INLINE quint32 feistel(quint32 half, const Schedule::value_type& key)
{
    // With the half already rotated left by one, turning it back by four brings the expansion
    // groups of boxes 0, 2, 4 and 6 into the low six bits of each byte. The groups of boxes 1, 3,
    // 5 and 7 are there without turning.
    const quint32 odd = std::rotr(half, 4) ^ key[0];
    const quint32 even = half ^ key[1];
    return spBoxes[0][odd >> 24 & 63] ^ spBoxes[2][odd >> 16 & 63] ^ spBoxes[4][odd >> 8 & 63] ^ spBoxes[6][odd & 63]
           ^ spBoxes[1][even >> 24 & 63] ^ spBoxes[3][even >> 16 & 63] ^ spBoxes[5][even >> 8 & 63]
           ^ spBoxes[7][even & 63];
}

// A round mostly waits for its table look-ups. Taking several blocks through it together fills that time.
template <size_t... Lane>
void runSideBySide(Block* blocks, const Schedule& schedule)
{
    std::array lanes{initialPermutation(blocks[Lane])...};
    // Two rounds per step let the halves trade roles without being swapped, which relies on an
    // even number of rounds.
    for (size_t round = 0; round < schedule.size(); round += 2) {
        ((lanes[Lane].left ^= feistel(lanes[Lane].right, schedule[round])), ...);
        ((lanes[Lane].right ^= feistel(lanes[Lane].left, schedule[round + 1])), ...);
    }
    ((blocks[Lane] = finalPermutation(lanes[Lane])), ...);
}

void run(std::span<Block> blocks, const Schedule& schedule)
{
    // Ten blocks make two groups of four, and the last two go through the loop below. An empty
    // span does nothing.
    for (; blocks.size() >= 4; blocks = blocks.subspan(4))
        runSideBySide<0, 1, 2, 3>(blocks.data(), schedule);
    for (Block& block : blocks)
        runSideBySide<0>(&block, schedule);
}

} // namespace

DesCipher::DesCipher(std::span<const char, keySize> key)
    : m_encryption(makeSchedule(adjustedKey(key)))
{
    // A Feistel round is undone by repeating it with the same key, so decryption only needs the
    // round keys in opposite order.
    std::reverse_copy(m_encryption.begin(), m_encryption.end(), m_decryption.begin());
}

void DesCipher::encrypt(std::span<Block> blocks) const
{
    run(blocks, m_encryption);
}

void DesCipher::decrypt(std::span<Block> blocks) const
{
    run(blocks, m_decryption);
}
