/*
 * Chains 8-byte blocks over the referenced cipher, holding each as a big-endian number. Encryption
 * goes block by block, since each input needs the previous output, while decryption passes the
 * whole buffer in one call and removes the chaining afterwards.
 */
#include "crypto/CbcBlockCipher.h"

#include <QVarLengthArray>
#include <QtEndian>

namespace {

using Block = BlockCipher::Block;
constexpr qsizetype blockSize = BlockCipher::blockSize;

Block blockAt(QByteArrayView data, qsizetype index)
{
    return qFromBigEndian<Block>(data.data() + index * blockSize);
}

} // namespace

QByteArray CbcBlockCipher::encryptByte(QByteArrayView data) const
{
    if (data.size() % blockSize != 0)
        throw CryptoPayloadException("Invalid encryption paylod length");

    QByteArray result(data.size(), Qt::Uninitialized);
    Block chain = 0;
    for (qsizetype i = 0; i < data.size() / blockSize; ++i) {
        chain ^= blockAt(data, i);
        // The cipher works in place, so chain is now both the output block and the mask for the
        // next one.
        m_cipher.encrypt({&chain, 1});
        qToBigEndian(chain, result.data() + i * blockSize);
    }
    return result;
}

QByteArray CbcBlockCipher::decryptByte(QByteArrayView data) const
{
    if (data.size() % blockSize != 0)
        throw CryptoPayloadException("Invalid decryption paylod length");

    // No block depends on the decryption of another, so the cipher gets them all at once.
    QVarLengthArray<Block> blocks(data.size() / blockSize);
    for (qsizetype i = 0; i < blocks.size(); ++i)
        blocks[i] = blockAt(data, i);
    m_cipher.decrypt(blocks);

    QByteArray result(data.size(), Qt::Uninitialized);
    char* out = result.data();
    // The previous cipher block is read from data, because blocks already holds decrypted values.
    for (qsizetype i = 0; i < blocks.size(); ++i)
        qToBigEndian<Block>(blocks[i] ^ (i > 0 ? blockAt(data, i - 1) : 0), out + i * blockSize);
    return result;
}
