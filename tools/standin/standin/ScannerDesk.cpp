/*
 * Keeps one scan per user code and checks it whenever a price changes. One request lists the
 * conditions with the user's choices, one starts a scan and one stops it. Each price change then
 * runs through all scans; where the scan is running and its watch list holds the instrument, the
 * chosen conditions are tested and newly met ones go to the alert desk. The table of conditions
 * drives both the list and the tests.
 */
#include "standin/ScannerDesk.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace standin {
namespace {

// The values index `tableNames` and are sent as field -131, so the two lists must keep the same
// order.
enum Table { Bullish, Miscellaneous, PivotPoint, Bearish };
constexpr std::array tableNames{"Bullish", "Miscellaneous", "Pivot Point", "Bearish"};

struct Condition {
    int id;
    Table table;
    const char* text;
    bool takesPercentage;
    bool (*isMet)(const Instrument& it, double percentage);
};

// Whole-number division drops the remainder: 110, 100 and 104 give 104, not 104.67. A last price
// equal to the result is neither above nor below the pivot.
qint64 pivot(const Quote& quote)
{
    return (quote.high + quote.low + quote.close) / 3;
}

// The percent sign in a text marks where the user's percentage goes. For the volume, 50 % of 10000
// lots of 10 is 50 * 100 * 10 = 50000.
const std::array conditions{
    Condition{3001, Bullish, "Price up by %", true,
              [](const Instrument& it, double percentage) { return it.percentChange() >= percentage; }},
    Condition{3002, Bullish, "At the day's high", false,
              [](const Instrument& it, double) { return it.quote.last >= it.quote.high; }},
    Condition{
        3063, Miscellaneous, "Volume above % of 10000 lots", true,
        [](const Instrument& it, double percentage) { return double(it.quote.volume) > percentage * 100 * it.lot; }},
    Condition{3064, Miscellaneous, "Last quantity above % of the volume", true,
              [](const Instrument& it, double percentage) {
                  // Multiplying instead of dividing keeps a volume of zero harmless. With a volume
                  // of 2000 and 5 %, a last quantity of 101 meets the condition and 100 does not.
                  return double(it.quote.lastQuantity) * 100 > percentage * double(it.quote.volume);
              }},
    Condition{3031, PivotPoint, "Above the pivot", false,
              [](const Instrument& it, double) { return it.quote.last > pivot(it.quote); }},
    Condition{3032, PivotPoint, "Below the pivot", false,
              [](const Instrument& it, double) { return it.quote.last < pivot(it.quote); }},
    Condition{3011, Bearish, "Price down by %", true,
              [](const Instrument& it, double percentage) { return it.percentChange() <= -percentage; }},
    Condition{3012, Bearish, "At the day's low", false,
              [](const Instrument& it, double) { return it.quote.last <= it.quote.low; }},
};

} // namespace

ScannerDesk::ScannerDesk(Server& server, const Market& market, Accounts& accounts, AlertDesk& alerts)
    : m_accounts(accounts)
    , m_alerts(alerts)
{
    // A user without a scan gets a default one: not running, nothing chosen.
    server.serve(-59, [this](const Request& request) { request.answer(catalogue(m_scans.value(request.value(397)))); });
    server.serve(-60, [this](const Request& request) { start(request); });
    server.serve(-61, [this](const Request& request) {
        // Only the flag is cleared, so the choices still show in the catalogue after a stop. A
        // second stop finds the flag false and gets the refusal.
        const bool wasRunning = std::exchange(m_scans[request.value(397)].running, false);
        request.answer(wasRunning ? u"true"_s : u"The event scanner is not running."_s);
    });
    connect(&market, &Market::priceChanged, this, &ScannerDesk::look);
}

// Each condition is appended to the string of its table, so conditions need not be grouped by
// table. Whether one is chosen is sent apart from its percentage, which reads 0 both for an
// unchosen condition and for one chosen without a number.
QString ScannerDesk::catalogue(const Scan& scan)
{
    QStringList tables;
    for (const char* name : tableNames)
        tables << u"Table=%1$"_s.arg(QLatin1StringView(name));
    for (const Condition& condition : conditions) {
        const Fields entry{
            {-130, condition.id},
            {-131, int(condition.table)},
            {-132, condition.text},
            {-133, int(condition.takesPercentage)},
            {-134, 0},
            {-135, int(scan.chosen.contains(condition.id))},
            {-136, QString::number(scan.chosen.value(condition.id))},
        };
        tables[condition.table] += entry.joined(u'#') + u'|';
    }
    const Fields state{{"Running", scan.running ? "true" : "false"}, {83, scan.watchListId}, {"Modes", scan.modes}};
    return state.joined() + u"^^"_s + tables.join(u',');
}

void ScannerDesk::start(const Request& request)
{
    Scan scan{true, int(request.number(83)), int(request.number("Modes Allowed")), m_alerts.now(), {}, {}};
    // The id stands before the first "#" and the percentage after the first "$"; without a "$" it
    // is 0. If an id comes twice, the later entry wins.
    for (const QString& entry : request.value("CONDITION").split(u',', Qt::SkipEmptyParts))
        scan.chosen[entry.section(u'#', 0, 0).toInt()] = entry.section(u'$', 1).toDouble();
    // Replacing the whole scan also empties `told`, so a restart can announce the same conditions
    // again.
    m_scans[request.value(397)] = scan;
    request.answer(u"true"_s);
}

// The watch list is looked up at each price change rather than copied at the start, so the scan
// follows the account's current lists.
bool ScannerDesk::watches(const QString& userCode, const Scan& scan, const Instrument& instrument) const
{
    const Account* account = m_accounts.withUserCode(userCode);
    return scan.running && account && std::ranges::any_of(account->watchLists, [&](const WatchList& list) {
               return list.id == scan.watchListId && list.instruments.contains(&instrument);
           });
}

void ScannerDesk::look(const Instrument& traded)
{
    for (auto scan = m_scans.begin(); scan != m_scans.end(); ++scan) {
        if (!watches(scan.key(), *scan, traded))
            continue;
        for (const Condition& condition : conditions) {
            const double percentage = scan->chosen.value(condition.id);
            if (!scan->chosen.contains(condition.id) || scan->told.contains({condition.id, &traded})
                || !condition.isMet(traded, percentage))
                continue;
            // The mark stays until the next start, so a price that falls back and meets the
            // condition again is not told twice.
            scan->told.insert({condition.id, &traded});
            // A percentage of 2.5 gives "Price up by 2.5%"; a text without the sign stays as it
            // is.
            const QString text = QString(condition.text).replace(u'%', QString::number(percentage) + u'%');
            const QString notice = u"%1: %2@%3"_s.arg(traded.symbol, text, QString::number(scan->modes));
            m_alerts.announce({scan.key(), &traded, u"Event scanner"_s, scan->startTime}, text,
                              {{325, "VAROVOREZOZ"}, {19, notice}, {451, 0}});
        }
    }
}

} // namespace standin
