/*
 * Takes one chart from request to live display. A new instrument, a refresh and a change of period
 * all go through GetData(), which clears the bars and sends a request. onAnswer() then fills
 * m_bars or sets a message, and for an intraday chart it subscribes to quotes, which
 * processMessage() works into the same bars. Views follow through the bindable properties and the
 * two signals.
 */
#include "bl/trading/marketdata/ChartsGCB.h"

#include "bl/trading/instruments/ScripDecimals.h"
#include "bl/trading/marketdata/FeedRecords.h"
#include "bl/trading/marketdata/LiveBars.h"
#include "bl/trading/watch/MWProcess.h"
#include "bl/user/Session.h"
#include "common/MessageCodes.h"
#include "common/Segments.h"
#include "common/Settings.h"
#include "common/bus/WebAnswer.h"
#include "communication/HttpHandler.h"

#include <QLocale>

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

constexpr auto serverNotFound = "Chart Server not found."_L1;
constexpr auto dataNotAvailable = "Data not available."_L1;

DecimalDetails chartDecimals(const Scrip& scrip, ChartsGCB::Subject subject)
{
    // As its ticker has it.
    if (subject == ChartsGCB::Subject::Index && scrip.getMarketSegmentId() == C_V_NCDEX_SPOT)
        return {4, 4, C_V_10000_DECIMALlOCATOR, C_V_10000_DECIMALlOCATOR};
    return decimalsOf(scrip);
}

QString withShortYear(const QString& text, QDate day)
{
    // The year is not padded: 2024 gives "24", but 2009 gives "9".
    return text + u'/' + QString::number(day.year() % 100);
}

} // namespace

ChartsGCB::ChartsGCB(Session& session, Subject subject)
    : m_session(session)
    , m_subject(subject)
{
    endLoad();
}

void ChartsGCB::setChartScrip(ScripPtr scrip)
{
    oScrip = std::move(scrip);
    // GetData() and chartDecimals() go by the market segment, so a missing one is derived from the
    // mapped id. It is written into the scrip itself, where other holders of the pointer see it
    // too.
    if (oScrip && oScrip->getMarketSegmentId() == 0)
        oScrip->setMarketSegmentId(getNormalMarketSegmentId(oScrip->getMapMarketSegmentId()));
    GetData();
}

void ChartsGCB::Refresh()
{
    if (!isHistoric)
        GetData();
}

void ChartsGCB::SwitchChartPeriod()
{
    isHistoric = !isHistoric;
    GetData();
}

// The bars stay as they are, since each holds all four prices; nothing is loaded.
void ChartsGCB::SwitchChartType()
{
    dataTip = std::nullopt;
    isOHLCChart = !isOHLCChart;
}

void ChartsGCB::GetData()
{
    m_load.cancel();
    // processMessage() checks the instrument but not the period. A subscription left over from the
    // intraday chart would let quotes alter day bars.
    DataManager::unsubscribeAll(this);
    dataTip = std::nullopt;
    isChartVisble = false;
    m_bars.clear();
    emit barsReplaced();
    if (!oScrip || oScrip->getMarketSegmentId() == C_V_OFS_IPO_BONDS) {
        endLoadWith(oScrip ? u"Chart is not allowed for this segment"_s : QString());
        return;
    }

    m_decimals = chartDecimals(*oScrip, m_subject);
    isNoData = false;
    isRefreshVisible = false;
    isBusy = true;
    const auto reply = m_load.start({this, &ChartsGCB::onAnswer}, {this, [this] { endLoadWith(serverNotFound); }});
    // A body that cannot be inflated is as good as an empty one.
    const FailureCallback onCorrupt(this, [reply] { reply.onSuccess({}); });
    HttpHandler(ChartServer::endpoint(C_S_WEBSERVER_URL))
        .sendHTTPRequest(ChartServer::queryText(query()), reply.onSuccess, reply.onFailure, u"GET", true, onCorrupt);
}

// Called for the request and again for its answer, so the instrument and the period must not
// change in between without a new GetData().
ChartServer::Query ChartsGCB::query() const
{
    return {oScrip->getMapMarketSegmentId(), oScrip->getTokenNo(), isHistoric};
}

void ChartsGCB::onAnswer(const QString& text)
{
    if (WebAnswer::isBareCode(text)) {
        endLoadWith(serverNotFound);
        return;
    }
    const ChartServer::Answer answer = ChartServer::readAnswer(text, query());
    if (answer.outcome == ChartServer::Answer::Outcome::NoData) {
        endLoadWith(dataNotAvailable);
        return;
    }
    endLoad();
    // The load ends with no bars and no message: isNoData is still false from GetData().
    if (answer.outcome == ChartServer::Answer::Outcome::OtherInstrument)
        return;

    m_bars = answer.bars;
    emit barsReplaced();
    isChartVisble = true;
    if (isHistoric)
        return;
    // Subscribing this late means that quotes extend loaded bars, not an empty list.
    DataManager::subscribe(this, C_V_MSGCODES_MARKETWATCH_RESPONSE);
    // Never stopped: the watch list or a ticket may have come to rely on the same stream.
    if (m_subject == Subject::Scrip)
        MWProcess::sendTouchLineStartRequest(m_session, ScripKey::of(*oScrip).pair(), MWProcess::Scope::Incremental);
}

void ChartsGCB::endLoadWith(const QString& message)
{
    // Set before isNoData, so that whoever reacts to the flag finds the new text.
    sErrorMessage = message;
    isNoData = true;
    endLoad();
}

// Every outcome of a load comes through here. Refreshing by hand is offered to a user without
// streaming, and for the intraday period alone; GetData() hides it while a load runs.
void ChartsGCB::endLoad()
{
    isBusy = false;
    isRefreshVisible = m_session.user && !m_session.user->isStreaming() && !isHistoric;
}

void ChartsGCB::processMessage(const QString& message)
{
    if (!oScrip)
        return;
    // One message may hold several records of this instrument. They are applied in order, with a
    // signal for each one that applyQuote() accepts.
    for (const QStringView record : FeedRecords::matching(message, ScripKey::of(*oScrip))) {
        if (LiveBars::applyQuote(m_bars, record))
            emit barsExtended();
    }
}

QString ChartsGCB::dateLabelFunctionTime(qint64 time)
{
    return ChartBar::timeAt(time).time().toString(u"H:m");
}

QString ChartsGCB::dateLabelFunctionMonth(qint64 time)
{
    const QDate day = ChartBar::timeAt(time).date();
    // The C locale keeps the letter the same whatever the device's language. January, June and
    // July all give "J".
    return withShortYear(QLocale::c().toString(day, u"MMM").left(1), day);
}

QString ChartsGCB::yAxisLabelFunction(qint64 price) const
{
    return ConvertToDecimal(price, m_decimals);
}

void ChartsGCB::dataTipFunction(const ChartBar& bar)
{
    // An intraday tip shows the bar's end, with seconds because the open bar ends at its latest
    // trade. A day reads like "05/Jan/24".
    const QDateTime end = ChartBar::timeAt(bar.date);
    const QString date = isHistoric ? withShortYear(QLocale::c().toString(end.date(), u"dd/MMM"), end.date())
                                    : end.time().toString(u"HH:mm:ss");
    dataTip = DataTip{date, yAxisLabelFunction(bar.open), yAxisLabelFunction(bar.high), yAxisLabelFunction(bar.low),
                      yAxisLabelFunction(bar.close)};
}
