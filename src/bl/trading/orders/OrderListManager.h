#pragma once

#include "bl/trading/orders/BookModel.h"
#include "bl/trading/requests/ClientOrderNumbers.h"
#include "bl/trading/requests/OutstandingRequests.h"
#include "bl/trading/requests/PostVerdict.h"
#include "bl/trading/requests/RequestNotices.h"
#include "bl/trading/requests/RequestsLeftOpen.h"
#include "common/Callback.h"
#include "common/bus/DataManager.h"

#include <QHash>
#include <QSet>

class BookRecord;
class Session;
struct NetPosition;

/// The day's orders and trades of one login. The login answer fills it, and downloads and, in Streaming mode, the
/// streamed order messages keep it current. Whenever a message does not add up with its row, it downloads the orders.
class OrderListManager final : public QObject, public ResponseListener {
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

    /// Shows a request that is about to be sent, in either mode: a placeholder row for an entry or a square-off, the
    /// new values on the row of a modification or cancellation.
    void updateOrderList(const IOrder& order);
    /// Starts following a request that is being sent; `sent` is what goes out. Returns the serial by which the answer
    /// to its post is told.
    int track(const IOrder& sent);
    int trackConversion(const RequestLife::ConversionSent& sent);
    /// The requests whose outcome is open, oldest first, for the screens that show them or ask before a second one.
    QList<const RequestLife*> openRequests();
    /// The oldest open square-off or conversion of this position, or null.
    const RequestLife* openOnPosition(const RequestLife::Position& position)
    {
        return m_requests.openOnPosition(position);
    }
    /// The oldest open change of this order, or null.
    const RequestLife* openChangeOf(const QString& gatewayOrderId) { return m_requests.openChange(gatewayOrderId); }
    /// What the web server answered to a posted request. Returns false when that word no longer counts, because the
    /// stream or the broker's book has settled the request already. A refusal takes the request back from the books.
    bool hearPost(int serial, PostVerdict verdict);
    /// For a request that could not be handed to its channel: takes it back, and follows it no further.
    void withdraw(int serial);
    /// For when the socket that carried the requests has gone. Those that were unanswered are now unknown; the user is
    /// told, and the books are looked up.
    void doubtUnansweredRequests();
    /// For when the session ends with requests out. The warning to give if any request is unanswered or has an
    /// unknown outcome, also one warned of before, since the warning will have been taken off the screen; empty when
    /// there is none.
    QString unsettledWarning();
    /// For the end of the session: gives up the requests that the broker may still act on, with their rows, or null
    /// when there are none. Those still awaiting an answer will hear none, so their outcome is now unknown.
    std::unique_ptr<RequestsLeftOpen> leaveOpen(const QString& userId);
    /// For a login of the user id that left them, once the login's books are in: what these books list settles, as any
    /// download would; the rest is shown as before and followed on, and the look-ups that fell due meanwhile are made
    /// now.
    void takeOver(std::unique_ptr<RequestsLeftOpen> left);
    /// Shows `unsettledWarning`, if there is one.
    void warnOfUnansweredRequests();
    /// Removes the placeholder row with this client order number. An order that the gateway has numbered stays.
    void removeFromOrderList(int clientOrderId);
    /// Hands out the next client order number of the user; nothing once none is left for the day.
    std::optional<int> getMaxClientOrderNo();
    /// The positions as the positions panel has just been told them. An open conversion that they show made is
    /// settled; they are also what the next conversion is judged against.
    void takePositions(const QList<NetPosition>& positions);

signals:
    /// A request has been sent, or its outcome has become unknown or been settled.
    void requestsChanged();
    /// A request's outcome has just been settled, or it has come to nothing; only for the length of the call.
    void requestEnded(const RequestLife& life);

private:
    /// Counts the downloads sent and the messages heard, to tell which of two is the older.
    using Moment = quint64;

    struct HeldOrder {
        OrderDetailsPtr row;
        /// Of the newest message or download that spoke of the order.
        Moment heard = 0;
    };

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

