#include "bl/trading/marketdata/ScripKey.h"

#include "bl/trading/instruments/Scrip.h"
#include "common/Tags.h"

using namespace Constants;
using namespace Qt::StringLiterals;

ScripKey ScripKey::of(const Scrip& scrip)
{
    return {scrip.getMarketSegmentId(), scrip.getTokenNo()};
}

QString ScripKey::pair() const
{
    return u"%1=%2$%3=%4"_s.arg(C_V_TAG_MKTSEGID).arg(segmentId).arg(C_V_TAG_SCRIPTOKEN).arg(token);
}
