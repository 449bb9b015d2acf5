/*
 * Brings instruments and index entries to one form of key, so that keys from both sources can be
 * compared.
 */
#include "bl/trading/marketdata/ScripKey.h"

#include "bl/trading/instruments/Scrip.h"
#include "bl/trading/marketdata/IndexObject.h"
#include "common/Numbers.h"
#include "common/Segments.h"
#include "common/Tags.h"

using namespace Constants;
using namespace Qt::StringLiterals;

ScripKey ScripKey::of(const Scrip& scrip)
{
    return {scrip.getMarketSegmentId(), scrip.getTokenNo()};
}

ScripKey ScripKey::of(const IndexObject& index)
{
    // The index's segment id is converted first, as the key must not hold a mapped one.
    return {Utilities::getNormalMarketSegmentId(Utilities::toInt(index.MarketSegmentId)),
            Utilities::toInt(index.Token)};
}

QString ScripKey::pair() const
{
    return u"%1=%2$%3=%4"_s.arg(C_V_TAG_MKTSEGID).arg(segmentId).arg(C_V_TAG_SCRIPTOKEN).arg(token);
}
