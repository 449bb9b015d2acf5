/*
 * Writes the requests that start and stop the depth stream of an instrument, and turns a depth
 * record into the texts and numbers to show. Start and stop share one builder and differ only in
 * the operation. readRecord() takes the values by tag, lets Depth read the levels, and formats
 * prices with the instrument's own decimals. It keeps no state, so the caller has to pick the
 * right record and remember what it asked for.
 */
#include "bl/trading/marketdata/BestFiveBL.h"

#include "bl/trading/instruments/Scrip.h"
#include "bl/trading/instruments/ScripDecimals.h"
#include "bl/trading/marketdata/FeedRecords.h"
#include "bl/user/Session.h"
#include "common/Dates.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/Prices.h"
#include "common/Segments.h"
#include "common/Tags.h"
#include "common/Texts.h"
#include "common/WireValues.h"
#include "common/bus/Request.h"
#include "communication/Communicator.h"

#include <algorithm>

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace BestFiveBL {
namespace {

// Decides both whether readRecord() fills in open interest and whether the view shows it, as both
// go through hasOpenInterest().
constexpr std::array openInterestSegments{
    C_V_NSE_DERIVATIVES, C_V_BSE_DERIVATIVES, C_V_MCX_DERIVATIVES,  C_V_NCDEX_DERIVATIVES,
    C_V_MSX_DERIVATIVES, C_V_NSX_DERIVATIVES, C_V_NMCE_DERIVATIVES, C_V_DGCX_DERIVATIVES,
};

// Only a value that is absent or empty becomes a hyphen; a "0" is formatted as a price.
QString priceOrHyphen(QStringView wire, const DecimalDetails& decimals)
{
    return wire.isEmpty() ? C_S_HYPHEN : ConvertToDecimal(wire, decimals);
}

/// The second word of a date and time.
QString timeOrHyphen(QStringView stamp)
{
    // For "01-01-2020 10:15:30" the blank is at 10 and the rest is "10:15:30". With no second
    // blank, indexOf() gives -1 and left(-1) keeps the whole rest. A stamp without a blank leaves
    // nothing to format.
    const qsizetype blank = stamp.indexOf(u' ');
    const QStringView rest = blank > 0 ? stamp.sliced(blank + 1) : QStringView();
    return orHyphen(FormatTime(rest.left(rest.indexOf(u' '))));
}

// Works in wire units: a last price of 10050 against a close of 10000 gives 50, formatted with a
// plus sign in front.
QString netChange(qint64 last, qint64 close, const DecimalDetails& decimals)
{
    qint64 change = 0;
    // No last price, an overflowing difference and no change all show the same zero text, without
    // a sign.
    if (last <= 0 || qSubOverflow(last, close, &change) || change == 0)
        return C_S_ZERO_DOT_2ZERO;
    QString text = ConvertToDecimal(change, decimals);
    return change > 0 ? text.prepend(u'+') : text;
}

// Fills each level of the array, whatever the record holds. A price below 0 is shown as 0, while
// the quantity is taken as it is.
std::array<B5Object::Level, Depth::levelsPerSide> shownLevels(const Depth::Side& side, const DecimalDetails& decimals)
{
    std::array<B5Object::Level, Depth::levelsPerSide> levels;
    for (int i = 0; i < Depth::levelsPerSide; ++i) {
        const Depth::Level sent = side.value(i);
        levels[i] = {toInt64(sent.quantity), ConvertToDecimal(std::max<qint64>(toInt64(sent.price), 0), decimals)};
    }
    return levels;
}

} // namespace

// Returns the finished text, last bar already dropped, ready for the broadcast channel.
QString createBest5Request(const User& user, ScripKey key, int operation)
{
    return Request::trading(C_V_MSGCODES_BESTFIVE_REQUEST)
        .add(C_V_TAG_MKTSEGID, key.segmentId)
        .add(C_V_TAG_SCRIPTOKEN, key.token)
        .add(C_V_TAG_OPERATIONTYPE, operation)
        .add(C_V_TAG_SESSIONID, user.sOCToken)
        .tail()
        .add(C_V_TAG_OC_PROFILE_CON, user.oUserInfo.sOCProfileDBConString)
        .add(C_V_TAG_VESK_FEED_CON, user.oUserInfo.sVFConString)
        .dropBar()
        .text();
}

void startBest5Broadcast(Session& session, ScripKey key)
{
    if (session.user)
        session.comm().sendBroadcastRequest(createBest5Request(*session.user, key, VAL_START_BROADCAST));
}

// A user who is not streaming got a single answer to the start, so there is no stream to end.
void stopBest5Broadcast(Session& session, ScripKey key)
{
    if (session.user && session.user->isStreaming())
        session.comm().sendBroadcastRequest(createBest5Request(*session.user, key, VAL_STOP_BROADCAST));
}

B5Object readRecord(QStringView record, const Scrip& scrip)
{
    // Names and tags are paired by position, so both lists must change together. Here high and low
    // are the lifetime figures.
    const auto [last, close, percent, quantity, totalBuy, totalSell, tradeTime, updateTime, high, low, dailyRange,
                executionRange, openInterest] =
        FeedRecords::values(record, C_V_TAG_LTP, C_V_TAG_CLOSEPRICE, C_V_TAG_NETCHANGEFROMPREVCLOSE, C_V_TAG_LTQ,
                            C_V_TAG_TOTBUYQTY, C_V_TAG_TOTSELLQTY, C_V_TAG_LTT, C_V_TAG_LUT, C_V_TAG_LIFETIMEHIGH,
                            C_V_TAG_LIFETIMELOW, C_V_TAG_DPR, C_V_TAG_TRADEEXECRANGE, C_V_TAG_OPENINTEREST);
    const DecimalDetails decimals = decimalsOf(scrip);
    const Depth levels = Depth::read(record);

    B5Object depth;
    depth.buy = shownLevels(levels.buy, decimals);
    depth.sell = shownLevels(levels.sell, decimals);
    depth.iLTQ = toInt64(quantity);
    depth.iTBQ = toInt64(totalBuy);
    depth.iTSQ = toInt64(totalSell);
    // The last price goes through a number, so it has no hyphen form like the lifetime prices
    // below.
    depth.sLTP = ConvertToDecimal(toInt64(last), decimals);
    depth.sNetChg = netChange(toInt64(last), toInt64(close), decimals);
    // The percentage is shown as it was sent, not worked out from the two prices.
    depth.sPerChange = orHyphen(percent.toString());
    depth.sLTT = timeOrHyphen(tradeTime);
    depth.sLUT = timeOrHyphen(updateTime);
    depth.sLifeTimeHigh = priceOrHyphen(high, decimals);
    depth.sLifeTimeLow = priceOrHyphen(low, decimals);
    depth.sDPR = orHyphen(dailyRange.toString());
    depth.sTradeExecRange = orHyphen(executionRange.toString());
    // In other segments the text stays empty instead of becoming a hyphen.
    if (hasOpenInterest(scrip.getMarketSegmentId()))
        depth.sOpenInterest = orHyphen(openInterest.toString());
    return depth;
}

bool hasOpenInterest(int segmentId)
{
    return std::ranges::find(openInterestSegments, segmentId) != openInterestSegments.end();
}

} // namespace BestFiveBL
