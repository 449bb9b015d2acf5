/*
 * Reads the broker's rate table once, in the constructor, and then works out order values with
 * brokerage from it. The rates stay texts until getValue needs them, so an unreadable number
 * matters only for the order that uses it.
 */
#include "bl/trading/reports/BrokerageDetails.h"

#include "common/Delimiters.h"
#include "common/Numbers.h"
#include "common/OrderVocabulary.h"

using namespace Constants;
using namespace Utilities;

BrokerageDetails::BrokerageDetails(const QString& text)
{
    for (const QString& record : text.split(C_S_MULTIRESP_DELIMITER)) {
        // The rates are the second field of a record, and their order must match the members of
        // BrokerageRecord. Values after the sixth are ignored.
        const QStringList values = record.section(C_S_RECORD_DELIMITER, 1, 1).split(C_S_COMMA_DELIMITER);
        if (values.size() >= 6)
            m_records.append({values[0], values[1], values[2], values[3], values[4], values[5]});
    }
}

std::optional<double> BrokerageDetails::getValue(int segmentId, double quantity, double price,
                                                 const QString& side) const
{
    const double value = quantity * price;
    const BrokerageRecord* record = getBrokerageDetails(segmentId);
    if (!record)
        return value;
    const auto minimum = leadingReal(record->nMinBrokerage);
    if (!minimum)
        return std::nullopt;

    const auto percent = leadingReal(record->nBrokeragePercent);
    const auto flat = leadingReal(record->nFlatBrokerage);
    // For 100 at 50 the value is 5000. With 0.5 percent, a flat 20 and a minimum of 30, the
    // brokerage is 25 + 20 = 45, so a buy gives 5045 and a sale 4955. With 0.1 percent it would be
    // 25, and the minimum of 30 applies. An unreadable percent or flat rate also leaves the
    // minimum alone.
    const double brokerage = percent && flat ? std::max(*minimum, 0.01 * (value * *percent) + *flat) : *minimum;
    return side == C_S_ORDER_BUY_TEXT ? value + brokerage : value - brokerage;
}

const BrokerageRecord* BrokerageDetails::getBrokerageDetails(int segmentId) const
{
    for (const BrokerageRecord& record : m_records) {
        // An id that is no number equals no segment. The first match wins, and the pointer
        // returned is good only as long as this object.
        if (leadingInteger(record.iMarketSegId) == segmentId)
            return &record;
    }
    return nullptr;
}
