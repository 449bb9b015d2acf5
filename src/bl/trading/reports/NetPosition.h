#pragma once

#include "bl/trading/instruments/Scrip.h"

#include <QStringList>

/// The bought, the sold or the net part of a position.
struct PositionPart {
    /// As received.
    QString quantityText{};
    // As shown.
    QString value{};
    QString averagePrice{};

    qint64 quantity() const;
};

/// One row of the net position report.
struct NetPosition {
    /// The figures that only newer servers send.
    struct Valuation {
        QString sLTP{};
        QString sMTMProfitLoss{};
        QString sBookedProfitLoss{};
    };

    /// A column that the row lacks reads as empty.
    static NetPosition fromColumns(const QStringList& columns);
    static QList<NetPosition> readAll(const QString& answer);

    /// The side and the quantity of the order that closes the position; the quantity is 0 for a flat one.
    QString closingSide() const;
    qint64 closingQuantity() const;

    /// Never null.
    ScripPtr oScrip{};
    QString exchange{};
    /// The wire value.
    QString product{};
    QString sMarketLot{};
    /// Its quantity is negative for a short position.
    PositionPart net{};
    PositionPart buy{};
    PositionPart sell{};
    std::optional<Valuation> valuation{};
};
