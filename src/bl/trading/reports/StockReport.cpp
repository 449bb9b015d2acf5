/*
 * Parses the stock view answer into records, groups neighbours of one instrument and adds up the
 * value of the combined records. A record holds only its raw columns; quantities, values and
 * captions are worked out from fixed column numbers on each call.
 */
#include "bl/trading/reports/StockReport.h"

#include "common/Delimiters.h"
#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/WireValues.h"

#include <algorithm>

using namespace Constants;
using namespace Utilities;
using namespace Qt::StringLiterals;

namespace {

enum Column { Member = 0, Instrument = 3, Price = 5, BuyAveragePrice = 7, DetailCount = 40 };
// captionOf reads these two tables as well, so a change here alters the captions along with the
// net quantity.
constexpr std::array addedColumns{4, 9, 13, 26};
constexpr std::array subtractedColumns{6, 10, 14, 27};

constexpr auto combinedName = "COMBINED"_L1;

bool serverSendsBuyAveragePrice()
{
    const QString& version = strManagerVersion.value();
    return version != C_S_MANAGER_VER_9105 && version != C_S_MANAGER_VER_9105_PLUS
           && version != C_S_MANAGER_VER_9105_PLUSPLUS;
}

QString captionOf(int column)
{
    switch (column) {
    case Member:
        return u"Member"_s;
    case Instrument:
        return u"Instrument"_s;
    case Price:
        return u"Price"_s;
    case BuyAveragePrice:
        return u"Buy Avg Price"_s;
    default:
        if (std::ranges::count(addedColumns, column) > 0)
            return u"Qty Added (%1)"_s.arg(column);
        if (std::ranges::count(subtractedColumns, column) > 0)
            return u"Qty Deducted (%1)"_s.arg(column);
        return u"Field %1"_s.arg(column);
    }
}

} // namespace

QString StockRecord::member() const
{
    return columns.value(Member);
}

QString StockRecord::instrument() const
{
    return columns.value(Instrument);
}

QString StockRecord::price() const
{
    return columns.value(Price);
}

bool StockRecord::isCombined() const
{
    return member().compare(combinedName, Qt::CaseInsensitive) == 0;
}

// With 100 in column 4, 20 in column 9, 30 in column 6 and the rest empty, the result is 100 + 20
// - 30 = 90. A missing column counts as 0 too.
double StockRecord::netQuantity() const
{
    double quantity = 0;
    for (const int column : addedColumns)
        quantity += double(toInt64(columns.value(column)));
    for (const int column : subtractedColumns)
        quantity -= double(toInt64(columns.value(column)));
    return quantity;
}

double StockRecord::currentValue() const
{
    return leadingReal(price()).value_or(0) * netQuantity();
}

QList<StockRecord::Detail> StockRecord::details() const
{
    QList<Detail> shown;
    // The smaller bound keeps the index inside a short record and leaves out columns from 40 on.
    for (int column = 0; column < std::min<qsizetype>(columns.size(), DetailCount); ++column) {
        const bool hidden = (column == Member && member() == combinedName)
                            || (column == BuyAveragePrice && !serverSendsBuyAveragePrice());
        if (!hidden)
            shown.append({captionOf(column), columns[column]});
    }
    return shown;
}

const StockRecord* StockGroup::combined() const
{
    // Searched from the back to find the last one. The pointer refers into `records` and holds
    // only until that list changes.
    const auto found = std::find_if(records.rbegin(), records.rend(), std::mem_fn(&StockRecord::isCombined));
    return found == records.rend() ? nullptr : &*found;
}

StockReport StockReport::read(const QString& answer)
{
    StockReport report;
    for (const QString& piece : answer.split(C_S_FIELD_DELIMITER)) {
        const StockRecord record{piece.split(C_S_RECORD_DELIMITER)};
        // A closing delimiter leaves an empty last piece, which has a single column and is skipped
        // here.
        if (record.columns.size() <= Instrument)
            continue;
        // Only the last group is compared, so instruments A, A, B, A give three groups. Each new
        // group gets its record at once, which is what lets `first` be called here.
        if (report.groups.isEmpty() || report.groups.last().records.first().instrument() != record.instrument())
            report.groups.emplaceBack();
        report.groups.last().records.append(record);
        // The total gets a value with the first combined record, so a total of 0 differs from
        // none.
        if (record.isCombined())
            report.total = report.total.value_or(0) + record.currentValue();
    }
    return report;
}
