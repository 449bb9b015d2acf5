#pragma once

#include "standin/Accounts.h"
#include "standin/Market.h"
#include "standin/Order.h"
#include "standin/Server.h"

#include <QSet>

#include <deque>
#include <optional>
#include <vector>

namespace standin {

/// Takes orders by either route and keeps the day's orders and trades. A limit order fills when the last price reaches
/// its own, a market order at once. Whichever way a request came, the messages about it go to its client's interactive
/// sockets, and no other client hears of it.
class OrderDesk {
public:
    /// Who refuses a request.
    enum class Refuser {
        /// In the acknowledgement; no response follows.
        Gateway,
        /// In a response of the error status.
        Exchange,
        /// In a response marked with tag 456; an entry is refused as by the exchange.
        RiskSystem,
    };

    OrderDesk(Server& server, Market& market, const Accounts& accounts);

    /// Every client's, oldest first.
    const std::deque<Order>& orders() const { return m_orders; }
    const std::deque<Trade>& trades() const { return m_trades; }
    /// The order with this gateway number, which must exist.
    const Order& order(const QString& gatewayNo) const;
    /// As the login answer and the downloads list them.
    QStringList orderRecords(const QString& client = usualClient) const;
    QStringList tradeRecords(const QString& client = usualClient) const;

    /// Enters a day order as the client's dealer would, and returns its gateway number.
    QString place(const Instrument& instrument, Side side, qint64 quantity, qint64 price, const Word& product = "D",
                  const QString& client = usualClient);
    /// Trades up to so much of a pending order at its own price, wherever the market stands.
    void fill(const QString& gatewayNo, qint64 quantity);
    /// Refuses the next entry, modification or cancellation.
    void rejectNextOrder(const Word& reason, Refuser refuser = Refuser::Exchange);
    /// Sends the next message of this code twice.
    void repeatNextMessage(int code) { m_repeated.insert(code); }
    /// Acts on the next request without a word to the client's sockets, as if its acknowledgement and responses were
    /// lost on the way.
    void loseMessagesOfNextRequest() { m_losesNext = true; }

    /// Sends the messages that serving the next request gives rise to in the order of these codes, as a server with
    /// several queues may: `reorderNext({122, 123})` sends the response before the acknowledgement. Codes not named
    /// follow; messages of one code keep their order. Messages held by `holdMessages` go with them.
    void reorderNext(const QList<int>& codes) { m_nextOrder = codes; }
    /// Keeps every further message back until `deliverHeld` or `discardHeld`.
    void holdMessages();
    /// Sends the held messages to their clients' sockets of now, ordered as `reorderNext` does.
    void deliverHeld(const QList<int>& codes = {});
    /// Drops the held messages, as a server does whose socket to the client has gone.
    void discardHeld() { m_held.reset(); }
    /// Opens the next trading day: the book starts empty, the day's positions go with its trades, and gateway and
    /// trade numbers start again, as the clients' order numbers do.
    void newDay();

private:
    struct Refusal {
        QString reason;
        Refuser refuser = Refuser::Exchange;
    };

    void receive(const Request& request);
    void enter(const Request& request, const std::optional<Refusal>& refusal);
    Order& book(const QString& client, const Instrument& instrument, const Fields& terms);
    void accept(Order& order);
    void change(const Request& request, std::optional<Refusal> refusal);
    void cancel(Order& order);
    void match(Order& order, bool onArrival);
    void trade(Order& order, qint64 quantity, qint64 price);

    struct Message {
        QString client;
        int code = 0;
        QString text;
    };

    void acknowledge(const Request& request, const QString& gatewayNo, const QString& error);
    void push(const QString& client, int code, const Fields& body);
    void send(const Message& message) const;
    Order* find(const QString& gatewayNo);

    Server& m_server;
    Market& m_market;
    const Accounts& m_accounts;
    std::deque<Order> m_orders;
    std::deque<Trade> m_trades;
    std::optional<Refusal> m_nextRefusal;
    QSet<int> m_repeated;
    std::optional<QList<int>> m_nextOrder;
    std::optional<std::vector<Message>> m_held;
    bool m_losesNext = false;
    bool m_losing = false;
};

} // namespace standin
