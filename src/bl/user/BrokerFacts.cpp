#include "bl/user/BrokerFacts.h"

#include "common/Delimiters.h"

using namespace Constants;

namespace {

QList<QStringList> records(const QString& answer)
{
    QStringList pieces = answer.split(C_S_FIELD_DELIMITER);
    pieces.removeLast();
    QList<QStringList> all;
    for (const QString& piece : std::as_const(pieces))
        all.append(piece.split(C_S_RECORD_DELIMITER));
    return all;
}

} // namespace

namespace BrokerFacts {

QList<ExchangeTiming> readExchangeTimings(const QString& answer)
{
    QList<ExchangeTiming> timings;
    for (const QStringList& fields : records(answer))
        timings.append({fields.value(0), fields.value(1), fields.value(2), fields.value(3), fields.value(4)});
    return timings;
}

QList<Membership> readMemberships(const QString& answer)
{
    QList<Membership> memberships;
    for (const QStringList& fields : records(answer))
        memberships.append({fields.value(0), fields.value(1), fields.value(2)});
    return memberships;
}

} // namespace BrokerFacts
