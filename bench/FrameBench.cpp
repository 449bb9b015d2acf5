/*
 * Compares the path from enciphered bytes through FrameReader and DataManager to a listener with
 * the bare work of OpenSSL and zlib on the same frames. It also feeds one plain message a byte at
 * a time at two lengths, to show how the reader's cost grows with what it holds. Each benchmark
 * counts the characters that come out and reports an error if the total is off.
 */
#include "QuoteFrames.h"
#include "Ratio.h"
#include "common/bus/DataManager.h"
#include "communication/FrameReader.h"
#include "support/Reference.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <array>

using namespace QuoteFrames;
using namespace Qt::StringLiterals;

namespace {

void checkReceived(benchmark::State& state, qint64 characters)
{
    state.SetItemsProcessed(state.iterations() * frameCount);
    // Three iterations, for example, must yield 3 * 1000 * 280 = 840000 characters, so a shortened
    // quote is noticed as well as a missing one.
    if (characters != state.iterations() * frameCount * quoteSize)
        state.SkipWithError("Quotes were lost");
}

struct QuoteCounter : ResponseListener {
    void processMessage(const QString& message) override { characters += message.size(); }
    qint64 characters = 0;
};

/// From socket bytes to a bus listener.
void framesToListener(benchmark::State& state)
{
    frames(); // Made before the timing starts.
    QuoteCounter counter;
    DataManager::subscribe(&counter, 209);
    FrameReader reader;

    for ([[maybe_unused]] auto iteration : state)
        deliverAll(reader);
    DataManager::Clear();
    checkReceived(state, counter.characters);
}

/// OpenSSL's triple-DES and zlib's inflate alone, each set up once.
void framesFloor(benchmark::State& state)
{
    constexpr int headerSize = 1 + Frame::lengthDigits;
    const QByteArrayList& chunks = frames();
    const QByteArray key = Reference::effectiveKey(keys.key.toUtf8());
    const std::array<uchar, 8> iv{};
    const Reference::CipherContext cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_DecryptInit_ex(cipher.get(), EVP_des_ede_cbc(), nullptr, Reference::bytes(key), iv.data());
    // With padding on, OpenSSL would hold back the last block until a final call, which the loop
    // does not make.
    EVP_CIPHER_CTX_set_padding(cipher.get(), 0);
    z_stream stream{};
    inflateInit(&stream);

    std::array<uchar, 4096> compressed{};
    std::array<uchar, 4096> text{};
    qint64 characters = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (const QByteArray& chunk : chunks) {
            int size = 0;
            // Only the IV is given, which restarts the CBC chain for the next frame and keeps the
            // key schedule.
            EVP_DecryptInit_ex(cipher.get(), nullptr, nullptr, nullptr, iv.data());
            EVP_DecryptUpdate(cipher.get(), compressed.data(), &size, Reference::bytes(chunk) + headerSize,
                              int(chunk.size()) - headerSize);
            inflateReset(&stream);
            stream.next_in = compressed.data();
            stream.avail_in = uInt(size);
            stream.next_out = text.data();
            stream.avail_out = text.size();
            if (inflate(&stream, Z_FINISH) == Z_STREAM_END)
                characters += qint64(stream.total_out);
        }
    }
    inflateEnd(&stream);
    checkReceived(state, characters);
}

/// One plain message, held until its last byte, that arrives a byte at a time as from a line that trickles.
void plainTrickle(benchmark::State& state, qsizetype size)
{
    const ChannelKeys plain{.encrypted = false, .compressed = false};
    QString text = u"63=FIX3.0|64=209|65=%1|"_s.arg(size);
    // The size counts UTF-16 units, while the rupee sign takes three bytes in UTF-8, so the stream
    // has more bytes than that and some characters arrive in pieces.
    while (text.size() < size)
        text += u"7=₹ %1|"_s.arg(text.size());
    // The last field may overshoot; the cut makes the length agree with field 65.
    text.truncate(size);
    const QByteArray stream = text.toUtf8();

    qint64 characters = 0;
    for ([[maybe_unused]] auto iteration : state) {
        FrameReader reader;
        for (qsizetype at = 0; at < stream.size(); ++at) {
            reader.append(stream.sliced(at, 1));
            while (const auto messages = reader.next(plain))
                characters += messages->join(QString()).size();
        }
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
    if (characters != state.iterations() * size)
        state.SkipWithError("The message was lost");
}

void plainTrickle10k(benchmark::State& state)
{
    plainTrickle(state, 10'000);
}

void plainTrickle100k(benchmark::State& state)
{
    plainTrickle(state, 100'000);
}

} // namespace

BENCHMARK(framesToListener)->Unit(benchmark::kMillisecond);
BENCHMARK(framesFloor)->Unit(benchmark::kMillisecond);
BENCHMARK_RATIO(frame_vs_floor, framesToListener, framesFloor);

BENCHMARK(plainTrickle10k)->Unit(benchmark::kMillisecond);
BENCHMARK(plainTrickle100k)->Unit(benchmark::kMillisecond);
// Ten times the characters: steady work per byte gives about 10, while rereading the held text at
// each byte would tend to 100.
BENCHMARK_RATIO(plain_trickle_10x, plainTrickle100k, plainTrickle10k);
