/*
 * Keeps the depth view in step with the selected row: it moves the stream, waits for an answer and
 * publishes what to show. oMWObj is the selected row, m_requested the instrument last asked for,
 * and m_shown the row on display, which lags behind until a depth arrives. An answer or the timer
 * ends the wait through endWaiting().
 */
#include "bl/trading/marketdata/BestFiveGroupGCB.h"

#include "bl/trading/marketdata/BestFiveBL.h"
#include "bl/trading/marketdata/FeedRecords.h"
#include "bl/user/Session.h"
#include "common/MessageCodes.h"
#include "common/Segments.h"

using namespace Constants;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto noDataDelay = 10s;

} // namespace

BestFiveGroupGCB::BestFiveGroupGCB(Session& session)
    : m_session(session)
{
    DataManager::subscribe(this, C_V_MSGCODES_BESTFIVE_RESPONSE);
}

// A null row changes nothing. A row that already has a depth is shown at once, before a new answer
// comes.
void BestFiveGroupGCB::selectedMWObj(const MWRObjectPtr& row, bool mayHaveLapsed)
{
    if (!row)
        return;
    oMWObj = row;
    if (!row->oScrip)
        show(nullptr);
    else if (row->oB5Obj)
        show(row);

    if (row->oScrip && m_requested == ScripKey::of(*row->oScrip) && !mayHaveLapsed)
        return;
    // Stop must come first: it uses m_requested, which the start overwrites with the new
    // instrument.
    sendBestFiveStopReq();
    sendBestFiveStartReq();
}

void BestFiveGroupGCB::sendBestFiveStartReq()
{
    // Forgetting the request makes a later refresh do nothing.
    if (!oMWObj->oScrip) {
        m_requested.reset();
        tB5Timer.stop();
        bBusy = false;
        isRefreshVisible = false;
        bIsNoData = false;
        return;
    }

    m_requested = ScripKey::of(*oMWObj->oScrip);
    if (m_requested->segmentId == C_V_OFS_IPO_BONDS) {
        errorMessage = u"Best Five is not allowed for this segment"_s;
        bIsNoData = true;
        return;
    }
    errorMessage = u"No Data Found"_s;
    bBusy = true;
    isRefreshVisible = false;
    // A running timer is not restarted: with starts at 0 s and 8 s, the wait ends at 10 s.
    if (!tB5Timer.isActive())
        tB5Timer.once(noDataDelay, [this] { endWaiting(false); });
    BestFiveBL::startBest5Broadcast(m_session, *m_requested);
}

// Keeps m_requested, so that onRefresh() can start the stream again when the view returns.
void BestFiveGroupGCB::sendBestFiveStopReq()
{
    if (m_requested && m_requested->segmentId != C_V_OFS_IPO_BONDS)
        BestFiveBL::stopBest5Broadcast(m_session, *m_requested);
}

void BestFiveGroupGCB::onRefresh()
{
    if (m_requested)
        sendBestFiveStartReq();
}

void BestFiveGroupGCB::visibilityInterraction(bool visible)
{
    if (visible)
        onRefresh();
    else
        sendBestFiveStopReq();
}

void BestFiveGroupGCB::processMessage(const QString& message)
{
    if (!oMWObj->oScrip)
        return;
    // Messages without a record for the selected instrument leave the wait running.
    const FeedRecords::Records records = FeedRecords::matching(message, ScripKey::of(*oMWObj->oScrip));
    if (records.isEmpty())
        return;
    // Each record is a whole depth, so the last one stands.
    oMWObj->oB5Obj = BestFiveBL::readRecord(records.last(), *oMWObj->oScrip);
    // The depth is stored in the row first, since show() needs a row that has one.
    show(oMWObj);
    endWaiting(true);
}

void BestFiveGroupGCB::endWaiting(bool answered)
{
    tB5Timer.stop();
    // With no user the timer stops but the flags stay as they were.
    if (!m_session.user)
        return;
    bBusy = false;
    isRefreshVisible = !m_session.user->isStreaming();
    bIsNoData = !answered;
}

// Also signals when the row is the same, because its depth may have been replaced.
void BestFiveGroupGCB::show(const MWRObjectPtr& row)
{
    m_shown = row;
    emit depthChanged();
}

const B5Object& BestFiveGroupGCB::b5Data() const
{
    // Gives the reference something lasting to refer to when no depth is shown.
    static const B5Object none;
    return m_shown && m_shown->oB5Obj ? *m_shown->oB5Obj : none;
}

QString BestFiveGroupGCB::scripDesc() const
{
    // Testing m_shown is enough, as a row on display has an instrument.
    return m_shown ? m_shown->oScrip->description() : QString();
}

bool BestFiveGroupGCB::bOIVisible() const
{
    return m_shown && BestFiveBL::hasOpenInterest(m_shown->oScrip->getMarketSegmentId());
}
