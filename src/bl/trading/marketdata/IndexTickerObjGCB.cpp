/*
 * Keeps one index's displayed value up to date from either of two feeds. start() chooses between
 * touchline quotes and the index stream and remembers the choice in m_usesTouchline, by which
 * processMessage() reads messages and stopBroadcast() ends the right feed. Each accepted value
 * goes into m_info and is announced with changed().
 */
#include "bl/trading/marketdata/IndexTickerObjGCB.h"

#include "bl/trading/marketdata/FeedRecords.h"
#include "bl/trading/watch/MWProcess.h"
#include "bl/user/Session.h"
#include "common/MessageCodes.h"
#include "common/Numbers.h"
#include "common/Segments.h"
#include "common/Settings.h"
#include "common/Tags.h"

using namespace Constants;
using namespace Utilities;

namespace {

/// The index stream has no decimal locator, and sends this one index in ten-thousandths.
constexpr int fourDecimalToken = 26017;

} // namespace

IndexTickerObjGCB::IndexTickerObjGCB(Session& session, const IndexObject& index)
    : m_session(session)
    , m_key(ScripKey::of(index))
    , m_info{.strIndexExchName = index.Description, .strExchangeName = index.ExchangeName}
{
}

void IndexTickerObjGCB::start()
{
    if (!m_session.user)
        return;
    // A user without streaming gets new values by asking again, on each REFRESH event.
    if (!m_session.user->isStreaming())
        m_session.application.addEventListener(CustomEvent::REFRESH, this, &IndexTickerObjGCB::refresh);

    m_usesTouchline = MWProcess::indicesUseTouchline(*m_session.user);
    // Subscribed before the request goes out, so that a prompt answer finds its listener.
    DataManager::subscribe(this, m_usesTouchline ? C_V_MSGCODES_MARKETWATCH_RESPONSE : C_V_MSGCODES_INDEXINFO);
    if (m_usesTouchline)
        m_touchlineStarted =
            MWProcess::sendTouchLineStartRequest(m_session, m_key.pair(), MWProcess::Scope::Incremental);
    else
        refresh();
}

void IndexTickerObjGCB::refresh()
{
    if (!MWProcess::sendIndexStartRequest(m_session, m_key.token))
        m_session.host.displayPopup(MsgIndexRequestFailed, ALERTYPE_INFO);
}

void IndexTickerObjGCB::stopBroadcast()
{
    m_session.application.removeEventListener(CustomEvent::REFRESH, this);
    DataManager::unsubscribeAll(this);
    // The flag is cleared as it is read, so a second stop does not release the touchline twice,
    // and one that failed to start is not released at all.
    if (!m_usesTouchline)
        MWProcess::sendIndexStopRequest(m_session, m_key.token);
    else if (std::exchange(m_touchlineStarted, false))
        MWProcess::releaseTouchLine(m_session, m_key.pair());
}

void IndexTickerObjGCB::processMessage(const QString& message)
{
    if (m_usesTouchline)
        applyTouchline(message);
    else
        applyIndexInfo(message);
}

void IndexTickerObjGCB::applyIndexInfo(const QString& message)
{
    for (const QStringView record : FeedRecords::split(message)) {
        const auto [token, value, close] =
            FeedRecords::values(record, C_V_TAG_SCRIPTOKEN, C_V_TAG_INDEXVALUE, C_V_TAG_CLOSING_INDEX_VALUE);
        // The token alone identifies the index here; the segment is not compared. A record without
        // a readable token matches nothing.
        if (leadingInteger(token) != m_key.token)
            continue;
        // This stream may lack a close, so a 0 is shown as no change. A refusal means that the
        // difference overflowed.
        if (m_info.updateFromIndexStream(toInt64(value), toInt64(close), decimals(m_key.token == fourDecimalToken)))
            emit changed();
        else
            m_session.host.displayPopup(IndexInfoObject::unreadableText, ALERTYPE_INFO);
    }
}

void IndexTickerObjGCB::applyTouchline(const QString& message)
{
    for (const QStringView record : FeedRecords::matching(message, m_key)) {
        // Unlike the index stream, a touchline record carries its own locator, so the decimals are
        // taken from it and not from the token.
        const auto [locator, price, close] =
            FeedRecords::values(record, C_V_TAG_DECIMALLOCATOR, C_V_TAG_LTP, C_V_TAG_CLOSEPRICE);
        if (m_info.update(toInt64(price), toInt64(close), decimals(locator == u"10000")))
            emit changed();
    }
}

// The wire value 1234567 stands for 123.4567 with four decimals and for 12345.67 with two. NCDEX
// spot has four whatever the record says.
int IndexTickerObjGCB::decimals(bool sentWithFour) const
{
    return sentWithFour || m_key.segmentId == C_V_NCDEX_SPOT ? 4 : 2;
}
