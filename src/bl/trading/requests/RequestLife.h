#pragma once

#include "bl/trading/orders/OrderDetails.h"

#include <QDateTime>

#include <array>
#include <chrono>
#include <optional>
#include <utility>

/// What a change replaced: the terms and the quantities that the broker had confirmed.
struct ChangedFrom {
    OrderFields terms;
    qint64 pendingQty = 0;
    qint64 tradedQty = 0;
};

/// One request to the broker, from its sending until the broker settles it: an order, a square-off, a change of an
/// order or a position conversion. It holds what was sent, what it changes, the row that shows it and the stage of its
/// life; only its keeper moves it from one stage to the next. Its times count the time that the terminal has followed
/// it since the sending, on the steady clock, so that no change of the time of day shortens or stretches them; the time
/// that the program was closed does not count:
/// - the answer is awaited for `answerTimeLimit`; then the outcome is unknown, and the user is told;
/// - while the outcome is unknown, the broker's book is looked up at each of `lookUpTimes`;
/// - the last of them closes the settling window, after which a whole book without the request settles it as not
///   placed; until one has come back, the book is looked up again each minute.
class RequestLife {
public:
    /// As long as the busy indicator turns.
    static constexpr std::chrono::seconds answerTimeLimit{30};
    /// A post is given longer than the notice, so that a late answer still settles it.
    static constexpr std::chrono::seconds postTimeLimit{120};
    static constexpr std::array<std::chrono::seconds, 3> lookUpTimes{
        std::chrono::seconds(60), std::chrono::seconds(120), std::chrono::seconds(300)};
    static constexpr std::chrono::seconds settlingWindow = lookUpTimes.back();
    /// After the window, until a whole book has come back.
    static constexpr std::chrono::seconds lookUpAfterWindow{60};

    enum class Kind { Entry, SquareOff, Modification, Cancellation, Conversion };
    enum class Stage {
        /// Sent; its answer is awaited.
        Awaited,
        /// No answer has said what became of it; the books are looked up.
        Unknown,
        /// The answer says that the broker has it; the book is looked up until it lists what the broker made of it.
        Accepted,
        /// Its effect, as far as anyone can tell, is in the books.
        Settled,
        /// The window closed, and a whole book showed no sign of it.
        NotPlaced,
        /// It never reached the broker, or the broker refused it, so nothing came of it.
        Withdrawn,
        /// Its trading day ended with its outcome never confirmed.
        Lapsed,
    };
    /// How the outcome came to be unknown.
    enum class Doubt { NoAnswer, UnclearAnswer, ConnectionLost };

    /// The position that a square-off closes or a conversion moves.
    struct Position {
        int segmentId = 0;
        int token = 0;
        /// The wire value of the position's product, before any conversion.
        QString product{};
        friend bool operator==(const Position&, const Position&) = default;
    };
    /// What went out of a position conversion.
    struct ConversionSent {
        int clientOrderId = 0;
        Position position{};
        /// 1 buy, 2 sell.
        int side = 0;
        qint64 quantity = 0;
    };

    /// For an order, a square-off or a change of an order; `sent` is what went out, at `sentAt`.
    RequestLife(int serial, const IOrder& sent, QDateTime sentAt);
    RequestLife(int serial, const ConversionSent& sent, QDateTime sentAt);

    int serial() const { return m_serial; }
    Kind kind() const { return m_kind; }
    Stage stage() const { return m_stage; }
    /// Meaningful once the outcome is unknown.
    Doubt doubt() const { return m_doubt; }
    int clientOrderId() const { return m_clientOrderId; }
    /// Empty but for a change.
    const QString& gatewayOrderId() const { return m_gatewayOrderId; }
    /// What was sent; null for a conversion.
    const OrderPtr& order() const { return m_order; }
    /// For a square-off or a conversion.
    const std::optional<Position>& position() const { return m_position; }
    /// For a conversion; 0 otherwise.
    qint64 conversionQuantity() const { return m_conversionQuantity; }
    int conversionSide() const { return m_conversionSide; }
    /// The date and time of day when it was sent, on the current clock. It is for the user to read; no time of the
    /// request runs from it.
    const QDateTime& sentAt() const { return m_sentAt; }
    /// The trading day that it was sent on. It never lives into another.
    QDate day() const { return m_day; }
    /// How long the terminal has followed it since its sending: in this run, and in the runs before as kept.
    std::chrono::milliseconds followed() const;

    /// For a change, what it replaced, when its row had confirmed values.
    const std::optional<ChangedFrom>& changedFrom() const { return m_changedFrom; }
    /// For a conversion, the quantity on its side of the position beyond which its effect shows, when the positions
    /// were known at its sending.
    const std::optional<qint64>& convertedFrom() const { return m_convertedFrom; }
    /// The row that shows an order or a change; null for a conversion.
    const OrderDetailsPtr& row() const { return m_row; }
    /// Its key in its user id's record in the local store, which every terminal on that store knows it by.
    const QString& key() const { return m_key; }
    /// Whether the local store holds its latest state, so that the next login of its user id, in this run or after a
    /// restart, can take it over as it is.
    bool isStored() const { return m_stored; }

