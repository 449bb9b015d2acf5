#pragma once

#include <QStringList>

#include <optional>

/// The stock of one instrument with one member, or with all of them together.
struct StockRecord {
    struct Detail {
        QString caption;
        QString value;

        bool operator==(const Detail&) const = default;
    };

    QString member() const;
    QString instrument() const;
    QString price() const;
    bool isCombined() const;

    // A column that holds no number counts as 0.
    double netQuantity() const;
    double currentValue() const;

    /// The columns to show, each under its role where that is known, else under its number.
    QList<Detail> details() const;

    QStringList columns;
};

/// Neighbouring records of one instrument.
struct StockGroup {
    /// The last combined record, or null.
    const StockRecord* combined() const;

    /// Never empty.
    QList<StockRecord> records;
};

/// The answer to the stock view request.
struct StockReport {
    /// Leaves out a record that is too short to name its instrument.
    static StockReport read(const QString& answer);

    QList<StockGroup> groups;
    /// The current value of all combined records; nothing when there is none.
    std::optional<double> total;
};
