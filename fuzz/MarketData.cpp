/*
 * Reads one input in turn as market depth, as index data and as a chart, and checks what the
 * screens may take for granted in each result. The three readers do not pass anything on to each
 * other; only the index reader needs the session. Records are split off by FeedRecords, for the
 * depth and for the live bars alike.
 */
#include "Fuzz.h"
#include "SilentHost.h"
#include "bl/trading/marketdata/BestFiveBL.h"
#include "bl/trading/marketdata/ChartServer.h"
#include "bl/trading/marketdata/FeedRecords.h"
#include "bl/trading/marketdata/IndexSelection.h"
#include "bl/trading/marketdata/IndexTickerObjGCB.h"
#include "bl/trading/marketdata/LiveBars.h"
#include "bl/user/Session.h"
#include "common/Segments.h"

using namespace Constants;
using namespace Qt::StringLiterals;

namespace {

void readDepth(const QString& text)
{
    for (const int segment : {C_V_NSE_CASH, C_V_NSX_DERIVATIVES}) {
        const ScripPtr scrip = Scrip::createScripFromDetails(segment, 1, u"A"_s, {}, {}, {}, {}, {});
        for (const QStringView record : FeedRecords::split(text)) {
            const B5Object depth = BestFiveBL::readRecord(record, *scrip);
            for (const B5Object::Level& level : depth.buy)
                require(level.price.contains(u'.') && !level.price.startsWith(u'-'), "a bid is a price, not negative");
        }
    }
}

void readIndices(const QString& text, Session& session)
{
    IndexTickerObjGCB ticker(session, {.MarketSegmentId = u"1"_s, .Token = u"1"_s});
    ticker.processMessage(text);
    const IndexInfoObject& info = ticker.oIndexInfo();
    // This holds both ways: a rise must have its plus, and a fall or no change must not.
    require(info.strIndexExchChange.startsWith(u'+') == (info.iIndexExchArrow > 0), "sign and arrow agree");

    constexpr int limit = 3;
    IndexSelection selection({}, text, limit);
    // Each row is toggled once, so a text with more than three rows can try to go past the limit.
    for (int row = 0; row < selection.rowCount(); ++row)
        selection.toggle(row);
    require(selection.chosen().size() <= limit, "the limit holds");
}

void readChart(const QString& text)
{
    for (const bool historic : {false, true}) {
        const ChartServer::Answer answer = ChartServer::readAnswer(text, {1, 1, historic});
        // Fewer than two bars must come with another outcome, and two or more must not.
        require((answer.outcome == ChartServer::Answer::Outcome::Bars) == (answer.bars.size() >= 2),
                "a chart has two bars or more");
    }

    ChartBars bars(2, {0, 60, 5, 5, 5, 5});
    for (const QStringView record : FeedRecords::split(text)) {
        // The bars are checked after each quote, as a later one could hide what an earlier one
        // broke.
        LiveBars::applyQuote(bars, record);
        const ChartBar& last = bars.last();
        require(0 < last.low && last.low <= last.close && last.close <= last.high, "a live bar holds its close");
    }
}

} // namespace

void fuzz(QByteArrayView input)
{
    const QString text = QString::fromUtf8(input);
    SilentHost host;
    Session session(host);
    readDepth(text);
    readIndices(text, session);
    readChart(text);
}
