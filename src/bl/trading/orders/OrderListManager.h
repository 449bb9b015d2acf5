#pragma once

#include "bl/trading/orders/BookModel.h"
#include "bl/trading/requests/RequestRows.h"
#include "common/Callback.h"
#include "common/bus/DataManager.h"

#include <QHash>
#include <QSet>

class BookRecord;
class Session;

/// The day's orders and trades of one login. The login answer fills it, and downloads and, in Streaming mode, the
/// streamed order messages keep it current. Whenever a message does not add up with its row, it downloads the orders.
/// It shows the session's requests to the keeper of requests, and tells the keeper what the books say of them.
class OrderListManager final : public QObject, public ResponseListener, public RequestRows {
    Q_OBJECT

public:
    /// Subscribes at once.
    explicit OrderListManager(Session& session);

    /// To the streamed order messages; nothing in Lite mode.
    void subscribe();
    void unsubscribe();

    BookModel& getOrderList() { return alOrdList; }
    BookModel& getTradeList() { return alTradedOrdList; }
    /// The row with this gateway order number, or null.
    OrderDetailsPtr findOrder(const QString& gatewayOrderId) const override
    {
        return oOrderList.value(gatewayOrderId).row;
    }

    /// Takes records joined by "^^": as new rows while `isIntialOrdDN` is set, afterwards merged into those held.
    void processOrderDownloadResponse(const QString& download);
    /// With `isAlert`, each trade not known before is announced.
    void processTradeDownloadResponse(const QString& download, bool isAlert = false);
    /// Takes only the instrument, and only that of one order.
    void processOrderDownloadResponseWithGatewayOrderId(const QString& download, const QString& gatewayOrderId);

    /// `onFinished` is called after any reply or failure, which may be before the download returns.
    void downloadOrderDetails(const Callback<>& onFinished = {});
    void downloadTradeDetails(const Callback<>& onFinished = {});
    void downloadOrderDetailsWithGatewayOrderId(const QString& gatewayOrderId);

    void processMessage(const QString& message) override;

    /// Shows a request that is about to be sent, in either mode: a placeholder row for an entry or a square-off, the
    /// new values on the row of a modification or cancellation. Returns the row that shows it, or null.
    OrderDetailsPtr updateOrderList(const IOrder& order);
    /// Removes the placeholder row with this client order number. An order that the gateway has numbered stays.
    void removeFromOrderList(int clientOrderId);

    void showRow(const OrderDetailsPtr& row) override;
    void removeRow(const OrderDetails& row) override;
    void refreshRow(const OrderDetails& row) override { alOrdList.refresh(row); }
    OrderDetailsPtr listedWith(int clientOrderId) const override;
    int highestClientOrderNumber() const override { return m_highestListed; }
    void lookUpBook() override;
    void lookUpPositions() override;
    bool hearsStream() const override;
    quint64 nextMoment() override { return ++m_now; }

private:
    /// Counts the downloads sent and the messages heard, to tell which of two is the older.
    using Moment = quint64;

    struct HeldOrder {
        OrderDetailsPtr row;
        /// Of the newest message or download that spoke of the order.
        Moment heard = 0;
        /// Whether the broker has listed it, in a download or a response; an acknowledgement only numbers the row.
        bool listed = true;
    };

    void download(int code, const SuccessCallback& onReply, const Callback<>& onFinished);
    void finishOrderDownload();
    OrderRecord readOrder(const BookRecord& record);
    void addOrder(const OrderRecord& record, Moment moment);
    void mergeOrder(const OrderRecord& record, Moment moment);
    /// Gives the placeholder row of an order its gateway order number; `listed` says whether the broker lists it.
    void rekey(int clientOrderId, const QString& gatewayOrderId, Moment moment, bool listed);
    OrderDetailsPtr addTrade(const BookRecord& record);

    OrderDetailsPtr rowFor(const BookRecord& message);
    void processOrderAcknowledgeResponse(const BookRecord& message);
    void acknowledgeEntry(const BookRecord& message);
    void processOrderResponse(const BookRecord& message);
    void processTradeResponse(const BookRecord& message);
    void processTriggerOrderResponse(const BookRecord& message);

    /// Whether the row can stand in the books: an order whose product has no text cannot.
    static bool isAdmitted(const OrderDetailsPtr& row);
    /// The store outlives its session until the event loop turns, and a moved clock can run a turn meanwhile.
    bool isCurrent() const;
    /// Runs `action` once the event loop turns, however often it is asked for before then, so that what falls due
    /// together is done once; `due` is the flag that says it is asked for.
    void gather(bool& due, std::function<void()> action);
    /// Tells the keeper of requests that the broker lists the row.
    void listed(const OrderDetails& row, bool isNew);

    Session& m_session;
    BookModel alOrdList;
    BookModel alTradedOrdList;
    /// By gateway order number.
    QHash<QString, HeldOrder> oOrderList;
    /// The rows that have none yet, by client order number.
    QHash<int, OrderDetailsPtr> m_placeholders;
    /// The trade number, "*" and the exchange order number of every trade.
    QSet<QString> oTradeList;
    /// The sum of each order's trades, by gateway order number.
    QHash<QString, qint64> m_filled;
    /// Of the orders and trades listed in the session.
    int m_highestListed = 0;

    /// The orders whose confirmation box the placed-after-all box has taken the place of.
    QSet<QString> m_confirmationTold;
    bool m_bookLookUpDue = false;
    bool m_positionsLookUpDue = false;

    Moment m_now = 0;
    int m_orderDownloadsOut = 0;
    /// A reply has overwritten a row that may have been newer than it.
    bool m_replyWasLate = false;
};
