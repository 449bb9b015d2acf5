/*
 * Turns each closed record of an answer into a struct by the position of its fields.
 */
#include "bl/user/BrokerFacts.h"

#include "bl/trading/reports/ReportAnswer.h"

namespace BrokerFacts {

QList<ExchangeTiming> readExchangeTimings(const QString& answer)
{
    QList<ExchangeTiming> timings;
    // The fields fill the members in declaration order; as all are strings, reordering the struct
    // would mix them up silently.
    for (const QStringList& fields : ReportAnswer::closedRecords(answer))
        timings.append({fields.value(0), fields.value(1), fields.value(2), fields.value(3), fields.value(4)});
    return timings;
}

QList<Membership> readMemberships(const QString& answer)
{
    QList<Membership> memberships;
    for (const QStringList& fields : ReportAnswer::closedRecords(answer))
        memberships.append({fields.value(0), fields.value(1), fields.value(2)});
    return memberships;
}

} // namespace BrokerFacts
