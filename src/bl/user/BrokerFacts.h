#pragma once

#include <QList>
#include <QString>

struct ExchangeTiming {
    QString exchange;
    QString segment;
    QString session;
    QString start;
    QString end;

    bool operator==(const ExchangeTiming&) const = default;
};

/// The broker's membership of one exchange.
struct Membership {
    QString title;
    QString memberId;
    QString registrationNumber;

    bool operator==(const Membership&) const = default;
};

/// Reads the tables that a broker shows to anyone. Every record ends in "|", so a bare status code holds none; a field
/// that a record lacks is empty.
namespace BrokerFacts {

QList<ExchangeTiming> readExchangeTimings(const QString& answer);
QList<Membership> readMemberships(const QString& answer);

} // namespace BrokerFacts
