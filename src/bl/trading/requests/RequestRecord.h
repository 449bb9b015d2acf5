#pragma once

#include "bl/trading/requests/RequestLife.h"
#include "common/LocalStore.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

/// A user id's record in the local store of client order numbers: its trading day, the highest client order number
/// handed out on it, the requests that the broker has not yet settled and the orders watched after their verdicts.
/// The broker settles a request by its client order number, so one user id is never given a number twice on one
/// trading day, whatever sessions, restarts and other terminals on the same data folder come between.
///
/// Terminals that share a data folder share the store, so each change is one locked read-modify-write of that change
/// alone, and nothing of a record is ever replaced wholesale. A store that cannot be read is never written over: it is
/// set aside beside the store, and the numbers go on far above every number that can still be read from it; so is one
/// whose entry for the user id holds a value of the wrong type. A store that loses what this run has put in it, taken
/// away or put back from an older copy while the program runs, gets it back with the next change. The store does not
/// name who logged in on this device: whether an id is remembered is the user's choice at login.
class RequestRecord {
public:
    /// Why a request is not sent.
    static constexpr QLatin1StringView noneLeft{
        "No client order number is left for today. Kindly contact your broker."};
    static constexpr QLatin1StringView notKept{
        "The client order number could not be kept on this device. Kindly try again."};
    /// Told once to each user id on the day that the store was set aside.
    static constexpr QLatin1StringView unreadable{
        "This device's record of unconfirmed requests could not be read. Kindly check the order book before you send "
        "an order again."};
    /// How far above every number still known the numbering goes on once a store that could not be read is set aside.
    /// It is larger than the requests that could still be open and unlisted: the posts lane allows 48 at once, and a
    /// day's requests that the broker has not listed are far fewer than 1000.
    static constexpr int marginAfterSetAside = 1000;

    explicit RequestRecord(const QString& userId = {});

    struct Loaded {
        /// Oldest first.
        std::vector<RequestLife> lives;
        /// The user id is to be told `unreadable`.
        bool unreadable = false;
    };
    /// What the record holds, with serials after `lastSerial`, which they advance. A store that cannot be read is set
    /// aside first.
    Loaded load(int& lastSerial);

    /// Raises the day's highest number above `highestListed`, the highest that the user id's books list, and above
    /// every number handed out that day. Nothing when no higher number is left, or the record could not be kept.
    std::optional<int> handOut(int highestListed);
    /// A login has just read the broker's clock: from now on that clock, and not the time passed since, tells whether
    /// the day of the numbers handed out before has ended. A computer that slept through the night is on a new day.
    void noteLogin();
    /// Why the last `handOut` gave nothing.
    QLatin1StringView refusal() const { return m_refusal; }
    /// The trading day of the numbers last handed out or read, which is later than the device's date when the clock has
    /// been set back; invalid before either.
    QDate day() const;

    /// Adds the request, or puts its latest state in place of the one kept; returns whether the record holds it.
    bool add(const RequestLife& life);
    /// Puts the request's latest state in place of the one kept. One that another terminal of the user id has taken
    /// out, because it has ended, is not put back. Returns false when the record could not be changed.
    bool keep(const RequestLife& life);
    /// Takes the request out; returns whether the record no longer holds it.
    bool remove(const RequestLife& life);

    /// Whether a change since the last call found the store begun anew, by this terminal because it could not be read,
    /// or by another terminal on the same data folder: the user id's requests are then kept again.
    bool takeBeganAnew() { return std::exchange(m_beganAnew, false); }
    /// Whether the user id is still to be told `unreadable` of the store last begun anew; it is told, as the caller
    /// tells it.
    bool takeToTell();
    /// Whether the store could not be had in this moment. Until `newMoment`, every change fails at once.
    bool isNotHad() const { return m_notHad; }
    /// For once the event loop has turned: the store is tried again.
    void newMoment() { m_notHad = false; }
    /// Notes that the user id has been told `unreadable`.
    void noteTold();
    /// For when the store may have changed beneath the record: what this run has put in it is put back at once if the
    /// store has lost it, taken away or put back from an older copy, as the next change would. Returns whether the
    /// store was changed, or tried.
    bool keepUp();

private:
    bool put(const RequestLife& life, bool mayAdd);
    /// Whether the store's entry for the user id is of use; one that is not is set aside as an unreadable store is.
    LocalStore::Check soundness() const;
    LocalStore::Update setAside() const;
    /// Puts back in `entry` the requests and numbers that this record has put in the store, and takes out those that it
    /// has let go.
    void putBack(QJsonObject& entry) const;

    using Change = std::function<void(QJsonObject& entry, QJsonObject& setAside)>;
    /// One locked change of the user id's entry; the store's record of a setting-aside that day may change too. An
    /// unreadable store is set aside, and the change made in the store begun anew.
    LocalStore::Update update(const Change& change);

    QString m_key;
    /// The day and highest number of the last `handOut`, should the store lose them.
    QString m_day;
    int m_handed = 0;
    /// The requests that this record has put in the store and not taken out, as it put them, by their keys; and those
    /// that it has taken out. Should the store lose its changes, they are what it puts back.
    QHash<QString, QJsonObject> m_held;
    QSet<QString> m_letGo;
    /// This run's key among those that write the entry, and how many times it has written it.
    QString m_run;
    qint64 m_writes = 0;
    /// `m_writes` when `keepUp` last failed to put the store back.
    std::optional<qint64> m_keepUpFailedAt;
    /// When this run handed out its last number, on the time of day and on the steady clock.
    QDateTime m_handedAt;
    std::chrono::milliseconds m_handedAtSteady{0};
    QLatin1StringView m_refusal;
    bool m_beganAnew = false;
    bool m_notHad = false;
    /// The file that the store was last set aside as that day, as this record has seen it; and the one that the user
    /// id has been told of, `pendingSetAside` when it was told of a store that could not be set aside yet.
    QString m_setAsideSeen;
    QString m_toldOf;
};
