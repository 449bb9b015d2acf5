#pragma once

#include "bl/trading/requests/ConversionLedger.h"
#include "bl/trading/requests/PostVerdict.h"
#include "bl/trading/requests/RequestFlow.h"
#include "bl/trading/requests/RequestRecord.h"
#include "common/Clock.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>

#include <functional>
#include <list>
#include <memory>

class AppHost;
class BookRecord;
class RequestNotices;
class RequestRows;
struct NetPosition;

/// The owner of every request to the broker, from its sending until the broker settles it, for the whole run. Each
/// sign of a request (its post's answer, a stream message, a listing, the positions, a timer, the end of a session, a
/// login, a new day) reaches it here and goes through `RequestFlow::next`; the row marks, the notices and what the
/// questions say are drawn from the stages that result. While a session is logged in its books show the requests; in
/// between, the requests wait for the next login of their user id on their trading day, in this run or, kept in the
/// local store, after a restart. A request is let go as soon as it is settled; an order told as not placed, or as
/// failed, is watched until its trading day ends. The keeper hands out the client order numbers, and keeps them with
/// the requests in the user id's record.
class RequestKeeper final : public QObject {
    Q_OBJECT

public:
    explicit RequestKeeper(AppHost& host);
    ~RequestKeeper() override;
    Q_DISABLE_COPY_MOVE(RequestKeeper)

    /// For a login of `userId` whose books are in: takes over the requests that its user id left open on this trading
    /// day, in this run or an earlier one, and tells of those of another day, which are let go. The requests of
    /// another user id are let go here; they stay in the local store for that user id. `rows` serve until `leave`.
    void takeOver(const QString& userId, RequestRows& rows);
    /// For the end of the session: the requests are kept for the next login of the user id. Those still awaiting an
    /// answer will hear none, so their outcome is now unknown.
    void leave();

    /// The next client order number of the user id logged in; nothing when none is left for the day, or it could not
    /// be kept.
    std::optional<int> nextClientOrderNumber();
    /// Why `nextClientOrderNumber` handed out nothing.
    QLatin1StringView numberRefusal() const { return m_record.refusal(); }

    /// Starts following a request that is being sent; `sent` is what goes out, `row` the row that shows it. Returns the
    /// serial by which the answer to its post is told. Nothing when the request could not be kept in the local store:
    /// then it must not leave, and its row is taken back. Only a request that is kept can be taken over after the
    /// program has died.
    std::optional<int> send(const IOrder& sent, const OrderDetailsPtr& row);
    std::optional<int> sendConversion(const RequestLife::ConversionSent& sent);
    /// What the web server answered to a posted request. Returns false when that word no longer counts, because the
    /// stream or the broker's book has settled the request already.
    bool hearPost(int serial, PostVerdict verdict);
    /// For a request that could not be handed to its channel.
    void withdraw(int serial);
    /// For when the socket that carried the requests has gone.
    void loseConnection();

    /// A streamed message, or a message that answered a post in Lite mode.
    void hear(int code, const BookRecord& message);
    /// A download or a response has given `row` the broker's values. Returns whether this tells the user that an
    /// order, told as not placed or failed, is placed after all; `isNew` says that the row was not held before.
    bool hearListing(const OrderDetails& row, bool isNew);
    /// A whole book, asked for at `sent`, has been merged.
    void hearWholeBook(quint64 sent);
    /// The positions of `type` (daily 0, to expiry 1) as the positions panel has just been told them.
    void hearPositions(int type, const QList<NetPosition>& positions);

    /// The position that a square-off or a conversion of `position` acts on.
    static RequestLife::Position positionOf(const NetPosition& position);