    /// Whether the row can stand in the books: an order whose product has no text cannot.
    static bool isAdmitted(const OrderDetailsPtr& row);
    RequestLife::Turns turns();
    bool isCurrent() const;
    /// The answer says that the broker has the request: it is settled, and the book is looked up until it shows it.
    void accept(RequestLife& life);
    /// Asks for the order book, or for the positions, once for all that ask before the event loop turns again.
    void lookUpBook();
    void lookUpPositions();
    /// Runs `action` once the event loop turns, however often it is asked for before then, so that what falls due
    /// together is done once; `due` is the flag that says it is asked for.
    void gather(bool& due, std::function<void()> action);
    /// Whether a record of the order shows the modification or cancellation as the broker has made it.
    bool showsChangeMade(const RequestLife& life, const OrderRecord& record) const;
    /// Tells the user that an order told as not placed, or as failed, is held by the broker after all.
    void noticeContradictedVerdict(const OrderDetails& row);
    /// Makes the request's outcome unknown, if it was awaited, and tells the user.
    void doubt(RequestLife& life, RequestLife::Doubt why);
    void lookUp(RequestLife& life);
    void hearFromStream(int code, const BookRecord& message);
    /// A whole book, asked for at `sent`, settles the unknown requests whose window had closed by then.
    void settleByWholeBook(Moment sent);
    /// Marks the row of a request whose outcome is unknown, and gives an order one if it has none.
    void markUnconfirmed(const RequestLife& life);
    void clearUnconfirmed(const RequestLife& life);
    /// The row that shows the request, or null.
    OrderDetailsPtr rowOf(const RequestLife& life) const;
    /// Ends a request of which nothing came, and undoes what its sending showed.
    void takeBack(RequestLife& life);
    /// The row of an order that a book lists with this client order number, or null.
    OrderDetailsPtr listedWith(int clientOrderId) const;
    /// Whether the books hold what the request meant to do, which settles it; or else shows it as before.
    void resume(RequestLife& life, const RequestsLeftOpen& left);
    /// Undoes `updateOrderList` for a request that never reached the broker.
    void withdrawRequest(const IOrder& order);
    /// Whether a request that ends has had its effect, as far as anyone can tell, or none.
    enum class Outcome { Settled, CameToNothing };
    void settle(RequestLife& life, Outcome outcome = Outcome::Settled);
    /// A request that the broker's book has shown is followed no further.
    void stopFollowing(RequestLife& life);

    Session& m_session;
    BookModel alOrdList;
    BookModel alTradedOrdList;
    /// By gateway order number.
    QHash<QString, HeldOrder> oOrderList;
    /// The rows that have none yet, by client order number.
    QHash<int, OrderDetailsPtr> m_placeholders;
    OutstandingRequests m_requests;
    /// Apart, so that it can go on with the requests when the session ends.
    std::unique_ptr<RequestNotices> m_notices;
    /// The trade number, "*" and the exchange order number of every trade.
    QSet<QString> oTradeList;
    /// The sum of each order's trades, by gateway order number.
    QHash<QString, qint64> m_filled;
    ClientOrderNumbers m_clientOrderNumbers;

    /// What a change replaced, by the serial of its request.
    QHash<int, ChangedFrom> m_changedFrom;
    /// The bought and the sold quantity of each position, by segment, token and product, as last told.
    QHash<QString, std::pair<qint64, qint64>> m_positions;
    /// The quantity on the converted side of its position when a conversion was sent, by the serial of its request.
    QHash<int, qint64> m_convertedFrom;
    /// The orders that the user was told were not placed, or had failed, by client order number; the broker may list
    /// them later.
    QHash<int, OrderPtr> m_toldNotPlaced;
    /// The orders whose confirmation box the placed-after-all box has taken the place of.
    QSet<QString> m_confirmationTold;
    bool m_bookLookUpDue = false;
    bool m_positionsLookUpDue = false;

    Moment m_now = 0;
    int m_orderDownloadsOut = 0;
    /// A reply has overwritten a row that may have been newer than it.
    bool m_replyWasLate = false;
};
