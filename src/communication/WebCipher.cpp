/*
 * Turns text into padded, enciphered hex and back. `decryptString` is also the test of whether a
 * text was enciphered at all: it checks the digits, the decryption and the padding in turn, and
 * gives nothing at the first that does not fit.
 */
#include "communication/WebCipher.h"

#include "common/Numbers.h"
#include "common/Settings.h"
#include "crypto/AES.h"

#include <algorithm>

using namespace Constants;

namespace AES {
namespace {

bool isHexDigit(QChar c)
{
    return Utilities::isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

} // namespace

QString encryptString(QStringView text)
{
    QByteArray plain = text.toUtf8();
    // Always 1 to `blockSize` bytes: with blocks of 16, a text of 5 bytes gets 11 bytes of value
    // 11, and one of 16 bytes gets a whole further block.
    const qsizetype padding = blockSize - plain.size() % blockSize;
    plain.append(padding, char(padding));

    const auto cipher = encrypt(C_V_MSGCODES_OPEN.toUtf8(), plain, C_V_MSGCODES_OPEN_I.toUtf8());
    return cipher ? QString::fromLatin1(cipher->toHex()) : QString();
}

std::optional<QString> decryptString(QStringView hex)
{
    if (hex.isEmpty())
        return QString();
    // QByteArray::fromHex would skip whatever is not a digit.
    if (hex.size() % 2 != 0 || !std::all_of(hex.begin(), hex.end(), isHexDigit))
        return std::nullopt;

    const auto plain =
        decrypt(C_V_MSGCODES_OPEN.toUtf8(), QByteArray::fromHex(hex.toLatin1()), C_V_MSGCODES_OPEN_I.toUtf8());
    if (!plain)
        return std::nullopt;

    const int padding = quint8(plain->back());
    if (padding < 1 || padding > blockSize || !plain->endsWith(QByteArray(padding, char(padding))))
        return std::nullopt;
    return QString::fromUtf8(QByteArrayView(*plain).chopped(padding));
}

} // namespace AES
