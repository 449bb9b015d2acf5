/*
 * Splits the holdings answer into records and those into fields; an empty answer gives an empty
 * list.
 */
#include "bl/trading/reports/Holding.h"

#include "common/Delimiters.h"

using namespace Constants;

QList<Holding> Holding::readAll(const QString& answer)
{
    QList<Holding> holdings;
    for (const QString& record : answer.split(C_S_RECORD_DELIMITER)) {
        if (record.isEmpty())
            break;
        holdings.append({record.split(C_S_FIELD_DELIMITER)});
        // Pads a short record with empty texts and cuts a long one, so each Field value is a valid
        // index.
        holdings.last().fields.resize(FieldCount);
    }
    return holdings;
}
