#pragma once

#include "bl/trading/orders/IOrder.h"
#include "common/Clock.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>

/// One request to the broker whose effect is not yet known: an order, a change of one, or a position conversion. It
/// lives from its sending until its answer, a stream message or the broker's book has settled it, or, with no sign of
/// it when the settling window has closed, it is taken as not placed. Its times run from the sending:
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
    /// `Withdrawn`: it never reached the broker, or the broker refused it, so nothing came of it.
    enum class Stage { Awaited, Unknown, Settled, NotPlaced, Withdrawn };
    /// How the outcome came to be unknown.
    enum class Doubt { NoAnswer, UnclearAnswer, ConnectionLost };

    /// What its keeper does when its times come. Both are called only while the outcome is open; `lookUp` also while
    /// the request awaits its listing.
    struct Turns {
        /// The answer time has run out with no answer.
        std::function<void(RequestLife&)> overdue;
        /// The broker's book is to be looked up; at the last time the window has just closed.
        std::function<void(RequestLife&)> lookUp;
        /// Its stage has changed; optional.
        std::function<void(const RequestLife&)> changed{};
    };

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

    /// For an order, a square-off or a change of an order; `sent` is what went out.
    RequestLife(int serial, const IOrder& sent, Turns turns);
    RequestLife(int serial, const ConversionSent& sent, Turns turns);
    Q_DISABLE_COPY_MOVE(RequestLife)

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
    /// The time of day when it was sent, on the current clock.
    const QDateTime& sentAt() const { return m_sentAt; }

    bool isOpen() const { return m_stage == Stage::Awaited || m_stage == Stage::Unknown; }
    /// Settled by an answer that says the broker has it, while the book is looked up until it shows what the broker
    /// made of it; at the latest until the window closes.
    bool awaitsListing() const { return m_awaitsListing; }
    /// Open, or awaiting its listing.
    bool isFollowed() const { return isOpen() || m_awaitsListing; }
    bool isUnknown() const { return m_stage == Stage::Unknown; }
    bool placesOrder() const { return m_kind == Kind::Entry || m_kind == Kind::SquareOff; }
    bool changesOrder() const { return m_kind == Kind::Modification || m_kind == Kind::Cancellation; }
    bool isWindowClosed() const { return m_windowClosed; }
    /// When the window closed, as its keeper counts the downloads it sends; 0 while it is open.
    quint64 windowClosedAt() const { return m_windowClosedAt; }
    void stampWindowClosed(quint64 moment) { m_windowClosedAt = moment; }
    /// Whether the stream has spoken of the request, which then outranks what a post is answered.
    bool isHeardFromStream() const { return m_heardFromStream; }

    /// Returns whether the request was awaited, and so is unknown only now.
    bool markUnknown(Doubt why);
    /// Returns whether the outcome was open.
    bool settle();
    /// Nothing came of it. Returns whether the outcome was open.
    bool withdraw();
    /// The answer says that the broker has the request; the book is still to show it. Returns whether the outcome was
    /// open.
    bool accept();
    /// The book shows the request, or its window has closed: it is followed no further.
    void stopFollowing();
    /// The stream has answered the request.
    bool hearFromStream();
    void markNotPlaced();
    /// Gives the request to another keeper, whose turns are called from now on. Its times run on from its sending.
    void handTo(Turns turns) { m_turns = std::move(turns); }

private:
    RequestLife(int serial, Kind kind, int clientOrderId, QString gatewayOrderId, OrderPtr order, Turns turns);
    void changed() const;
    void scheduleLookUp(std::size_t next);
    void end(Stage stage);

    int m_serial;
    Kind m_kind;
    int m_clientOrderId;
    QString m_gatewayOrderId;
    OrderPtr m_order;
    std::optional<Position> m_position;
    qint64 m_conversionQuantity = 0;
    int m_conversionSide = 0;
    QDateTime m_sentAt;
    Turns m_turns;
    Stage m_stage = Stage::Awaited;
    Doubt m_doubt = Doubt::NoAnswer;
    bool m_windowClosed = false;
    quint64 m_windowClosedAt = 0;
    bool m_heardFromStream = false;
    bool m_awaitsListing = false;
    Timer m_notice;
    Timer m_lookUp;
    std::chrono::seconds m_elapsed{0};
};
