#include "standin/AlertDesk.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace standin {
namespace {

constexpr int useValue = 24;
constexpr int popUpMode = 1;
constexpr int recordFields = 30;
const QStringList signs{u">="_s, u"<="_s, u">"_s, u"<"_s, u"="_s};

struct Reading {
    QString name;
    /// Not a number, which meets no condition, for what this market does not keep.
    double figure = qQNaN();
};

Reading reading(const Instrument& instrument, int parameter)
{
    const Quote& quote = instrument.quote;
    const auto price = [&](qint64 wire) { return double(wire) / double(instrument.locator); };
    const QHash<int, Reading> readings{
        {0, {u"Last Traded Price"_s, price(quote.last)}},
        {1, {u"Bid Price"_s, price(instrument.bid())}},
        {2, {u"Offer Price"_s, price(instrument.ask())}},
        {3, {u"Last Traded Quantity"_s, double(quote.lastQuantity)}},
        {6, {u"Volume"_s, double(quote.volume)}},
        {7, {u"Value"_s, instrument.tradedValue()}},
        {8, {u"% Change"_s, instrument.percentChange()}},
        {12, {u"Previous Close"_s, price(quote.close)}},
        {13, {u"High"_s, price(quote.high)}},
        {15, {u"Low"_s, price(quote.low)}},
        {17, {u"Open Price"_s, price(quote.open)}},
    };
    return readings.value(parameter);
}

QStringList terms(const Instrument& instrument)
{
    const Fields listing = instrument.record();
    return {listing.value(31), listing.value(32), listing.value(33), listing.value(34), listing.value(35)};
}

} // namespace

AlertDesk::AlertDesk(Server& server, const Market& market, Accounts& accounts)
    : m_server(server)
    , m_market(market)
    , m_accounts(accounts)
{
    server.serve(-42, [](const Request& request) { request.answer(signs.join(u'|') + u'|'); });
    server.serve(-43, [this](const Request& request) { set(request); });
    server.serve(-44, [this](const Request& request) { request.answer(pending(request.value(397))); });
    server.serve(-45, [this](const Request& request) { remove(request); });
    server.serve(-62, [this](const Request& request) { request.answer(m_logs.value(request.value(397))); });
    connect(&market, &Market::priceChanged, this, &AlertDesk::trigger);
}

QString AlertDesk::now() const
{
    return QLocale::c().toString(m_server.now(), u"dd MMM yyyy HH:mm:ss");
}

void AlertDesk::announce(const Watch& watch, const QString& condition, const Fields& notice)
{
    const Instrument& instrument = *watch.instrument;
    QStringList entry{watch.remarks, watch.setTime, now(), condition};
    entry << Word(mappedId(instrument.segment)) << Word(instrument.token) << terms(instrument) << instrument.kind
          << Word(int(watch.goodTillCancelled));
    m_logs[watch.userCode].prepend(entry.join(u'$') + u'|');

    const Account* account = m_accounts.withUserCode(watch.userCode);
    for (SocketLink* socket : m_server.sockets(Channel::Interactive)) {
        if (account && socket->userId() == account->userId)
            socket->send(message(907, notice, m_server.now().time()));
    }
}

void AlertDesk::set(const Request& request)
{
    Alert alert;
    alert.instrument = m_market.find(segmentOfMappedId(int(request.number(1))), request.number(7));
    if (!alert.instrument) {
        request.answer(u"-101"_s);
        return;
    }
    alert.userCode = request.value(397);
    alert.remarks = request.value(1003);
    alert.setTime = now();
    alert.goodTillCancelled = request.number(16) == 1;
    alert.number = ++m_lastNumber;
    alert.parameter1 = int(request.number(-116));
    alert.parameter2 = int(request.number(-117));
    alert.comparison = int(request.number(-118));
    // The terminal finds a duplicate by comparing texts, with the value in its shortest form.
    alert.value = QString::number(request.value(-119).toDouble(), 'f', QLocale::FloatingPointShortest);
    alert.modes = int(request.number(-120));
    m_alerts << alert;
    request.answer(pending(alert.userCode));
}

void AlertDesk::remove(const Request& request)
{
    const auto removed = m_alerts.removeIf([&](const Alert& alert) {
        return alert.userCode == request.value(397) && alert.number == request.number(-115);
    });
    request.answer(removed > 0 ? u"0"_s : u"1"_s);
}

QString AlertDesk::pending(const QString& userCode) const
{
    QString text;
    for (const Alert& alert : m_alerts) {
        if (alert.userCode == userCode)
            text += alert.record() + u'|';
    }
    return text;
}

void AlertDesk::trigger(const Instrument& traded)
{
    for (const Alert& alert : QList(m_alerts)) {
        if (alert.instrument != &traded || !alert.isMet())
            continue;
        m_alerts.removeIf([&](const Alert& other) { return other.number == alert.number; });

        const QString limit = alert.parameter2 == useValue ? alert.value : reading(traded, alert.parameter2).name;
        const QStringList condition{reading(traded, alert.parameter1).name, signs.value(alert.comparison), limit};
        const QStringList subject{
            Word(alert.number),     Word(mappedId(traded.segment)),
            Word(traded.token),     Word(alert.modes & popUpMode),
            alert.userCode,         traded.symbol,
            Word(alert.parameter1), Word(alert.comparison),
            Word(alert.parameter2), alert.value,
        };
        announce(alert, condition.join(u' '), {{325, subject.join(u'@')}, {19, ""}, {451, 33}});
    }
}

bool AlertDesk::Alert::isMet() const
{
    const double figure = reading(*instrument, parameter1).figure;
    const double limit = parameter2 == useValue ? value.toDouble() : reading(*instrument, parameter2).figure;
    return QList<bool>{figure >= limit, figure <= limit, figure > limit, figure < limit, figure == limit}.value(
        comparison);
}

QString AlertDesk::Alert::record() const
{
    const QList<std::pair<int, Word>> values{
        {0, mappedId(instrument->segment)},
        {6, remarks},
        {8, parameter1},
        {9, comparison},
        {10, parameter2},
        {11, value},
        {12, modes},
        {13, int(goodTillCancelled)},
        {15, setTime},
        {18, instrument->token},
        {19, number},
        {24, instrument->kind},
    };
    const QStringList last = terms(*instrument);
    QStringList fields(recordFields - last.size());
    for (const auto& [position, text] : values)
        fields[position] = text;
    return (fields + last).join(u'$');
}

} // namespace standin
