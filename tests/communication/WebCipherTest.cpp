/*
 * Compares AES::encryptString and AES::decryptString, which take key and initialisation vector
 * from global settings, with AES-192 in CBC mode from OpenSSL. Decryption tells an empty text from
 * a failure: the first gives an empty string, the second no value.
 */
#include "common/Settings.h"
#include "communication/WebCipher.h"
#include "support/Reference.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

class WebCipher : public testing::Test {
protected:
    WebCipher()
    {
        // AES-192 takes a key of 24 bytes and a vector of 16. Both are set anew for each test, so
        // a test may clear them.
        C_V_MSGCODES_OPEN = u"twenty-four characters.."_s;
        C_V_MSGCODES_OPEN_I = u"sixteen letters."_s;
    }

    static QString serverHex(const QByteArray& padded)
    {
        // The caller supplies the padding, which lets the tests build blocks with wrong padding
        // too.
        return QString::fromLatin1(
            Reference::encrypt(EVP_aes_192_cbc(), C_V_MSGCODES_OPEN.toUtf8(), C_V_MSGCODES_OPEN_I.toUtf8(), padded)
                .toHex());
    }
};

TEST_F(WebCipher, PadsTheUtf8BytesAndWritesLowerCaseHex)
{
    // Padding runs from 1 to 16 bytes, so a text of 16 gets a whole extra block. The last text has
    // two characters but 3 + 1 = 4 bytes in UTF-8, which leaves 12.
    const std::pair<QString, char> cases[] = {
        {u""_s, 16}, {QString(15, u'a'), 1}, {QString(16, u'a'), 16}, {u"₹5"_s, 12}};
    for (const auto& [text, padding] : cases) {
        const QString hex = serverHex(text.toUtf8() + QByteArray(padding, padding));
        EXPECT_EQ(AES::encryptString(text), hex);
        EXPECT_EQ(AES::decryptString(hex), text);
        EXPECT_EQ(AES::decryptString(hex.toUpper()), text);
    }
    EXPECT_EQ(AES::decryptString(u""), QString());
}

TEST_F(WebCipher, TellsWhatIsNotCipherText)
{
    // The first six are not whole blocks in hex: wrong characters, odd lengths or missing bytes.
    // The last four decrypt, but to impossible padding: 0, 17 and 255 lie outside 1 to 16, and a
    // final 3 needs three bytes of 3.
    const QString good = AES::encryptString(u"64=102|70=10000|");
    const QStringList texts{
        u"64=102|70=10000|"_s,
        u"404"_s,
        u"5000"_s,
        good + u"\r\n"_s,
        good.chopped(2),
        u"0"_s + good.sliced(2),
        serverHex(QByteArray(16, '\0')),
        serverHex(QByteArray(32, '\x11')),
        serverHex(QByteArray(16, '\xff')),
        serverHex("thirteen byte\x02\x03\x03"),
    };
    for (const QString& text : texts)
        EXPECT_EQ(AES::decryptString(text), std::nullopt) << text;
}

TEST_F(WebCipher, NeverFallsBackToClearTextWithoutAKey)
{
    const QString hex = AES::encryptString(u"secret");
    C_V_MSGCODES_OPEN.clear();
    EXPECT_EQ(AES::encryptString(u"secret"), QString());
    EXPECT_EQ(AES::decryptString(hex), std::nullopt);
}

} // namespace
