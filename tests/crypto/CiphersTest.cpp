/*
 * Checks AES and two-key triple DES, both in CBC mode, against published vectors and against
 * OpenSSL on random data. The ciphers add no padding, so input has to be whole blocks and output
 * is equally long. Wrong sizes give no value from AES and DESCrypto, while the CbcBlockCipher
 * underneath throws.
 */
#include "crypto/AES.h"
#include "crypto/CbcBlockCipher.h"
#include "crypto/DESCrypto.h"
#include "support/Reference.h"

#include <QRandomGenerator>

namespace {

QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

QByteArray randomBytes(QRandomGenerator& random, int size)
{
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

struct Vector {
    const char* key;
    const char* plain;
    const char* cipher;
};

TEST(Aes, PassesTheFipsVectors)
{
    // With a zero vector the first CBC block equals the bare block cipher, so the single-block
    // vectors apply unchanged.
    const QByteArray zeroIv(16, '\0');
    const char* plain = "00112233445566778899aabbccddeeff";
    for (const Vector& vector : {
             Vector{"000102030405060708090a0b0c0d0e0f", plain, "69c4e0d86a7b0430d8cdb78070b4c55a"},
             Vector{"000102030405060708090a0b0c0d0e0f1011121314151617", plain, "dda97ca4864cdfe06eaf70a0ec0d7191"},
             Vector{"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", plain,
                    "8ea2b7ca516745bfeafc49904b496089"},
         }) {
        EXPECT_EQ(AES::encrypt(hex(vector.key), hex(vector.plain), zeroIv), hex(vector.cipher));
        EXPECT_EQ(AES::decrypt(hex(vector.key), hex(vector.cipher), zeroIv), hex(vector.plain));
    }
}

TEST(Aes, AgreesWithOpenSslOnRandomKeysAndData)
{
    // A fixed seed gives the same keys and data on each run, so a failure can be repeated.
    QRandomGenerator random(1);
    for (const EVP_CIPHER* reference : {EVP_aes_128_cbc(), EVP_aes_192_cbc(), EVP_aes_256_cbc()}) {
        // Starting at zero blocks includes empty data, which must give an empty result and not a
        // refusal.
        for (int blocks = 0; blocks < 40; ++blocks) {
            const QByteArray key = randomBytes(random, EVP_CIPHER_key_length(reference));
            const QByteArray iv = randomBytes(random, 16);
            const QByteArray plain = randomBytes(random, 16 * blocks);
            const QByteArray cipher = Reference::encrypt(reference, key, iv, plain);
            ASSERT_EQ(AES::encrypt(key, plain, iv), cipher);
            ASSERT_EQ(AES::decrypt(key, cipher, iv), plain);
        }
    }
}

TEST(Aes, RefusesWrongSizes)
{
    // Each row breaks one size and keeps the others valid: no key, a key of 20, data of 17 and a
    // vector of 15 bytes.
    for (const auto& [key, data, iv] : {std::array{0, 16, 16}, {20, 16, 16}, {24, 17, 16}, {24, 16, 15}}) {
        EXPECT_FALSE(AES::encrypt(QByteArray(key, 'k'), QByteArray(data, 'd'), QByteArray(iv, 'i')));
        EXPECT_FALSE(AES::decrypt(QByteArray(key, 'k'), QByteArray(data, 'd'), QByteArray(iv, 'i')));
    }
}

TEST(TripleDes, PassesTheFipsVectorsOfSingleDesWithEqualKeyHalves)
{
    for (const Vector& vector : {
             Vector{"0123456789abcdef", "4e6f772069732074", "3fa40e8a984d4815"},
             Vector{"0101010101010101", "8000000000000000", "95f8a5e5dd31d900"},
             Vector{"8001010101010101", "0000000000000000", "95a8d72813daa94d"},
             Vector{"7ca110454a1a6e57", "01a1d6d039776742", "690f5b0d9a26939b"},
         }) {
        // Triple DES encrypts, decrypts and encrypts again. With equal halves the first two steps
        // cancel out, which leaves single DES and lets its vectors serve here.
        const DESCrypto cipher(hex(vector.key).repeated(2));
        EXPECT_EQ(cipher.encrypt(hex(vector.plain)), hex(vector.cipher));
        EXPECT_EQ(cipher.decrypt(hex(vector.cipher)), hex(vector.plain));
    }
}

TEST(TripleDes, AgreesWithOpenSslOnRandomKeysAndData)
{
    QRandomGenerator random(2);
    for (int blocks = 0; blocks < 100; ++blocks) {
        const QByteArray key = randomBytes(random, 16);
        const QByteArray plain = randomBytes(random, 8 * blocks);
        const QByteArray expected = Reference::encryptPayload(key, plain);
        // Between 0 and 8 bytes are added to the key. The reference gets the first 16 alone, so
        // bytes beyond those must have no effect.
        const DESCrypto cipher(key + randomBytes(random, blocks % 9));
        ASSERT_EQ(cipher.encrypt(plain), expected);
        ASSERT_EQ(cipher.decrypt(expected), plain);
    }
}

TEST(TripleDes, FixesParityThroughTheHighBit)
{
    const QByteArray key = "0123456789Aa1248";
    const QByteArray plain = "sixteen bytes...";
    const auto standard = [&](const QByteArray& standardKey) {
        return Reference::encrypt(EVP_des_ede_cbc(), standardKey, QByteArray(8, '\0'), plain);
    };
    // DES wants an odd number of set bits in each key byte and keeps the lowest bit for parity.
    // Here the highest bit is flipped instead: '0' is 0x30 with two bits set and becomes 0xb0,
    // while '1' is 0x31 with three and stays.
    EXPECT_EQ(DESCrypto(key).encrypt(plain), standard(hex("b03132b334b5b63738b9c16131323438")));
    // The highest bit is part of the key proper, so this fix changes the cipher text. A standard
    // library given the raw key gets a different result.
    EXPECT_NE(DESCrypto(key).encrypt(plain), standard(key));
}

TEST(TripleDes, RefusesShortKeysAndBrokenBlocks)
{
    // A key needs at least 16 bytes and data a multiple of 8; the rows miss one of these at a
    // time.
    for (const auto& [key, data] : {std::array{0, 8}, {15, 8}, {16, 9}}) {
        EXPECT_FALSE(DESCrypto(QByteArray(key, 'k')).encrypt(QByteArray(data, 'd')));
        EXPECT_FALSE(DESCrypto(QByteArray(key, 'k')).decrypt(QByteArray(data, 'd')));
    }

    const DesCipher des(std::array<char, 8>{});
    EXPECT_THROW(CbcBlockCipher(des).encryptByte("123456789"), CryptoPayloadException);
    EXPECT_THROW(CbcBlockCipher(des).decryptByte("123456789"), CryptoPayloadException);
}

} // namespace
