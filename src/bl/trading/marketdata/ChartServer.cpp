/*
 * Builds the address and query of a chart request and turns the reply into bars. A request is
 * endpoint() followed by queryText(). readAnswer() must get the same Query, because isHistoric
 * decides both what is asked for and how the lines are split and read. Reading is strict: one line
 * that does not parse discards the whole answer, so a gap is not passed off as a full chart.
 */
#include "bl/trading/marketdata/ChartServer.h"

#include "bl/trading/marketdata/ChartExpansion.h"
#include "common/Instruments.h"
#include "common/Numbers.h"
#include "common/Segments.h"

#include <array>

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace ChartServer {
namespace {

/// The MCX index is listed among the derivatives, but its history is kept with the spot market's.
int askedSegment(const Query& query)
{
    const bool isMcxIndex = query.token == C_V_MCX_COMDEX && query.mappedSegmentId == C_V_MAPPED_MCX_DERIVATIVES;
    return isMcxIndex ? C_V_MAPPED_MCX_SPOT : query.mappedSegmentId;
}

/// The first `count` fields as numbers; nothing if one is missing or beyond `limit`.
template <int count>
std::optional<std::array<qint64, count>> numbers(const QList<QStringView>& fields, qint64 limit)
{
    std::array<qint64, count> result{};
    for (int i = 0; i < count; ++i) {
        // Past the end of the list value() gives a null view, so a short line fails the check
        // below and does not read out of bounds. Fields after the first `count` are ignored.
        const auto number = leadingInteger(fields.value(i));
        if (!number || *number > limit || *number < -limit)
            return std::nullopt;
        result[i] = *number;
    }
    return result;
}

/// Reads "DD/MM/YYYY" and "hh:mm:ss".
std::optional<qint64> readTime(QStringView dayText, QStringView timeText = u"0:0:0")
{
    constexpr int lastYear = 9999;
    const auto dmy = numbers<3>(dayText.split(u'/'), lastYear);
    const auto hms = numbers<3>(timeText.split(u':'), lastYear);
    if (!dmy || !hms)
        return std::nullopt;
    // The text has the day first, QDate takes the year first. "31/02/2024" passes the number check
    // and is turned down by isValid().
    const QDate day(int(dmy->at(2)), int(dmy->at(1)), int(dmy->at(0)));
    const QTime time(int(hms->at(0)), int(hms->at(1)), int(hms->at(2)));
    if (!day.isValid() || !time.isValid())
        return std::nullopt;
    return ChartBar::secondsAt(day, time);
}

std::optional<qint64> readDayAndTime(QStringView text)
{
    const QList<QStringView> words = text.split(u' ', Qt::SkipEmptyParts);
    return readTime(words.value(0), words.value(1));
}

// Reads "start|end|open|high|low|close", where start and end are each a day and a time.
std::optional<ChartBar> readMinute(QStringView line)
{
    const QList<QStringView> fields = line.split(u'|');
    const auto start = readDayAndTime(fields.value(0));
    const auto end = readDayAndTime(fields.value(1));
    const auto prices = numbers<4>(fields.mid(2), ChartBar::priceLimit);
    if (!start || !end || !prices)
        return std::nullopt;
    const auto [open, high, low, close] = *prices;
    return ChartBar{*start, *end, open, high, low, close};
}

// Reads "DD/MM/YYYY=values", where the prices after the open are differences. The values
// 1000,50,20,60 give open 1000, high 1050, low 980 and close 1040.
std::optional<ChartBar> readDay(QStringView line)
{
    const QList<QStringView> halves = line.split(u'=');
    const auto day = readTime(halves.value(0));
    const QString values = fDecryptData(halves.value(1).trimmed().toString());
    const auto prices = numbers<4>(QStringView(values).split(u','), ChartBar::priceLimit);
    if (!day || !prices)
        return std::nullopt;
    const auto [open, aboveOpen, belowOpen, aboveLow] = *prices;
    // The close is counted from the low, not from the open, so the low has to be worked out first.
    const qint64 low = open - belowOpen;
    return ChartBar{*day, *day, open, open + aboveOpen, low, low + aboveLow};
}

} // namespace

QString endpoint(const QString& webServerUrl)
{
    const qsizetype scheme = webServerUrl.indexOf("://"_L1);
    // Starting after "://" keeps its slashes from being taken for the path. With no path the index
    // is -1, and left() then returns the whole text.
    const qsizetype path = webServerUrl.indexOf(u'/', scheme < 0 ? 0 : scheme + 3);
    return webServerUrl.left(path) + "/ChartServer/Charts.aspx"_L1;
}

QString queryText(const Query& query)
{
    const QString period =
        query.isHistoric ? u"LastUpdateTime=0&ChartType=0&Records=-1&TypeOfData=2"_s
                         : u"BarInterval=%1&LastUpdateTime=0&IntradayHistoric=0&TypeOfData=1"_s.arg(ChartBar::interval);
    return u"?MarketSegment=%1&Token=%2&%3&product=3&complevel=5"_s.arg(askedSegment(query))
        .arg(query.token)
        .arg(period);
}

Answer readAnswer(QStringView text, const Query& query)
{
    const QList<QStringView> lines = text.split(query.isHistoric ? u"\n" : u"\r\n");
    const auto named = numbers<2>(lines.value(0).split(u'|'), std::numeric_limits<int>::max());
    if (!named)
        return {};
    const auto [segment, token] = *named;
    // For the MCX index the segment that was asked differs from the query's own, and either may
    // stand in the reply.
    if (token != query.token || (segment != query.mappedSegmentId && segment != askedSegment(query)))
        return {Answer::Outcome::OtherInstrument};

    ChartBars bars;
    // What follows the last line break is no whole line.
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        const auto bar = query.isHistoric ? readDay(lines[i]) : readMinute(lines[i]);
        if (!bar)
            return {};
        // A minute without a positive open is left out and does not spoil the answer; days are
        // kept as they come.
        if (query.isHistoric || bar->open > 0)
            bars.append(*bar);
    }
    return bars.size() < 2 ? Answer() : Answer{Answer::Outcome::Bars, bars};
}

} // namespace ChartServer