    /// The requests whose outcome is open, oldest first; with `matches`, those of them that it holds for.
    QList<const RequestLife*> open(const std::function<bool(const RequestLife&)>& matches = {}) const;
    /// Of those, the square-offs and conversions of a position, and the changes of an order.
    QList<const RequestLife*> openOn(const RequestLife::Position& position) const;
    QList<const RequestLife*> openChangesOf(const QString& gatewayOrderId) const;
    /// The box to show when the session ends with requests whose outcome is open; empty when there is none.
    QString unsettledWarning() const;
    /// Shows `unsettledWarning`, if there is one.
    void warnOfOpen();

signals:
    /// A request has been sent, or its stage has changed.
    void requestsChanged();
    /// A request's outcome has just stopped being open; only for the length of the call.
    void requestEnded(const RequestLife& life);

private:
    struct Kept {
        Kept(RequestLife request)
            : life(std::move(request))
        {
        }
        RequestLife life;
        Timer notice;
        Timer lookUp;
    };

    Kept& keep(RequestLife life);
    /// Keeps a request that is being sent in the record first; nothing when it could not be kept.
    std::optional<int> start(RequestLife life);
    Kept* find(int serial);
    /// Returns the effects carried out. `facts.mayBeFor` counts the open requests that a message may be for, of which
    /// `kept` is the oldest; the keeper fills in `facts.streaming`.
    unsigned step(Kept& kept, RequestFlow::Sign sign, RequestFlow::Facts facts = {});
    void carryOut(Kept& kept, unsigned effects);
    void scheduleLookUp(Kept& kept);
    /// The row mark of the row of `life`, drawn from the stages of the requests that it shows.
    void showMark(const RequestLife& life);
    void takeBack(const RequestLife& life);
    /// On a login: what its books say of a request taken over, beside the sign. A change finds its order's row in them.
    RequestFlow::Facts booksAtLogin(RequestLife& life);
    /// Takes in what the record holds, which is what this run held for the user id, or after a restart all there is.
    void loadRecord();
    void forgetUser();
    /// Puts a request that is being sent in the record; returns whether the record holds it.
    bool storeNew(RequestLife& life);
    /// Puts the request's latest state in the record, or takes it out once it is let go.
    void store(RequestLife& life);
    /// After a change of the record: recovers a store begun anew, and tries a store that could not be had again once
    /// the event loop turns.
    void afterRecordChange();
    /// After the store was found unreadable and begun anew: tells the user, and keeps again what is held.
    void recoverRecord();
    void tellUnreadable();
    /// Watches the store's file, so that what this run holds goes back into a store taken away or put back from an
    /// older copy at once, and not only at the next change: the program may be killed before that.
    void watchStore();
    void watchStoreAgain();
    void keepUpStore();
    /// Lets go of the requests that are no longer followed or watched, once the event loop turns.
    void pruneSoon();
    /// The open requests for which `matches` holds, oldest first.
    QList<Kept*> openWhere(const std::function<bool(const RequestLife&)>& matches);
    void countForThoseBefore(const RequestLife& made);
    /// The trading day of the requests sent now.
    QDate currentDay() const;
    /// Lets the requests of a day that has ended lapse.
    void checkDay();
    void enterDay(QDate today);
    /// Starts the check of the day that runs while a session follows requests.
    void checkDayWhileFollowed();

    AppHost& m_host;
    std::unique_ptr<RequestNotices> m_notices;
    /// Oldest first. A list, so that a running timer keeps its request where it is.
    std::list<Kept> m_kept;
    int m_lastSerial = 0;
    /// The user id whose requests are held, and the books that show them while its session is logged in.
    QString m_userId;
    /// When this run let go of requests, by their keys, for another user id's login, on the steady clock, and how long
    /// it had followed each.
    struct LetGo {
        std::chrono::milliseconds at;
        std::chrono::milliseconds followed;
    };
    QHash<QString, LetGo> m_letGoAt;
    /// The trading day as last checked.
    QDate m_day;
    Timer m_dayCheck;
    RequestRows* m_rows = nullptr;
    ConversionLedger m_ledger;
    RequestRecord m_record;
    QFileSystemWatcher m_storeWatch;
    bool m_pruneDue = false;
    bool m_recovering = false;
    /// The store was begun anew, and could not yet take every request that the keeper holds.
    bool m_recoveryDue = false;
    bool m_newMomentDue = false;
};
