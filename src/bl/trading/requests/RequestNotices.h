#pragma once

#include "bl/trading/requests/RequestLife.h"
#include "bl/trading/requests/RequestTexts.h"

#include <QList>
#include <QObject>
#include <QSet>

class AppHost;

/// What the user is told of the requests whose outcome is open: that an outcome is unknown, that an order was not
/// placed, and that the broker has placed one that the user was told it had not. A notice goes when its request
/// settles, so that no stale word stays on the screen under the answer.
///
/// What comes due in one moment, before the event loop turns again, is told in one box that says how many: forty
/// orders that go unanswered together give one notice, not forty boxes to close one by one.
class RequestNotices {
public:
    explicit RequestNotices(AppHost& host);
    Q_DISABLE_COPY_MOVE(RequestNotices)

    /// The request's outcome has just become unknown.
    void unknown(const RequestLife& life);
    /// The settling window has closed with no sign of the request. Its notice of an unknown outcome goes.
    void notPlaced(const RequestLife& life);
    /// The broker holds an order that the user was told was not placed, or that its post had failed. A box that told
    /// only of orders that the broker holds after all goes.
    void placedAfterAll(const RequestLife& life);
    /// A new trading day: what told of the last day's verdicts is no longer followed.
    void forgetVerdicts() { m_notPlacedShown.clear(); }
    /// The request's trading day has ended with its outcome never confirmed.
    void lapsed(const RequestLife& life);
    /// The request has settled: a notice of it that is still shown is taken down, or, not shown yet, never shown. A
    /// notice that speaks of several requests goes when the last of them has settled.
    void settled(const RequestLife& life);

private:
    struct Due {
        /// The request's serial; for a verdict on an order, the order's client order number.
        int key;
        RequestTexts::Note note;
    };
    /// A box on the screen, and what it speaks of that is still in question.
    struct Shown {
        int handle;
        QSet<int> keys;
    };

    void tellSoon();
    void tell();
    /// Forgets `key` in what is due and what is shown, and takes down a box that is left with nothing to tell.
    static void forget(int key, QList<Due>& due, QList<Shown>& shown, AppHost& host);

    AppHost& m_host;
    /// Holds the pending telling, which goes with this keeper.
    QObject m_moment;
    bool m_tellingSoon = false;
    QList<Due> m_unknown;
    QList<Due> m_notPlaced;
    QList<Due> m_placedAfterAll;
    QList<Due> m_lapsed;
    /// The notices of unknown outcomes, by the serials of the requests still open.
    QList<Shown> m_unknownShown;
    /// The "not placed" boxes, by the client order numbers that the broker has not placed after all.
    QList<Shown> m_notPlacedShown;
};
