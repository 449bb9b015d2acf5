#pragma once

#include <QList>
#include <QString>

#include <optional>

/// The broker's rates in one segment, as the server wrote them.
struct BrokerageRecord {
    /// The plain id, not the mapped one.
    QString iMarketSegId{};
    QString sExchangeDesc{};
    QString nBrokeragePercent{};
    /// For each order, like the minimum.
    QString nFlatBrokerage{};
    QString nMinBrokerage{};
    QString sExchangeName{};
};

/// The brokerage table of the login answer.
class BrokerageDetails {
public:
    /// Takes `User::sBrokerageDetails`. A record without its six values is left out.
    explicit BrokerageDetails(const QString& text);

    const QList<BrokerageRecord>& getExchangeMasterRecords() const { return m_records; }
    /// An order's value with the brokerage added for "BUY" and taken off for any other side. A segment without a record
    /// has no brokerage. Nothing when the minimum is not a number.
    std::optional<double> getValue(int segmentId, double quantity, double price, const QString& side) const;

private:
    const BrokerageRecord* getBrokerageDetails(int segmentId) const;

    QList<BrokerageRecord> m_records;
};
