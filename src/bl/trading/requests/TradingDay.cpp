/*
 * Computes the current date from a shared reading of the server's clock, or from the device while
 * there is none.
 */
#include "bl/trading/requests/TradingDay.h"

#include "common/Clock.h"
#include "common/Settings.h"

using namespace Constants;

QDate TradingDay::today()
{
    if (!iServerTimeReading)
        return Clock::current().now().date();
    const qint64 since = Clock::current().steady().count() - iServerTimeReading->steadyMsecs;
    // Converting in UTC keeps the device's time zone out of the date.
    return QDateTime::fromMSecsSinceEpoch(iServerTimeReading->serverMsecs + since, Qt::UTC).date();
}

bool TradingDay::isBrokers()
{
    return iServerTimeReading.has_value();
}
