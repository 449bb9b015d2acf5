#pragma once

#include "standin/PositionDesk.h"

namespace standin {

/// Serves the reports on funds, stock, holdings and purchase power: an invented opening state, moved by the day's
/// positions.
class ReportsDesk {
public:
    ReportsDesk(Server& server, const Market& market, const Accounts& accounts, const PositionDesk& positions);

private:
    struct Totals {
        double bought = 0;
        double sold = 0;
        double bookedProfit = 0;
    };

    static Totals totals(const QList<Position>& positions);
    /// The day's dealings in an instrument, over all products.
    static Position dealingsIn(const QList<Position>& positions, const Instrument& instrument);

    static QString funds(const QList<Position>& positions, qint64 periodicity);
    QString stock(const QList<Position>& positions) const;
    QString holdings(const QList<Position>& positions) const;
    static QString purchasePower(const QList<Position>& positions);

    const Market& m_market;
};

} // namespace standin
