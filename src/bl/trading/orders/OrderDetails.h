#pragma once

#include "bl/trading/orders/IOrder.h"

#include <memory>

struct OrderDetails;
using OrderDetailsPtr = std::shared_ptr<OrderDetails>;

/// What is known of an order when its row is made or renewed.
struct OrderRecord {
    /// Its request type and market status are not taken over.
    OrderFields order{};
    QString time{};
    qint64 pendingQty = 0;
    qint64 tradedQty = 0;
    int status = 0;
    QString reason{};
    int preOrderStatus = 0;
    QString initiatedFrom{};
    QString modifiedFrom{};
};

/// What is known of a trade.
struct TradeRecord {
    QString side{};
    QString tradeNo{};
    QString exchangeOrderId{};
    QString gatewayOrderId{};
    int clientOrderId = 0;
    qint64 tradedQty = 0;
    QString price{};
    QString tradedValue{};
    QString orderTime{};
    QString productType{};
    QString participantId{};
    ScripPtr scrip{};
    QString time{};
    int preOrderStatus = 0;
    QString initiatedFrom{};
    QString modifiedFrom{};
};

/// One row of the order book or the trade book: an order, and what only the book knows of it. Whoever changes a row
/// tells the views, through the book's list model.
struct OrderDetails {
    /// Null when the instrument is missing or cannot be traded. Tidies the COL flag and the protection.
    static OrderDetailsPtr createOrderDetails(const OrderRecord& record);
    /// Null when the instrument is missing or cannot be traded.
    static OrderDetailsPtr createTradeDetails(const TradeRecord& record);
    /// As a row holds it: "hh:mm:ss", or "-" when there is none.
    static QString goodTillTime(const QString& validity, const QString& time);
    /// Renews the row, its saved values and its order, which stays the same object.
    void updateOrderDetails(const OrderRecord& record);
    /// The row's values, from which a copy with an order of its own can be made.
    OrderRecord record() const;
    /// Saves the current values as the ones that the server has confirmed.
    void takeSnapshot();
    /// What the books show as its status.
    QString statusText() const;

    OrderPtr oIOrder;
    int iOrderStatus = 0;
    qint64 iPendingQty = 0;
    /// On a trade row, the quantity of that trade.
    qint64 iTradedQty = 0;
    QString sTradeNo;
    QString sReason;
    QString sTradedValue;
    /// "yyyy-MM-dd HHmmss"; the books sort a row that the broker told of on it.
    QString sTime;
    /// When the request that made the row was sent from here, by the broker's clock and written as `sTime`; empty
    /// for a row that the broker told of. The books sort the row by it, also once it has an order time.
    QString sSentTime;
    int iPreOrderStatus = 0;
    QString sInitiatedFrom;
    QString sModifiedFrom;

    // What a refused modification or cancellation goes back to.
    QString sOldPrice;
    QString sOldTrigPrice;
    QString sOldValidity;
    QString sOldProductType;
    QString sOldDays;
    QString sOldOrderType;
    qint64 iOldQuantity = 0;
    qint64 iOldDiscQty = 0;
    qint64 iOldTradedQty = 0;
    qint64 iOldPendingQty = 0;
    int iOldOrderStatus = 0;
    /// The whole order as it was, from the sending of a modification or cancellation until its outcome is known.
    std::optional<OrderFields> oBeforeRequest;
    /// What the row says in place of its status while the outcome of a request of ours for it is unknown; empty
    /// otherwise.
    QString sUnconfirmed;
    /// The request type, modification or cancellation, that a response has settled since the last request; an
    /// acknowledgement of that type is then out of date. 0 for none.
    int iAnsweredChange = 0;
};
