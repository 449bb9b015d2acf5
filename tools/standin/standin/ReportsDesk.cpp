/*
 * Answers report requests with delimited text: a fixed list of periods, and four reports made from
 * constant opening amounts and the sender's positions. The constructor ties each code to a handler
 * that asks for the positions anew at each request, so the desk itself keeps no totals. Stock and
 * holdings walk the market's instruments and sum the dealings in each one, while funds and
 * purchase power add up money over all positions.
 */
#include "standin/ReportsDesk.h"

using namespace Qt::StringLiterals;

namespace standin {
namespace {

constexpr int periodicityList = -19;
constexpr int fundsReport = -20;
constexpr int stockReport = -22;
constexpr int holdingsReport = -53;
constexpr int purchasePowerReport = -58;

constexpr double cashDeposit = 500000;
constexpr double shareDeposit = 120000;
constexpr int multiplier = 2;
constexpr qint64 openingQuantity = 100;
constexpr int stockedShares = 4;

// Columns are set by index, so the row is first padded to its full 28: four known columns, then 24
// of "NA", some of which are overwritten. Only the quantities of `today` are read, so a Position
// without an instrument will do here.
QString stockRecord(const QString& member, const Instrument& share, qint64 opening, const Position& today)
{
    constexpr int columnCount = 28;
    QStringList columns{member, exchangeName(share.segment), share.isin, share.symbol};
    columns << QStringList(columnCount - columns.size(), u"NA"_s);
    columns[4] = Word(opening);
    columns[5] = share.priceText(share.quote.last);
    columns[7] = share.priceText(share.quote.close);
    columns[9] = Word(today.bought.quantity);
    columns[10] = Word(today.sold.quantity);
    return columns.join(u'$');
}

// Needs `today.instrument` set, as `amount` divides by its locator. With a locator of 100, a close
// of 500, 10 bought at 520 and a last price of 530, the 1000 held open at 5000, the cost is 5052,
// the 1010 now held are worth 5353, and the last field is 301.
QString holdingRecord(const Instrument& share, const Position& today)
{
    const qint64 held = 10 * openingQuantity;
    const qint64 now = held + today.net().quantity;
    const double opening = today.amount(held * share.quote.close);
    const double cost = opening + today.amount(today.net().value);
    const double worth = today.amount(now * share.quote.last);

    QStringList fields{Word(share.segment), Word(share.token), exchangeName(share.segment), share.symbol};
    fields << amountText(opening) << Word(held) << share.priceText(share.quote.close) << u"0"_s << u"0"_s;
    // Without dealings on a side, both its quantity and its average price are 0.
    for (const Position::Leg& leg : {today.bought, today.sold})
        fields << Word(leg.quantity) << share.priceText(leg.averagePrice());
    fields << Word(now) << u"0"_s << Word(now) << share.priceText(share.quote.last) << amountText(worth)
           << amountText(cost) << amountText(worth) << amountText(worth - cost);
    return fields.join(u'|');
}

} // namespace

ReportsDesk::ReportsDesk(Server& server, const Market& market, const Accounts& accounts, const PositionDesk& positions)
    : m_market(market)
{
    // Each handler keeps its own copy of this lambda, but the copies refer to the same accounts
    // and positions, which must outlive the handlers.
    const auto held = [&accounts, &positions](const Request& request) {
        return positions.all(accounts.sender(request));
    };
    server.serve(periodicityList, [](const Request& request) { request.answer(u"Daily$1|Weekly$2|Monthly$3|"_s); });
    server.serve(fundsReport, [held](const Request& request) {
        request.answer(funds(held(request), request.number("Periodicity")));
    });
    server.serve(stockReport, [this, held](const Request& request) { request.answer(stock(held(request))); });
    server.serve(holdingsReport, [this, held](const Request& request) { request.answer(holdings(held(request))); });
    server.serve(purchasePowerReport, [held](const Request& request) { request.answer(purchasePower(held(request))); });
}

// Each value is turned into currency before it is added, because locators belong to instruments
// and wire values of two instruments may differ in scale. Open profit is left out.
ReportsDesk::Totals ReportsDesk::totals(const QList<Position>& positions)
{
    Totals sum;
    for (const Position& position : positions) {
        sum.bought += position.amount(position.bought.value);
        sum.sold += position.amount(position.sold.value);
        sum.bookedProfit += position.amount(position.bookedProfit());
    }
    return sum;
}

// Instruments are matched by address, not by symbol or token. The sum carries the instrument even
// when nothing was dealt in it, so that callers can still use `amount`.
Position ReportsDesk::dealingsIn(const QList<Position>& positions, const Instrument& instrument)
{
    Position sum{&instrument, {}, {}, {}};
    for (const Position& position : positions) {
        if (position.instrument == &instrument) {
            sum.bought += position.bought;
            sum.sold += position.sold;
        }
    }
    return sum;
}

// Each period number adds 25000: periodicity 2 gives 50000 transferred, and with purchases of
// 10000 and sales of 4000 the net is 664000. Every line ends in a bar, the last one too.
QString ReportsDesk::funds(const QList<Position>& positions, qint64 periodicity)
{
    const Totals today = totals(positions);
    const double transferred = 25000.0 * double(periodicity);
    const std::pair<QLatin1StringView, double> lines[]{
        {"Cash Deposit"_L1, cashDeposit},
        {"Funds Transferred"_L1, transferred},
        {"Collateral"_L1, shareDeposit},
        {"Purchases"_L1, today.bought},
        {"Sales"_L1, today.sold},
        {"Net Available Funds"_L1, cashDeposit + transferred + shareDeposit - today.bought + today.sold},
    };
    QString answer;
    for (const auto& [caption, amount] : lines)
        answer += u"%1$%2|"_s.arg(caption, amountText(amount));
    return answer;
}

QString ReportsDesk::stock(const QList<Position>& positions) const
{
    QStringList records;
    int shares = 0;
    for (const Instrument& share : m_market.instruments()) {
        // The count goes up only for a cash share that is no index, since the tests before it cut
        // the condition short. It must stay last, or other instruments would use up the four
        // places.
        if (share.segment != NseCash || share.isIndex() || ++shares > stockedShares)
            continue;
        const Position today = dealingsIn(positions, share);
        // The pool grows with the share's place, 100 for the first and 400 for the fourth, so the
        // combined opening runs from 200 to 500. The day's dealings go to the pool and the
        // combined record, not to the depository.
        const qint64 pooled = shares * openingQuantity;
        records << stockRecord(u"POOL"_s, share, pooled, today)
                << stockRecord(u"DEPOSITORY"_s, share, openingQuantity, {})
                << stockRecord(u"COMBINED"_s, share, pooled + openingQuantity, today);
    }
    return records.join(u'|');
}

// Bars part the fields and dollars the records, the reverse of the stock report. Without a
// matching share the answer is empty.
QString ReportsDesk::holdings(const QList<Position>& positions) const
{
    QStringList records;
    for (const Instrument& share : m_market.instruments()) {
        if ((share.segment == Dfm || share.segment == Adx) && !share.isIndex())
            records << holdingRecord(share, dealingsIn(positions, share));
    }
    return records.join(u'$');
}

QString ReportsDesk::purchasePower(const QList<Position>& positions)
{
    const Totals today = totals(positions);
    const double deposit = cashDeposit + shareDeposit;
    // Cash counts twice and the share deposit once: 620000 * 2 - 120000 is 1120000 before any
    // dealings.
    const double balance = deposit * multiplier - shareDeposit - today.bought + today.sold;
    QStringList fields{amountText(cashDeposit), amountText(shareDeposit), amountText(deposit), Word(multiplier)};
    for (const double amount : {today.sold, today.bookedProfit, 0.0, today.bought, balance})
        fields << amountText(amount);
    // The mode that has the terminal work out the opening purchase power, and no limits.
    return (fields << u"0"_s << u"0"_s).join(u'|');
}

} // namespace standin
