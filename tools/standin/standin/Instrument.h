#pragma once

#include "standin/Fields.h"

#include <QDateTime>

namespace standin {

/// The ids of the segments in which the stand-in lists something.
enum Segment : int {
    NseCash = 1,
    NseDerivatives = 2,
    BseCash = 3,
    BseDerivatives = 4,
    Mcx = 5,
    Ncdex = 7,
    NcdexSpot = 8,
    NseCurrency = 13,
    Dgcx = 21,
    Dfm = 31,
    Adx = 32,
    NseOts = 33,
};

/// A segment's second id, in which entitlements and some web requests name it.
int mappedId(int segment);
/// -1 for a segment that is not listed here.
int segmentOfMappedId(int mapped);

/// "NSE", "DFM" and so on.
QString exchangeName(int segment);

/// The day's trading in one instrument. Prices are in wire units: the price times the instrument's locator.
struct Quote {
    qint64 last = 0;
    qint64 close = 0;
    qint64 open = 0;
    qint64 high = 0;
    qint64 low = 0;
    qint64 lastQuantity = 0;
    qint64 volume = 0;
    QDateTime time;
};

/// A share, a contract or an index.
struct Instrument {
    int segment = 0;
    int token = 0;
    /// "EQUITIES", "FUTSTK", "OPTIDX", "INDEX" and so on.
    QString kind;
    QString symbol;
    QString name;
    QString series;
    /// "26JUN2014", or empty.
    QString expiry;
    qint64 strike = 0;
    QString optionType;
    int assetToken = 0;
    QString isin;
    int lot = 1;
    qint64 tick = 5;
    qint64 locator = 100;
    bool banned = false;
    Quote quote;

    bool isIndex() const { return kind == u"INDEX"; }
    qint64 bid() const { return quote.last - tick; }
    qint64 ask() const { return quote.last + tick; }
    double percentChange() const { return 100.0 * double(quote.last - quote.close) / double(quote.close); }
    /// The day's volume at the last price.
    double tradedValue() const { return double(quote.volume) * double(quote.last) / double(locator); }
    /// The day's price band: a fifth of the close to either side.
    qint64 lowerLimit() const { return quote.close - quote.close / 5 / tick * tick; }
    qint64 upperLimit() const { return 2 * quote.close - lowerLimit(); }

    /// A wire price as a person reads it: 10150 is "101.50".
    QString priceText(qint64 price) const;
    /// The instrument record. Watch lists and lookups join it with "$", order and trade rows with a bar.
    Fields record() const;
};

} // namespace standin
