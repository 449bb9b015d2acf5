/*
 * Builds the benchmarks' input and plays it to the bus. The quotes are made once, from a fixed
 * seed, and each is wrapped in a frame with the shared keys. deliverAll reads them back with the
 * same keys and hands the messages to DataManager, which it drains after each chunk.
 */
#include "QuoteFrames.h"

#include "common/bus/DataManager.h"
#include "communication/FrameReader.h"
#include "support/Reference.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace QuoteFrames {
namespace {

/// A full touchline, filled up to its size by the price range.
QString randomQuote(QRandomGenerator& random)
{
    QString quote = u"63=CV3.0|64=209|65=280|66=10:15:30|1=%1|7=%2|399=100|"_s.arg(segmentId).arg(
        firstToken + random.bounded(instrumentCount));
    for (const int price : {8, 75, 76, 77, 78, 3, 6, 80, 93, 94})
        quote += u"%1=%2|"_s.arg(price).arg(random.bounded(1'000, 200'000));
    for (const int quantity : {9, 2, 5, 79, 81, 82})
        quote += u"%1=%2|"_s.arg(quantity).arg(random.bounded(1, 10'000));
    // The upper bound is excluded, so the changes run from -9.99 to 9.98.
    for (const int change : {393, 54})
        quote += u"%1=%2|"_s.arg(change).arg(random.bounded(-999, 999) / 100.0, 0, 'f', 2);
    quote += u"73=2024-03-15 101530|74=2024-03-15 101530|380=900.00-1100.00"_s;
    // Pads with zeros or cuts to 279 characters, and the closing bar makes 280, the size that the
    // loss checks count on.
    return quote.leftJustified(quoteSize - 1, u'0', true) + u'|';
}

} // namespace

const QByteArrayList& frames()
{
    static const QByteArrayList all = [] {
        QRandomGenerator random(1);
        QByteArrayList made;
        while (made.size() < frameCount)
            made.append(Reference::frame(randomQuote(random), keys));
        return made;
    }();
    return all;
}

void deliverAll(FrameReader& reader)
{
    for (const QByteArray& chunk : frames()) {
        reader.append(chunk);
        while (const auto messages = reader.next(keys)) {
            for (const QString& message : *messages)
                DataManager::addResponse(message);
        }
        DataManager::handleResponse();
    }
}

} // namespace QuoteFrames
