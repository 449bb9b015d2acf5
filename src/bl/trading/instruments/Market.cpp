/*
 * Turns status texts into the session's table of markets and answers questions about that table. A
 * text, whether passed in directly or fetched from the web server, goes through
 * setMarketStatusData, which updates the table, rebuilds the panel's rows from it and then
 * announces the change. The query functions only read the table they are given, and they tell a
 * segment that is missing from one that is present without the market asked for.
 */
#include "bl/trading/instruments/Market.h"

#include "bl/user/Session.h"
#include "common/Instruments.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/Segments.h"
#include "common/Tags.h"
#include "common/bus/Parser.h"
#include "common/bus/Request.h"
#include "common/bus/WebAnswer.h"
#include "communication/Communicator.h"

#include <optional>

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

/// The values of tag 85.
enum Flag { PreOpen, Open, Close, PreOpenEnded, PostClosing, FinalClose };

bool hasPreOpen(int segmentId)
{
    // The only segments on which flags PreOpen and PreOpenEnded have a meaning. Elsewhere
    // GetMarketStatus gives "Unavailable" for them.
    static const QList segments{C_V_NSE_CASH, C_V_NSE_DERIVATIVES, C_V_BSE_CASH, C_V_BSE_DERIVATIVES,
                                C_V_MSX_CASH, C_V_DFM_CASH,        C_V_ADX_CASH};
    return segments.contains(segmentId);
}

/// The markets that a segment has, each at the index of its slot.
QList<QLatin1StringView> marketsOf(int segmentId)
{
    // The positions become the keys of the inner map, and marketStatusRows looks markets up by
    // fixed slot numbers, so the order can't change on its own. For C_V_NSE_DERIVATIVES the order
    // is also a priority: its row is the first open market in slot order.
    switch (segmentId) {
    case C_V_NSE_DERIVATIVES:
        return {C_S_EXTENDEDMARKET_TEXT, C_S_AMO_TEXT, C_S_NORMAL_MARKET};
    case C_V_BSE_CASH:
        return {C_S_NORMAL_MARKET,       C_S_AMO_TEXT, C_S_SPOS_PREOPEN_MARKET, C_S_SPOS_MATCHING_TEXT,
                C_S_SPOS_CONTINUOS_TEXT, C_S_PCA_TEXT, C_S_PCA_MATCHING_TEXT};
    case C_V_MSX_CASH:
        return {C_S_NORMAL_MARKET, C_S_AMO_TEXT, C_S_SPOS_PREOPEN_MARKET, C_S_SPOS_MATCHING_TEXT,
                C_S_SPOS_CONTINUOS_TEXT};
    case C_V_OFS_IPO_BONDS:
        return {C_S_NORMAL_MARKET};
    default:
        return {C_S_NORMAL_MARKET, C_S_AMO_TEXT};
    }
}

void readRecord(QStringView record, int segmentId, QMap<int, Market>& markets)
{
    const QStringList parts = record.toString().split(u'$');
    const auto number = [&parts](int tag) { return toInt(FindValue(parts, tag)); };
    // Only C_V_BSE_CASH has the auction number read; for other segments 0 goes into the choice of
    // the market's name.
    const int auction = segmentId == C_V_BSE_CASH ? number(C_V_TAG_AUCTION_SESSSION_NO) : 0;
    const QString name = GetMarketName(number(C_V_TAG_MARKETTYPE), auction);
    // A market that the segment doesn't list gives -1 and is ignored. A second record for the same
    // slot replaces the first.
    if (const int slot = marketsOf(segmentId).indexOf(name); slot >= 0)
        markets[slot] = {segmentId, name, number(C_V_TAG_FLAG)};
}

void readStatusText(QStringView text, Session& session)
{
    // The segment that the following records belong to. It is empty before the first segment field
    // and after one that isn't allowed, and records met then are skipped.
    std::optional<int> segment;
    for (const QStringView field : Parser::pieces(text, u'|')) {
        // A record is recognised by its "$" before the segment test, so one that happens to start
        // with "1=" is still read as a record. In "1=4|a$b|c$d|1=7|e$f" the first two records go
        // to segment 4 and the last to segment 7.
        if (field.indexOf(u'$') > 0) {
            if (segment)
                readRecord(field, *segment, session.hMarketStatus[*segment]);
        } else if (field.startsWith(u"1=") && field.count(u'=') == 1) {
            segment = toInt(field.sliced(2));
            // Permission is asked for the mapped id, while the table is keyed by the id as
            // received. Clearing removes markets that the new text no longer reports, and also
            // creates the entry, so a segment named without records is present but empty.
            if (session.validateExchangeAllowed(getMappedMarketSegmentId(*segment)))
                session.hMarketStatus[*segment].clear();
            else
                segment.reset();
        }
    }
}

