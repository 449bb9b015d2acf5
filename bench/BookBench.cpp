/*
 * Measures the order book at two sizes in two ways: reading a whole download into a fresh
 * OrderListManager, and applying one modification response to a book that is already loaded.
 * orderRecord supplies the text of an order for both, and the generators have fixed seeds, so each
 * run works on the same data. The input is built before the timed loops. The ratios at the end
 * show how the cost grows with the book.
 */
#include "Ratio.h"
#include "bl/trading/orders/OrderListManager.h"
#include "bl/user/Session.h"
#include "support/RecordingHost.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int firstGatewayNo = 700000;
constexpr int marketOpen = 1'086'000'000;
constexpr int tradingSeconds = 6 * 60 * 60;

QString orderRecord(int number, int time)
{
    return u"1=1|7=1001|31=ALPHA|32=EQ|33=0|34=0|35=XX|43=EQUITIES|47=1|48=5|399=100|28=%1|18=1100%1|10=%2|11=1|72=1|"
           "12=100|250=100|253=0|13=0|14=10150|15=0|16=1|368=D|20=5|19=|254=%3|903=Zuno|904=Zuno"_s
               .arg(firstGatewayNo + number)
               .arg(number + 1)
               .arg(time);
}

/// In no order of time, so that a row may belong anywhere in the list.
QString orderRecords(int count)
{
    // The number fills three fields, so that orders differ in each: number 5 gives 28=700005,
    // 18=1100700005 and 10=6.
    QRandomGenerator random;
    QStringList records;
    for (int number = 0; number < count; ++number)
        records << orderRecord(number, marketOpen + random.bounded(tradingSeconds));
    return records.join(u"^^");
}

void loadBook(benchmark::State& state, int count)
{
    const QString download = orderRecords(count);
    RecordingHost host;
    Session session(host);
    for ([[maybe_unused]] auto iteration : state) {
        auto store = std::make_unique<OrderListManager>(session);
        store->processOrderDownloadResponse(download);

        // Dropping the book is no part of loading it.
        state.PauseTiming();
        // The count has to be read before the reset below destroys the book.
        const bool complete = store->getOrderList().rowCount() == count;
        store.reset();
        state.ResumeTiming();
        if (!complete)
            state.SkipWithError("Orders were lost");
    }
}

/// Each response confirms a modification with another order time, so it also moves its row.
void updateOrder(benchmark::State& state, int count)
{
    RecordingHost host;
    Session session(host);
    session.user = makeOwned<User>();
    OrderListManager store(session);
    store.processOrderDownloadResponse(orderRecords(count));

    QRandomGenerator random(2);
    QStringList responses;
    for (int i = 0; i < 30'000; ++i) {
        // Draws from 0 to count - 1, so a response names an order that the download has already
        // given to the book.
        const int number = random.bounded(count);
        responses << "64=122|23=2|"_L1 + orderRecord(number, marketOpen + random.bounded(tradingSeconds));
    }

    qsizetype next = 0;
    for ([[maybe_unused]] auto iteration : state) {
        store.processMessage(responses[next++ % responses.size()]);
        // An applied response leaves exactly one popup. Without the clear below, the second
        // iteration would find two and report an error.
        if (host.popups.size() != 1)
            state.SkipWithError("A response was not applied");
        host.popups.clear();
    }
}

void load1000Orders(benchmark::State& state)
{
    loadBook(state, 1000);
}

void load10000Orders(benchmark::State& state)
{
    loadBook(state, 10'000);
}

void updateOneOf100Orders(benchmark::State& state)
{
    updateOrder(state, 100);
}

void updateOneOf10000Orders(benchmark::State& state)
{
    updateOrder(state, 10'000);
}

} // namespace

BENCHMARK(load1000Orders)->Unit(benchmark::kMillisecond);
BENCHMARK(load10000Orders)->Unit(benchmark::kMillisecond);
BENCHMARK_RATIO(book_load_10x, load10000Orders, load1000Orders);

BENCHMARK(updateOneOf100Orders)->Unit(benchmark::kMicrosecond);
BENCHMARK(updateOneOf10000Orders)->Unit(benchmark::kMicrosecond);
// The book is 100 times larger: a cost that ignores its size gives about 1, a full scan for each
// update nearer 100.
BENCHMARK_RATIO(order_update_100x, updateOneOf10000Orders, updateOneOf100Orders);