    /// Its answer is still to come, or no answer has told what became of it.
    bool isOpen() const { return m_stage == Stage::Awaited || m_stage == Stage::Unknown; }
    /// Open, or accepted and awaiting its listing: the keeper follows it.
    bool isFollowed() const { return isOpen() || m_stage == Stage::Accepted; }
    /// An order that the user was told was not placed, or had failed: it has ended, but until its trading day ends the
    /// keeper watches for its listing, which would tell the user that it is placed after all.
    bool isWatched() const { return m_watched && (m_stage == Stage::NotPlaced || m_stage == Stage::Withdrawn); }
    bool isUnknown() const { return m_stage == Stage::Unknown; }
    bool placesOrder() const { return m_kind == Kind::Entry || m_kind == Kind::SquareOff; }
    bool changesOrder() const { return m_kind == Kind::Modification || m_kind == Kind::Cancellation; }
    /// Whether the settling window has closed, by the look-ups made.
    bool isWindowClosed() const { return m_lookedUpTo >= settlingWindow; }
    /// When the window closed, as its keeper counts the downloads it sends; 0 while it is open or not yet counted.
    quint64 windowClosedAt() const { return m_windowClosedAt; }

    /// For a conversion, the kind of positions, daily or to expiry, that it is judged against.
    int positionsType() const { return m_positionsType; }
    /// The time since sending of the last look-up that fell due.
    std::chrono::seconds lookedUpTo() const { return m_lookedUpTo; }

    // Its steps. Its keeper takes them as the books, the stream and the clock tell of it; the local store's record
    // takes them to put it back as a run before left it.

    /// It is in `stage`; `doubt` says how its outcome came to be unknown.
    void moveTo(Stage stage, Doubt doubt);
    /// Its trading day is `day`, which a clock set back makes later than the date it was sent on.
    void placeOnDay(QDate day) { m_day = day; }
    /// `row` shows it, or nothing does.
    void showIn(OrderDetailsPtr row) { m_row = std::move(row); }
    /// A change replaced `from`.
    void noteChangedFrom(const ChangedFrom& from) { m_changedFrom = from; }
    /// A conversion is judged against the positions of `type`, from `from` on its side of the position.
    void judgeBy(int type, std::optional<qint64> from);
    /// A conversion sent before it on its position and side, which it was judged without, has moved `quantity`.
    void countConverted(qint64 quantity);
    /// It is known by `key`, as the record that put it back holds it.
    void restoreKey(QString key) { m_key = std::move(key); }
    /// Whether the local store holds its latest state.
    void noteStored(bool stored) { m_stored = stored; }
    /// Counts `before` as followed already: by the runs before, or by this one while it was let go.
    void countFollowedBefore(std::chrono::milliseconds before) { m_followedBefore += before; }
    /// The look-up at `at` since its sending has fallen due.
    void lookUpTo(std::chrono::seconds at) { m_lookedUpTo = at; }
    /// A look-up fell due while no session was there to make it.
    void noteLookUpDue() { m_lookUpDue = true; }
    /// Whether a look-up fell due without a session; it is no longer due, as the caller makes it.
    bool takeLookUpDue() { return std::exchange(m_lookUpDue, false); }
    /// Its window closed at `moment`, as its keeper counts the downloads it sends.
    void stampWindow(quint64 moment) { m_windowClosedAt = moment; }
    /// The downloads that stamped its window were counted by a session that has gone.
    void forgetWindowStamp() { m_windowClosedAt = 0; }
    /// The user has been told of its end; see `isWatched`.
    void watch() { m_watched = true; }
    /// Nothing more can come of its verdict.
    void unwatch() { m_watched = false; }

private:
    int m_serial;
    Kind m_kind;
    int m_clientOrderId = 0;
    QString m_gatewayOrderId;
    OrderPtr m_order;
    std::optional<Position> m_position;
    qint64 m_conversionQuantity = 0;
    int m_conversionSide = 0;
    QDateTime m_sentAt;
    QString m_key;
    QDate m_day;
    /// What runs before this one followed of it, and when this one began to, on the steady clock.
    std::chrono::milliseconds m_followedBefore{0};
    std::chrono::milliseconds m_followedSince{0};

    std::optional<ChangedFrom> m_changedFrom;
    std::optional<qint64> m_convertedFrom;
    /// For a conversion, the kind of positions, daily or to expiry, that it was judged against.
    int m_positionsType = 0;
    OrderDetailsPtr m_row;
    bool m_stored = false;

    Stage m_stage = Stage::Awaited;
    Doubt m_doubt = Doubt::NoAnswer;
    /// The time since sending of the last look-up that fell due.
    std::chrono::seconds m_lookedUpTo{0};
    quint64 m_windowClosedAt = 0;
    /// A look-up fell due while no session was there to make it.
    bool m_lookUpDue = false;
    /// The user was told of its end; see `isWatched`.
    bool m_watched = false;
};
