/*
 * Both requests differ only in the score they hand to `answer`, which filters the instruments,
 * sorts them by that score, cuts the list to the wanted length and writes the records. Nothing is
 * kept between requests, so a ranking follows the quotes of the moment.
 */
#include "standin/StatisticsDesk.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace standin {
namespace {

// The number that requests carry in field 38: 3 for options, 2 for futures and 1 for everything
// else.
int marketType(const Instrument& instrument)
{
    return instrument.kind.startsWith("OPT"_L1) ? 3 : instrument.kind.startsWith("FUT"_L1) ? 2 : 1;
}

bool isAskedFor(const Instrument& instrument, const Request& request)
{
    // An empty series matches every series.
    const QString series = request.value(32);
    return !instrument.isIndex() && instrument.segment == request.number(1)
           && marketType(instrument) == request.number(38) && (series.isEmpty() || series == instrument.series);
}

QString recordOf(const Instrument& instrument)
{
    const Fields listing = instrument.record();
    Fields record;
    for (const int tag : {7, 31, 32, 33, 34, 35, 43, 399})
        record.add(tag, listing.value(tag));
    const Quote& quote = instrument.quote;
    // Change and sign travel apart: a fall of 5 percent has "-" in 87 and "5.00" in 99. An
    // unchanged price gets "+".
    record.add({
        {8, quote.last},
        {92, quote.close},
        {87, quote.last < quote.close ? "-" : "+"},
        {99, QString::number(std::abs(instrument.percentChange()), 'f', 2)},
        {79, quote.volume},
        {91, QString::number(instrument.tradedValue(), 'f', 2)},
    });
    return record.joined(u'$');
}

} // namespace

StatisticsDesk::StatisticsDesk(Server& server, const Market& market)
    : m_server(server)
    , m_market(market)
{
    server.serve(157, [this](const Request& request) {
        // For losers the sign is turned, so a change of -5 scores 5. The biggest fall then comes
        // first, and gains drop out as negative scores.
        const int direction = request.number(95) == 1 ? 1 : -1;
        answer(request, [direction](const Instrument& instrument) { return direction * instrument.percentChange(); });
    });
    server.serve(159, [this](const Request& request) {
        const bool byVolume = request.number(95) == 1;
        answer(request, [byVolume](const Instrument& instrument) {
            return byVolume ? double(instrument.quote.volume) : instrument.tradedValue();
        });
    });
}

void StatisticsDesk::answer(const Request& request, const Score& score) const
{
    QList<const Instrument*> ranked;
    for (const Instrument& instrument : m_market.instruments()) {
        // Unchanged or untraded instruments score 0 and are left out.
        if (isAskedFor(instrument, request) && score(instrument) > 0)
            ranked << &instrument;
    }
    std::sort(ranked.begin(), ranked.end(), [&](auto* first, auto* second) { return score(*first) > score(*second); });

    QString body = Fields{{95, request.value(95)}, {1, request.value(1)}, {38, request.value(38)}}.joined() + u'|';
    // `mid` stops at the end of the list, so asking for more than there are gives them all, and 0
    // gives none.
    for (const Instrument* instrument : ranked.mid(0, request.number(36)))
        body += recordOf(*instrument) + u'|';
    // The answer's code is one above the request's: 158 for 157, and 160 for 159.
    request.answer(withHeader(request.code() + 1, body, m_server.now().time()));
}

} // namespace standin
