#pragma once

#include "standin/OrderDesk.h"

namespace standin {

/// The day's dealings in one instrument and product. Values are in wire units, like prices.
struct Position {
    struct Leg {
        qint64 quantity = 0;
        qint64 value = 0;

        qint64 averagePrice() const { return quantity == 0 ? 0 : value / quantity; }
        void operator+=(const Leg& more) { *this = {quantity + more.quantity, value + more.value}; }
    };

    Leg net() const { return {bought.quantity - sold.quantity, bought.value - sold.value}; }
    Leg& leg(int side) { return side == Buy ? bought : sold; }
    /// On the quantity that was both bought and sold.
    qint64 bookedProfit() const;
    /// On the rest, at the last price.
    qint64 openProfit() const;
    /// A wire value in units of the currency.
    double amount(qint64 value) const { return double(value) / double(instrument->locator); }

    const Instrument* instrument = nullptr;
    QString product;
    Leg bought;
    Leg sold;
};

/// An amount as the reports write it.
QString amountText(double amount);

/// Works the positions out from the order desk's trades, and converts them from one product to another. There is no
/// earlier day, so the daily positions and those up to expiry are the same.
class PositionDesk {
public:
    PositionDesk(Server& server, const Market& market, const Accounts& accounts, const OrderDesk& orders);

    /// In the order of their first trades; without those that were converted away whole.
    QList<Position> all(const QString& client) const;

    /// Whether a row carries the last price and the two profits.
    bool extendedRows = true;

private:
    struct Transfer {
        QString client;
        const Instrument* instrument = nullptr;
        QString from;
        QString to;
        int side = Buy;
        Position::Leg moved;
    };

    QString row(const Position& position) const;
    void receiveConversion(const Request& request);
    /// The reason for a refusal, or nothing.
    QString convert(const Request& request);

    const Server& m_server;
    const Market& m_market;
    const Accounts& m_accounts;
    const OrderDesk& m_orders;
    QList<Transfer> m_transfers;
};

} // namespace standin