void successResponse(Session& session, const QString& answer)
{
    // An expired session is handled first, so that its answer isn't parsed as a status text. A
    // bare failure code is dropped and leaves the table as it was.
    if (WebAnswer::classify(answer) == WebAnswer::Kind::Expired)
        session.host.sessionExpired();
    else if (answer != QString::number(C_V_FAIL))
        Market::setMarketStatusData(session, answer);
}

/// Empty when the segment has not reported such a market.
QString statusOf(const MarketStatusTable& table, int segmentId, QLatin1StringView marketType)
{
    for (const Market& market : table.value(segmentId)) {
        if (market.sMarketType == marketType)
            return market.GetMarketStatus();
    }
    return {};
}

/// Orders are taken in an auction's first phase only; once a later one has opened or closed, it is over.
QString auctionStatus(const MarketStatusTable& table, int segmentId, QLatin1StringView firstPhase,
                      std::initializer_list<QLatin1StringView> laterPhases)
{
    // Three results are possible: a missing segment is closed, an open first phase is open, and a
    // later phase that is open or closed means closed. Anything else is empty, for example a
    // closed first phase with no later phase reported.
    if (!table.contains(segmentId))
        return C_S_CLOSE_TEXT;
    if (statusOf(table, segmentId, firstPhase) == C_S_OPEN_TEXT)
        return C_S_OPEN_TEXT;
    for (const QLatin1StringView phase : laterPhases) {
        const QString status = statusOf(table, segmentId, phase);
        if (status == C_S_OPEN_TEXT || status == C_S_CLOSE_TEXT)
            return C_S_CLOSE_TEXT;
    }
    return {};
}

} // namespace

QString Market::GetMarketStatus() const
{
    // The enumerators count from 0, so a flag of 1 is Open and 5 is FinalClose. A flag outside the
    // enum falls through to "Unavailable".
    if (iFlag == Open)
        return C_S_OPEN_TEXT;
    if (iFlag == Close || iFlag == FinalClose)
        return C_S_CLOSE_TEXT;
    if (iFlag == PostClosing)
        return postClosingText;
    // After-market orders and auction phases never show as pre-open, even on a segment that has
    // one.
    if ((iFlag == PreOpen || iFlag == PreOpenEnded) && sMarketType == C_S_NORMAL_MARKET && hasPreOpen(segmentId))
        return iFlag == PreOpen ? C_S_PRE_OPEN_TEXT : C_S_PREOPEN_ENDED;
    return u"Unavailable"_s;
}

void Market::setMarketStatusData(Session& session, QStringView text)
{
    if (!session.user)
        return;
    // The order matters: the rows are built from the updated table, and the event goes out last so
    // that its listeners find both up to date.
    readStatusText(text, session);
    session.alMarketStatus = marketStatusRows(session.hMarketStatus);
    session.root.dispatchEvent({.type = CustomEventBL::MARKET_STATUS_CHANGE});
}

void Market::getMarketStatusServer(Session& session)
{
    const User* user = session.user.get();
    if (!user)
        return;
    const QString request = Request::web(C_V_MSGCODES_MARKET_STATUS_REQUEST)
                                .add(C_V_TAG_SESSIONID, user->sOCToken)
                                .add(C_V_TAG_OC_PROFILE_CON, user->oUserInfo.sOCProfileDBConString)
                                .add(C_V_TAG_VESK_FEED_CON, user->oUserInfo.sVFConString)
                                .dropBar()
                                .text();
    // The callback holds the session by reference, so the session must still exist when the answer
    // arrives.
    session.comm().sendHTTPRequest(request,
                                   {user, [&session](const QString& answer) { successResponse(session, answer); }});
}

QString Market::getMarketStatus(const MarketStatusTable& table, int segmentId)
{
    return statusOf(table, segmentId, C_S_AMO_TEXT) == C_S_OPEN_TEXT ? C_S_AMO_TEXT : C_S_OPEN_TEXT;
}

QString Market::getSPMarketStatus(const MarketStatusTable& table, int segmentId)
{
    return auctionStatus(table, segmentId, C_S_SPOS_PREOPEN_MARKET, {C_S_SPOS_MATCHING_TEXT, C_S_SPOS_CONTINUOS_TEXT});
}

QString Market::getPCAMarketStatus(const MarketStatusTable& table, int segmentId)
{
    return auctionStatus(table, segmentId, C_S_PCA_TEXT, {C_S_PCA_MATCHING_TEXT});
}

QString Market::getP0MarketStatus(const MarketStatusTable& table, int segmentId)
{
    // Pre-open is recognised by its status text, so this can give "Open" only for segments in
    // hasPreOpen. A pre-open that has ended gives empty, not "Close".
    if (!table.contains(segmentId))
        return C_S_CLOSE_TEXT;
    return statusOf(table, segmentId, C_S_NORMAL_MARKET) == C_S_PRE_OPEN_TEXT ? QString(C_S_OPEN_TEXT) : QString();
}
