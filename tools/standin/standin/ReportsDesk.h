#pragma once

#include "standin/PositionDesk.h"

namespace standin {

/// Serves the reports on funds, stock, holdings and purchase power: an invented opening state, moved by the day's
/// positions.
class ReportsDesk {
public:
    ReportsDesk(Server& server, const Market& market, const PositionDesk& positions);

private:
    struct Totals {
        double bought = 0;
        double sold = 0;
        double bookedProfit = 0;
    };

    Totals totals() const;
    /// The day's dealings in an instrument, over all products.
    Position dealingsIn(const Instrument& instrument) const;

    QString funds(qint64 periodicity) const;
    QString stock() const;
    QString holdings() const;
    QString purchasePower() const;

    const Market& m_market;
    const PositionDesk& m_positions;
};

} // namespace standin
