#pragma once

#include "bl/trading/requests/RequestLife.h"

#include <QList>

/// What the user is told of a request whose outcome is open, what its row says meanwhile, and the question before a
/// second request beside it.
namespace RequestTexts {

/// What a notice needs of one request, taken while the request is still held, since it may be let go before the notice
/// is worded.
struct Note {
    RequestLife::Kind kind = RequestLife::Kind::Entry;
    RequestLife::Doubt doubt = RequestLife::Doubt::NoAnswer;
    /// "BUY 25 ALPHA" for an order or a square-off, the gateway order number for a change, empty for a conversion.
    QString subject{};
    QDateTime sentAt{};
    /// Its trading day, which is the broker's and need not be the date that the device showed at the sending.
    QDate day{};
};

Note noteOf(const RequestLife& life);

/// The notice that the request's outcome is unknown, by how that came to be.
QString unknown(const RequestLife& life);
/// One notice for requests whose outcomes became unknown together; it says how many.
QString unknown(const QList<Note>& notes);
/// What the next login of the user id can show of the requests that a session leaves open.
enum class NextLogin {
    /// The store keeps them, and their day goes on.
    ShowsThem,
    /// This device could not keep them.
    NotKept,
    /// Their trading day has ended.
    AnotherDay,
};
/// The notice at the end of a session with requests whose outcome is open, oldest first: they may still be carried
/// out, and where their outcome shows.
QString leftOpen(const QList<const RequestLife*>& open, NextLogin next = NextLogin::ShowsThem);
/// What the row says in place of its status while the outcome is unknown.
QString unconfirmedRow(const RequestLife& life);
/// The notice when the settling window has closed and the broker's book shows no sign of the request.
QString notPlaced(const RequestLife& life);
/// One notice for requests whose windows closed together; it says how many.
QString notPlaced(const QList<Note>& notes);
/// The question before a voluntary logout, which warns of the requests whose outcome is open, oldest first.
QString logOutQuestion(const QList<const RequestLife*>& open);
/// One notice for several such orders; it says how many.
QString placedAfterAll(const QList<Note>& notes);
/// The notice at the first login of a later trading day of requests whose outcome was never confirmed, oldest first.
QString lapsed(const QList<Note>& notes);

/// What the row of a position says of an open square-off or conversion on it: "SQUARE-OFF NOT CONFIRMED: SELL 10",
/// "CONVERSION NOT CONFIRMED: 40 TO MARGIN".
QString positionMark(const RequestLife& life);
/// Asks whether to send a request of kind `next` although `open`, on the same position or order, is not confirmed,
/// saying what it is and when it was sent.
QString secondRequestQuestion(const RequestLife& open, RequestLife::Kind next);

} // namespace RequestTexts
