/*
 * Tries the cipher in both directions under fixed keys: the input as cipher text, as a text to
 * encipher and restore, and as raw blocks that end in padding of its own choosing.
 */
#include "communication/WebCipher.h"

#include "Fuzz.h"
#include "common/Settings.h"
#include "crypto/AES.h"

using namespace Constants;
using namespace Qt::StringLiterals;

void fuzz(QByteArrayView input)
{
    // The lengths matter: AES takes a key of 24 bytes here and a start vector of one block, 16
    // bytes.
    C_V_MSGCODES_OPEN = u"twenty-four characters.."_s;
    C_V_MSGCODES_OPEN_I = u"sixteen letters."_s;

    // Latin-1 gives each byte one character, so no input is altered before the round trip.
    const QString text = QString::fromLatin1(input);
    // Each byte is two hex digits, so a block is 32 characters.
    if (AES::decryptString(text))
        require(text.size() % (2 * AES::blockSize) == 0, "cipher text is whole blocks");
    require(AES::decryptString(AES::encryptString(text)) == text, "a text comes back unchanged");

    // Enciphered as it is, the input decides what the padding check gets to see.
    const auto cipher = AES::encrypt(C_V_MSGCODES_OPEN.toUtf8(), input, C_V_MSGCODES_OPEN_I.toUtf8());
    if (cipher && !input.isEmpty() && AES::decryptString(QString::fromLatin1(cipher->toHex())))
        require(input.back() >= 1 && input.back() <= AES::blockSize, "padding is 1 to 16 bytes");
}
