/*
 * Follows the index of one exchange, found in a fixed table. The start request uses the row's
 * token, while incoming records are matched by the row's type, and a matching value goes into
 * m_info with the row's name and decimals. Observers learn of a new value or a clearing through
 * changed().
 */
#include "bl/trading/watch/OwnIndex.h"

#include "bl/trading/marketdata/FeedRecords.h"
#include "bl/trading/watch/MWProcess.h"
#include "bl/user/Session.h"
#include "common/Instruments.h"
#include "common/Numbers.h"
#include "common/Segments.h"
#include "common/Tags.h"

using namespace Constants;
using namespace Utilities;

namespace {

struct IndexRow {
    int exchange = 0;
    int token = 0;
    /// What its values carry in place of the token.
    int type = 0;
    QLatin1StringView name{};
    int decimals = 2;
};

// Four rows take the default of two decimals; the NCDEX row sets four. An exchange must not appear
// twice, since the search stops at the first match.
constexpr std::array indices{
    IndexRow{C_V_MAPPED_NSE_CASH, C_V_SP_CNX_NIFTY, 1, C_S_SP_CNX_NIFTY},
    IndexRow{C_V_MAPPED_BSE_CASH, C_V_SENSEX, 21, C_S_SENSEX},
    IndexRow{C_V_MAPPED_MCX_DERIVATIVES, C_V_MCX_COMDEX, 31, C_S_MCX_COMDEX},
    IndexRow{C_V_MAPPED_NCDEX_DERIVATIVES, C_V_NCDEX_AGRI, 41, C_S_NCDEX_AGRI, 4},
    IndexRow{C_V_MAPPED_MSX_CASH, C_V_MCXSX10, 512, C_S_MCXSX10},
};

// An exchange that is not in the table gets a default row, whose token and type are both 0.
IndexRow indexOf(int exchange)
{
    const auto* found = std::ranges::find(indices, exchange, &IndexRow::exchange);
    return found == indices.end() ? IndexRow() : *found;
}

} // namespace

// The exchange is read once, here. An object made before the session has a user stays at 0.
OwnIndex::OwnIndex(Session& session)
    : m_session(session)
    , m_exchange(session.user ? session.user->iExchangeAllowed.value(0) : 0)
{
}

void OwnIndex::sendIndexInfoStartRequest()
{
    MWProcess::sendIndexStartRequest(m_session, indexOf(m_exchange).token);
}

void OwnIndex::processIndexInfoResponse(const QString& message)
{
    // With no index of its own the line must not take up the index bar's values that have no type.
    const int type = indexOf(m_exchange).type;
    if (type == 0)
        return;
    for (const QStringView record : FeedRecords::split(message)) {
        const auto [sentType, value, close] =
            FeedRecords::values(record, C_V_TAG_INDEXTYPE, C_V_TAG_INDEXVALUE, C_V_TAG_CLOSING_INDEX_VALUE);
        // One message may carry several indices: for BSE cash only records of type 21 are taken,
        // and if there are more of them, the last one stands.
        if (toInt64(sentType) == type)
            setExchIndexInfo(toInt64(value), toInt64(close));
    }
}

void OwnIndex::setExchIndexInfo(qint64 value, qint64 close)
{
    const IndexRow index = indexOf(m_exchange);
    m_info.strIndexExchName = index.name;
    if (m_info.updateFromIndexStream(value, close, index.decimals))
        emit changed();
    else
        m_session.host.displayPopup(IndexInfoObject::unreadableText, ALERTYPE_INFO);
}

void OwnIndex::clear()
{
    // Only the display flag is reset; the name and the last values stay in m_info.
    m_info.bIndexExchDisplay = false;
    emit changed();
}
