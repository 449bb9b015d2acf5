#pragma once

#include "bl/trading/orders/BookModel.h"
#include "bl/trading/orders/UnansweredRequests.h"
#include "common/Callback.h"
#include "common/bus/DataManager.h"

#include <QHash>
#include <QSet>

class BookRecord;
class Session;

/// The day's orders and trades of one login. The login answer fills it, and downloads and, in Streaming mode, the
/// streamed order messages keep it current. Whenever a message does not add up with its row, it downloads the orders.
class OrderListManager final : public QObject, public ResponseListener {
public:
    /// Subscribes at once.
    explicit OrderListManager(Session& session);

    /// To the streamed order messages; nothing in Lite mode.
    void subscribe();
    void unsubscribe();

    BookModel& getOrderList() { return alOrdList; }
    BookModel& getTradeList() { return alTradedOrdList; }
    /// The row with this gateway order number, or null.
    OrderDetailsPtr findOrder(const QString& gatewayOrderId) const { return oOrderList.value(gatewayOrderId).row; }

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

    /// Shows a request that is about to be sent: a placeholder row for an entry, the new values on the row of a
    /// modification or cancellation.
    void updateOrderList(const IOrder& order);
    /// Undoes `updateOrderList` for a request that failed on its way.
    void withdrawRequest(const IOrder& order);
    /// For when the socket that carried the requests has gone. Warns the user if any is unanswered; the next download
    /// then removes the placeholders of those that never arrived.
    void doubtUnansweredRequests();
    /// For when the session ends with requests out. The warning to give if any request is unanswered, or has an
    /// outcome that no whole download has settled since, also one warned of before, since the warning will have been
    /// taken off the screen; empty when there is none.
    QString unsettledWarning() const;
    /// Shows `unsettledWarning`, if there is one.
    void warnOfUnansweredRequests();

    /// Starts the time limit of a request that is being sent. The streamed acknowledgement or response settles it,
    /// or the sender does. One that nothing settles in time is told to the user once, and then doubted.
    void awaitAnswer(const IOrder& request);
    /// Returns whether the request was still awaited.
    bool settleRequest(const IOrder& request);
    /// For a request that may or may not have reached the server. Unless it is settled already, tells the user, and
    /// downloads the orders: the download shows the order if it arrived, and removes its placeholder if it did not.
    /// Nothing is sent again.
    void doubtRequest(const IOrder& request);
    /// Removes the placeholder row with this client order number. An order that the gateway has numbered stays.
    void removeFromOrderList(int clientOrderId);
    /// Hands out the next client order number.
    int getMaxClientOrderNo();

private:
    /// Counts the downloads sent and the messages heard, to tell which of two is the older.
    using Moment = quint64;

    struct HeldOrder {
        OrderDetailsPtr row;
        /// Of the newest message or download that spoke of the order.
        Moment heard = 0;
    };

    /// The client order numbers of the entries and square-offs that have had no answer.
    QList<int> unansweredEntries() const;
    /// Whether a modification or cancellation is unanswered, other than those of the orders in `toldOf`.
    bool isChangeUnanswered(const QSet<QString>& toldOf) const;
    void download(int code, const SuccessCallback& onReply, const Callback<>& onFinished);
    void finishOrderDownload();
    OrderRecord readOrder(const BookRecord& record);
    void addOrder(const OrderRecord& record, Moment moment);
    void mergeOrder(const OrderRecord& record, Moment moment);
    void rekey(int clientOrderId, const QString& gatewayOrderId, Moment moment);
    OrderDetailsPtr addTrade(const BookRecord& record);

    OrderDetailsPtr rowFor(const BookRecord& message);
    void processOrderAcknowledgeResponse(const BookRecord& message);
    void acknowledgeEntry(const BookRecord& message);
    void processOrderResponse(const BookRecord& message);
    void processTradeResponse(const BookRecord& message);
    void processTriggerOrderResponse(const BookRecord& message);
    void doubt(const UnansweredRequests::Request& request, const QString& text);

    Session& m_session;
    BookModel alOrdList;
    BookModel alTradedOrdList;
    /// By gateway order number.
    QHash<QString, HeldOrder> oOrderList;
    /// The rows that have none yet, by client order number.
    QHash<int, OrderDetailsPtr> m_placeholders;
    /// The client order numbers of those whose answer is no longer to be expected.
    QList<int> m_doubted;
    /// The gateway order numbers of the orders whose change the user has been told is unanswered.
    QSet<QString> m_toldChanges;
    UnansweredRequests m_unanswered;
    /// The trade number, "*" and the exchange order number of every trade.
    QSet<QString> oTradeList;
    /// The sum of each order's trades, by gateway order number.
    QHash<QString, qint64> m_filled;
    int iNewClientOrderNo = 0;

    Moment m_now = 0;
    /// When a request was last doubted, and when the newest whole download that has come back was sent.
    Moment m_doubtedAt = 0;
    Moment m_wholeBookAt = 0;
    int m_orderDownloadsOut = 0;
    /// A reply has overwritten a row that may have been newer than it.
    bool m_replyWasLate = false;
};
