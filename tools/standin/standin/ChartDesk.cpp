#include "standin/ChartDesk.h"

#include "standin/Codecs.h"

using namespace Qt::StringLiterals;

namespace standin {
namespace {

constexpr int historicData = 2;
constexpr int mappedMcxSpot = 32;

struct Bar {
    qint64 open;
    qint64 high;
    qint64 low;
    qint64 close;
    qint64 volume;
};

/// Walks back from the last price, in strides of about `1 / calm` of it. The walk is the same at every request.
QList<Bar> history(const Instrument& instrument, int count, int calm)
{
    QRandomGenerator random(quint32(instrument.token + count));
    const qint64 stride = std::max<qint64>(1, instrument.quote.close / instrument.tick / calm) * instrument.tick;
    QList<Bar> bars;
    for (qint64 close = instrument.quote.last; bars.size() < count; close = bars.first().open) {
        const qint64 open = std::max(close + random.bounded(-3, 4) * stride, 4 * stride);
        const qint64 high = std::max(open, close) + random.bounded(3) * stride;
        const qint64 low = std::min(open, close) - random.bounded(3) * stride;
        bars.prepend({open, high, low, close, qint64(random.bounded(1, 500)) * instrument.lot});
    }
    return bars;
}

QString packed(QString values)
{
    static const QList<std::pair<const char*, const char*>> symbols{
        {",0,0,0,", "~a"}, {"000000", "~b"}, {"00000", "A"}, {"0000", "B"}, {"000", "C"}, {"00,", "D"}, {"50,", "E"},
        {"25,", "F"},      {"75,", "G"},     {",0,", "H"},   {"0,", "I"},   {"5,", "J"},  {"00", "K"},  {"10", "L"},
        {"15", "M"},       {"20", "N"},      {"25", "O"},    {"30", "P"},   {"35", "Q"},  {"40", "R"},  {"45", "S"},
        {"50", "T"},       {"60", "U"},      {"70", "V"},    {"75", "W"},   {"80", "X"},  {"90", "Y"},  {"95", "Z"},
    };
    for (const auto& [run, symbol] : symbols)
        values.replace(QLatin1StringView(run), QLatin1StringView(symbol));
    return values;
}

QString joined(std::initializer_list<qint64> numbers, QChar separator)
{
    QStringList texts;
    for (const qint64 number : numbers)
        texts << QString::number(number);
    return texts.join(separator);
}

QStringList minuteLines(const Instrument& instrument)
{
    constexpr QStringView layout = u"dd/MM/yyyy HH:mm:ss";
    const QDateTime lastTrade(instrument.quote.time.date(), instrument.quote.time.time(), Qt::UTC);
    QDateTime start = lastTrade.addSecs(-lastTrade.time().second() - 60LL * (ChartDesk::minutes - 1));
    QStringList lines;
    for (const Bar& bar : history(instrument, ChartDesk::minutes, 5000)) {
        const QDateTime end = std::min(start.addSecs(60), lastTrade);
        lines << start.toString(layout) + u'|' + end.toString(layout) + u'|'
                     + joined({bar.open, bar.high, bar.low, bar.close, bar.volume}, u'|');
        start = end;
    }
    return lines;
}

QStringList dayLines(const Instrument& instrument)
{
    QDate day = instrument.quote.time.date().addDays(-ChartDesk::days);
    QStringList lines;
    for (const Bar& bar : history(instrument, ChartDesk::days, 200)) {
        day = day.addDays(1);
        lines << day.toString(u"dd/MM/yyyy") + u'='
                     + packed(joined(
                         {bar.open, bar.high - bar.open, bar.open - bar.low, bar.close - bar.low, bar.volume}, u','));
    }
    return lines;
}

} // namespace

ChartDesk::ChartDesk(Server& server, const Market& market)
{
    server.serve(page, [&market](const Request& request) {
        const int mapped = int(request.number("MarketSegment"));
        const bool historic = request.number("TypeOfData") == historicData;
        QStringList lines{request.value("MarketSegment") + u'|' + request.value("Token")};
        const int segment = mapped == mappedMcxSpot ? int(Mcx) : segmentOfMappedId(mapped);
        if (const Instrument* instrument = market.find(segment, request.number("Token")))
            lines << (historic ? dayLines(*instrument) : minuteLines(*instrument));
        lines << QString();
        request.answerRaw(200, deflated(lines.join(historic ? u"\n"_s : u"\r\n"_s).toUtf8()));
    });
}

} // namespace standin
