#include "standin/Instrument.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace standin {
namespace {

const QHash<int, int>& mappedIds()
{
    static const QHash<int, int> ids{
        {NseCash, 1},     {NseDerivatives, 2}, {BseCash, 8},  {BseDerivatives, 4}, {Mcx, 16},      {Ncdex, 64},
        {NcdexSpot, 128}, {NseCurrency, 2048}, {Dgcx, 65536}, {Dfm, 524288},       {Adx, 1048576}, {NseOts, 536870912},
    };
    return ids;
}

} // namespace

int mappedId(int segment)
{
    return mappedIds().value(segment, -1);
}

int segmentOfMappedId(int mapped)
{
    return mappedIds().key(mapped, -1);
}

QString exchangeName(int segment)
{
    static const QHash<int, QString> names{
        {NseCash, u"NSE"_s},     {NseDerivatives, u"NSE"_s},
        {BseCash, u"BSE"_s},     {BseDerivatives, u"BSE"_s},
        {Mcx, u"MCX"_s},         {Ncdex, u"NCDEX"_s},
        {NcdexSpot, u"NCDEX"_s}, {NseCurrency, u"NSECDS"_s},
        {Dgcx, u"DGCX"_s},       {Dfm, u"DFM"_s},
        {Adx, u"ADX"_s},         {NseOts, u"NSE-OTS"_s},
    };
    return names.value(segment);
}

QString Instrument::priceText(qint64 price) const
{
    const int decimals = int(QString::number(locator).size()) - 1;
    return QString::number(double(price) / double(locator), 'f', std::min(decimals, 4));
}

Fields Instrument::record() const
{
    return {
        {1, segment},
        {7, token},
        {31, symbol},
        {32, series.isEmpty() ? u"XX"_s : series},
        {33, expiry.isEmpty() ? u"0"_s : expiry},
        {34, strike},
        {35, optionType.isEmpty() ? u"XX"_s : optionType},
        {43, kind},
        {47, lot},
        {48, tick},
        {96, name},
        {399, locator},
        {426, isin},
        {5049, assetToken},
    };
}

} // namespace standin
