#include "standin/Listings.h"

#include <QLocale>

#include <array>

using namespace Qt::StringLiterals;

namespace standin {
namespace {

struct Row {
    int segment;
    int token;
    const char* kind;
    const char* symbol;
    const char* name;
    qint64 price;
    int lot = 1;
    qint64 tick = 5;
    qint64 locator = 100;
};

constexpr std::array rows{
    Row{NseCash, 1001, "EQUITIES", "ALPHA", "Alpha Industries", 10150},
    Row{NseCash, 1002, "EQUITIES", "BRAVO", "Bravo Motors", 84235},
    Row{NseCash, 1003, "EQUITIES", "CEDAR", "Cedar Bank", 152080},
    Row{NseCash, 1004, "EQUITIES", "DUNE", "Dune Cement", 31765},
    Row{NseCash, 1005, "EQUITIES", "EMBER", "Ember Power", 6420},
    Row{NseCash, 1006, "EQUITIES", "FJORD", "Fjord Shipping", 22890},
    Row{NseCash, 1007, "EQUITIES", "GARNET", "Garnet Pharma", 246310},
    Row{NseCash, 1008, "EQUITIES", "HERON", "Heron Software", 118945},
    Row{NseCash, 1009, "EQUITIES", "Q&Z", "Quill & Zephyr Mills", 4875},
    Row{NseCash, 1010, "EQUITIES", "ALPINE", "Alpine Foods", 57300},
    Row{BseCash, 500001, "EQUITIES", "ALPHA", "Alpha Industries", 10155},
    Row{BseCash, 500002, "EQUITIES", "BRAVO", "Bravo Motors", 84210},
    Row{BseCash, 500003, "EQUITIES", "CEDAR", "Cedar Bank", 152125},
    Row{NseOts, 9001, "EQUITIES", "ORCHID", "Orchid Housing", 25000},
    Row{NseDerivatives, 41000, "FUTSTK", "ALPHA", "Alpha Industries", 10210, 250},
    Row{NseDerivatives, 42000, "FUTSTK", "BRAVO", "Bravo Motors", 84690, 125},
    Row{NseDerivatives, 43000, "FUTIDX", "TOP50", "Top 50 Index", 765400, 50},
    Row{NseDerivatives, 44000, "OPTSTK", "ALPHA", "Alpha Industries", 10000, 250},
    Row{NseDerivatives, 45000, "OPTIDX", "TOP50", "Top 50 Index", 760000, 50},
    Row{BseDerivatives, 821000, "FUTIDX", "TOP30", "Top 30 Index", 2558000, 15},
    Row{NseCurrency, 2100, "FUTCUR", "USDINR", "US Dollar", 601250000, 1, 25000, 10000000},
    Row{NseCurrency, 2200, "FUTCUR", "EURINR", "Euro", 817550000, 1, 25000, 10000000},
    Row{NseCurrency, 2300, "OPTCUR", "USDINR", "US Dollar", 600000000, 1, 25000, 10000000},
    Row{Mcx, 210000, "FUTCOM", "GOLD", "Gold 1 kg", 2785000, 1, 100},
    Row{Mcx, 211000, "FUTCOM", "COPPER", "Copper 1 t", 41865},
    Row{Ncdex, 7100, "FUTCOM", "BARLEY", "Barley 10 t", 134250, 10, 50},
    Row{Dgcx, 3100, "FUTCOM", "GOLD", "Gold 32 oz", 131540, 1, 10},
    Row{Dgcx, 3200, "FUTCOM", "SILVER", "Silver 1000 oz", 2085, 1, 1},
    Row{Dgcx, 3300, "FUTCUR", "EURUSD", "Euro", 13612, 1, 1},
    Row{Dfm, 6001, "EQUITIES", "OASIS", "Oasis Properties", 8450, 1, 10, 1000},
    Row{Dfm, 6002, "EQUITIES", "DHOW", "Dhow Logistics", 3120, 1, 10, 1000},
    Row{Dfm, 6003, "EQUITIES", "SAFFRON", "Saffron Hotels", 1760, 1, 10, 1000},
    Row{Adx, 6501, "EQUITIES", "FALCON", "Falcon Energy", 1145, 1, 5},
    Row{Adx, 6502, "EQUITIES", "PEARL", "Pearl Bank", 736, 1, 1},
    Row{Adx, 6503, "EQUITIES", "MIRAGE", "Mirage Telecom", 492, 1, 1},
    // The first of each segment has the token and the name that the terminal knows by itself.
    Row{NseCash, 26000, "INDEX", "NIFTY", "NIFTY", 763125},
    Row{NseCash, 26009, "INDEX", "BANKS", "BANKS", 1524060},
    Row{NseCash, 26008, "INDEX", "TECH", "TECH", 942715},
    Row{NseCash, 26012, "INDEX", "ENERGY", "ENERGY", 871530},
    Row{BseCash, 19000, "INDEX", "SENSEX", "SENSEX", 2551640},
    Row{BseCash, 19001, "INDEX", "MIDCAP", "MIDCAP", 918235},
    Row{BseCash, 19002, "INDEX", "SMALLCAP", "SMALLCAP", 1016745},
    Row{Mcx, 323, "INDEX", "MCX", "MCX", 392480},
    Row{NcdexSpot, 5001, "INDEX", "DHAANYA", "DHAANYA", 26417000, 1, 5, 10000},
    Row{Adx, 26047, "INDEX", "ADX", "ADX", 482395},
    Row{Dfm, 26059, "INDEX", "DFM", "DFM", 461250},
};

/// The last Thursday of a month to come.
QString expiry(QDate today, int monthsAhead)
{
    QDate day = QDate(today.year(), today.month(), 1).addMonths(monthsAhead + 1).addDays(-1);
    while (day.dayOfWeek() != Qt::Thursday)
        day = day.addDays(-1);
    return QLocale::c().toString(day, u"ddMMMyyyy").toUpper();
}

/// The token of the share of this name on the first exchange that lists it, or 0.
int shareToken(QLatin1StringView symbol)
{
    for (const Row& row : rows) {
        if (QLatin1StringView(row.kind) == "EQUITIES"_L1 && QLatin1StringView(row.symbol) == symbol)
            return row.token;
    }
    return 0;
}

/// Some instruments open above their close and some below it.
Instrument priced(Instrument instrument, qint64 price, const QDateTime& opening)
{
    const qint64 gap = price / 100 / instrument.tick * instrument.tick * (instrument.token % 3 == 0 ? -1 : 1);
    const qint64 close = price - gap;
    instrument.quote = {
        .last = price,
        .close = close,
        .open = close,
        .high = std::max(price, close),
        .low = std::min(price, close),
        .lastQuantity = 10LL * instrument.lot,
        .volume = (1000LL + instrument.token % 97 * 130) * instrument.lot,
        .time = opening,
    };
    return instrument;
}

/// Calls and puts at seven strikes around `centre`.
void addOptions(std::vector<Instrument>& all, Instrument option, qint64 centre, const QDateTime& opening)
{
    const qint64 step = centre / 40;
    for (int distance = -3; distance <= 3; ++distance) {
        for (const bool isCall : {true, false}) {
            option.strike = centre + distance * step;
            option.optionType = isCall ? u"CE"_s : u"PE"_s;
            all.push_back(
                priced(option, step * (isCall ? 4 - distance : 4 + distance) / 2 / option.tick * option.tick, opening));
            ++option.token;
        }
    }
}

} // namespace

std::vector<Instrument> listings(QDate today, const QDateTime& opening)
{
    std::vector<Instrument> all;
    for (const Row& row : rows) {
        Instrument instrument;
        instrument.segment = row.segment;
        instrument.token = row.token;
        instrument.kind = QLatin1StringView(row.kind);
        instrument.symbol = QLatin1StringView(row.symbol);
        instrument.name = QLatin1StringView(row.name);
        instrument.lot = row.lot;
        instrument.tick = row.tick;
        instrument.locator = row.locator;
        instrument.assetToken = shareToken(QLatin1StringView(row.symbol));
        if (instrument.assetToken != 0)
            instrument.isin = u"ZZ%1"_s.arg(instrument.assetToken, 10, 10, QChar(u'0'));

        if (instrument.kind.startsWith("OPT"_L1)) {
            for (int month = 0; month < 2; ++month) {
                instrument.token = row.token + 20 * month;
                instrument.expiry = expiry(today, month + 1);
                addOptions(all, instrument, row.price, opening);
            }
        } else if (instrument.kind.startsWith("FUT"_L1)) {
            for (int month = 0; month < 2; ++month) {
                instrument.token = row.token + month;
                instrument.expiry = expiry(today, month + 1);
                all.push_back(priced(instrument, row.price + 12LL * month * row.tick, opening));
            }
        } else {
            if (!instrument.isIndex() && row.segment != Dfm && row.segment != Adx)
                instrument.series = row.segment == BseCash ? u"A"_s : u"EQ"_s;
            all.push_back(priced(instrument, row.price, opening));
        }
    }
    return all;
}

} // namespace standin
