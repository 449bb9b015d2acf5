#include "QuoteFrames.h"
#include "Ratio.h"
#include "common/bus/DataManager.h"
#include "communication/FrameReader.h"
#include "support/Reference.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <array>

using namespace QuoteFrames;

namespace {

void checkReceived(benchmark::State& state, qint64 characters)
{
    state.SetItemsProcessed(state.iterations() * frameCount);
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
    EVP_CIPHER_CTX_set_padding(cipher.get(), 0);
    z_stream stream{};
    inflateInit(&stream);

    std::array<uchar, 4096> compressed{};
    std::array<uchar, 4096> text{};
    qint64 characters = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (const QByteArray& chunk : chunks) {
            int size = 0;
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

} // namespace

BENCHMARK(framesToListener)->Unit(benchmark::kMillisecond);
BENCHMARK(framesFloor)->Unit(benchmark::kMillisecond);
BENCHMARK_RATIO(frame_vs_floor, framesToListener, framesFloor);
