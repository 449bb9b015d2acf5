/*
 * Checks that inflating stops at a size limit and that damaged input gives no value.
 */
#include "communication/Zlib.h"
#include "support/Reference.h"

namespace {

TEST(ZlibData, InflatesUpToTheLimitAndNoFurther)
{
    // The sizes lie on both sides of 4096. For size 1 both lower limits are 0, which must refuse
    // even a single byte.
    for (const int size : {1, 4095, 4096, 4097, 300'000}) {
        const QByteArray data = QByteArray("0123456").repeated(size).first(size);
        EXPECT_EQ(Zlib::inflate(Reference::compress(data), size), data) << size;
        EXPECT_FALSE(Zlib::inflate(Reference::compress(data), size - 1)) << size;
        EXPECT_FALSE(Zlib::inflate(Reference::compress(data), size / 2)) << size;
    }
}

TEST(ZlibData, RefusesDamageButIgnoresWhatFollowsTheStream)
{
    const QByteArray good = Reference::compress("a row of chart data");
    // One inflater serves all rounds, so a failure must not spoil the next stream. The last bad
    // input has its four checksum bytes overwritten.
    Zlib::Inflater inflater(100);
    for (const QByteArray& bad :
         {QByteArray(), QByteArray("plain"), good.chopped(1), QByteArray(good.chopped(4) + "0000")}) {
        EXPECT_FALSE(inflater.inflate(bad));
        EXPECT_EQ(inflater.inflate(good + "more").value_or("").toByteArray(), "a row of chart data");
    }
}

} // namespace
