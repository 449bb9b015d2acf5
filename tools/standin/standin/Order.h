#pragma once

#include "standin/Instrument.h"

namespace standin {

enum Side : int { Buy = 1, Sell = 2 };

/// One order of the day. Prices are in wire units; a price of 0 is the market's.
struct Order {
    enum Type : int { Limit = 1, AtMarket = 2, StopLimit = 3, StopAtMarket = 4 };
    enum Status : int {
        Pending = 5,
        Cancelled = 6,
        Executed = 7,
        GatewayReject = 9,
        ExchangeReject = 11,
        AfterMarket = 18,
        AfterMarketCancelled = 19,
    };

    /// The user id of the account that it belongs to.
    QString client;
    const Instrument* instrument = nullptr;
    QString gatewayNo;
    /// Empty until the exchange has taken the order.
    QString exchangeNo;
    qint64 clientNo = 0;
    int side = Buy;
    int type = Limit;
    /// What has not traded; a cancelled or rejected order keeps it.
    qint64 pending = 0;
    qint64 traded = 0;
    qint64 disclosed = 0;
    qint64 price = 0;
    qint64 trigger = 0;
    /// As on the wire: "M", "D" and so on.
    QString product;
    int status = Pending;
    QString reason;
    QDateTime time;
    /// The latest entry or modification, for the terms that are only handed back.
    Fields request;

    bool isOpen() const { return status == Pending || status == AfterMarket; }
    bool isStop() const { return type == StopLimit || type == StopAtMarket; }
    /// Whether it lapses unless it trades on arrival.
    bool isImmediate() const;

    /// Takes the terms of an entry or a modification, whose quantity is what is to be pending.
    void takeTerms(const Fields& terms);

    /// The record of a download.
    Fields record() const;
    /// The body of an order response, which reports `reportedStatus` in place of the order's own.
    Fields response(int responseType, int reportedStatus) const;
    /// The body of a stop-loss trigger message.
    Fields triggered() const;
};

/// One fill.
struct Trade {
    /// As it stood just after the fill.
    Order order;
    QString number;
    qint64 quantity = 0;
    qint64 price = 0;

    /// The record of a download, and the body of a trade message.
    Fields record() const;
};

} // namespace standin
