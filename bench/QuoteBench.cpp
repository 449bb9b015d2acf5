/*
 * Times the whole path of a quote, from enciphered bytes through the bus into a QuoteList row, and
 * sets it against framesFloor, which must run in the same program for the ratio to be printed.
 */
#include "QuoteFrames.h"
#include "Ratio.h"
#include "bl/trading/watch/QuoteList.h"
#include "common/MessageCodes.h"
#include "common/bus/DataManager.h"
#include "communication/FrameReader.h"

#include <benchmark/benchmark.h>

using namespace QuoteFrames;

namespace {

struct WatchList : ResponseListener {
    WatchList()
    {
        // Tokens 11000 to 11019 are the range that the random quotes draw from, so each quote has
        // a row.
        QList<ScripPtr> scrips;
        for (int token = firstToken; token < firstToken + instrumentCount; ++token)
            scrips.append(Scrip::createScripFromDetails(segmentId, token, {}, {}, {}, {}, {}, {}));
        rows.load(scrips, false);
        QObject::connect(&rows, &QuoteList::dataChanged, [this] { ++updates; });
    }

    void processMessage(const QString& message) override { rows.processMarketWatchResponse(message); }

    QuoteList rows;
    qint64 updates = 0;
};

/// From socket bytes to the updated row of a watch list.
void framesToRow(benchmark::State& state)
{
    frames(); // Made before the timing starts.
    WatchList list;
    DataManager::subscribe(&list, Constants::C_V_MSGCODES_MARKETWATCH_RESPONSE);
    FrameReader reader;

    for ([[maybe_unused]] auto iteration : state)
        deliverAll(reader);

    // The bus was given the address of a local, so it is cleared while the list still exists.
    DataManager::Clear();
    state.SetItemsProcessed(list.updates);
    // One dataChanged is expected for each quote: two iterations need exactly 2000.
    if (list.updates != state.iterations() * frameCount)
        state.SkipWithError("Quotes were lost");
}

} // namespace

BENCHMARK(framesToRow)->Unit(benchmark::kMillisecond);
BENCHMARK_RATIO(quote_vs_floor, framesToRow, framesFloor);
