/*
 * Turns requests whose outcome is in doubt into the English text shown for them: notices,
 * questions and the marks put on rows. Requests still open come in as `RequestLife`, while notices
 * about several at once take `Note` values, which `noteOf` draws from a life. The overloads for
 * one request wrap its note in a list, so the list versions hold the wording. Where one sentence
 * cannot speak for all the notes, they are grouped and each group becomes a paragraph of its own.
 * No state is kept here, but most list functions read the first entry, for wording or for the time
 * that "since" names, so the order of a list matters.
 */
#include "bl/trading/requests/RequestTexts.h"

#include "bl/trading/instruments/Scrip.h"
#include "bl/trading/reports/Conversion.h"
#include "common/OrderVocabulary.h"

#include <QLocale>

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

namespace {

using Kind = RequestLife::Kind;
using Note = RequestTexts::Note;

/// A gathered notice names at most this many orders, so that it still fits its box.
constexpr qsizetype namedAtMost = 5;

// Decides which book a sentence sends the user to: a conversion shows in the net positions, every
// other kind in the order book.
bool isConversion(const Note& note)
{
    return note.kind == Kind::Conversion;
}

// The subject of these notes is a gateway order number and not words such as "BUY 25 ALPHA", so
// `notPlaced` cannot put them in one sentence with orders to place.
bool changesOrder(const Note& note)
{
    return note.kind == Kind::Modification || note.kind == Kind::Cancellation;
}

/// "order request", "3 order requests", "position conversion request".
QString requestWords(bool conversion, qsizetype count)
{
    const QString word = conversion ? u"position conversion request"_s : u"order request"_s;
    return count == 1 ? word : u"%1 %2s"_s.arg(QString::number(count), word);
}

QString whereToLook(bool conversion)
{
    return conversion ? u"Kindly check the net positions."_s : u"Kindly check the order book."_s;
}

// Taken from the window itself, so the text follows a change of it. The cast drops a part of a
// minute: a window of 150 seconds would read as 2 minutes.
QString settlingMinutes()
{
    return QString::number(std::chrono::duration_cast<std::chrono::minutes>(RequestLife::settlingWindow).count());
}

/// "order", or "square-off orders" when all are. A square-off is named so, as the positions panel and the log-out
/// question name it.
QString ordersNamed(const QList<Note>& notes)
{
    // One ordinary order among square-offs makes the whole list "orders", which is true of both.
    // An empty list would count as all square-offs, but the callers pass at least one note.
    const bool squareOffs = std::ranges::all_of(notes, [](const Note& note) { return note.kind == Kind::SquareOff; });
    if (notes.size() == 1)
        return squareOffs ? u"square-off order"_s : u"order"_s;
    return squareOffs ? u"square-off orders"_s : u"orders"_s;
}

/// "BUY 25 ALPHA, SELL 10 BRAVO and 3 more".
QString named(const QList<Note>& notes)
{
    // `notes` must not be empty, since `takeLast` below needs an entry.
    QStringList subjects;
    for (const Note& note : notes.first(std::min(notes.size(), namedAtMost)))
        subjects << note.subject;
    // With 7 notes the first five are joined by commas and "and 2 more" follows. With exactly 5
    // all are named and nothing is counted.
    if (notes.size() > namedAtMost)
        return u"%1 and %2 more"_s.arg(subjects.join(u", "_s), QString::number(notes.size() - namedAtMost));
    // The last subject is taken off first, so an empty list afterwards means that there was just
    // one, which then stands without "and".
    const QString last = subjects.takeLast();
    return subjects.isEmpty() ? last : u"%1 and %2"_s.arg(subjects.join(u", "_s), last);
}

/// Splits `notes` by `key`, keeping the order in which each group first appears.
template <typename Key>
QList<QList<Note>> groupedBy(const QList<Note>& notes, Key key)
{
    // Each note is compared with the first of every group so far, so keys need only `==` and no
    // hash or order. A group is created with its first note and is never empty, which
    // `each.first()` relies on. Keys A, B, A give the groups A A and B.
    QList<QList<Note>> groups;
    for (const Note& note : notes) {
        const auto group =
            std::ranges::find_if(groups, [&](const QList<Note>& each) { return key(each.first()) == key(note); });
        if (group == groups.end())
            groups.append({note});
        else
            group->append(note);
    }
    return groups;
}

// Words one group of `unknown`, whose notes share both the doubt and the book to look in, so one
// count and one hint fit them all.
QString unknownOfOneKind(RequestLife::Doubt doubt, bool conversion, qsizetype count)
{
    const QString requests = requestWords(conversion, count);
    // There is no default, so a compiler that warns of unhandled enumerators points here when a
    // doubt is added. A lost connection leaves the switch for the last return, which gives every
    // path a text.
    switch (doubt) {
    case RequestLife::Doubt::NoAnswer:
        return u"Your %1 %2 had no answer for %3 seconds. %4"_s.arg(
            requests, count == 1 ? u"has"_s : u"have"_s, QString::number(RequestLife::answerTimeLimit.count()),
            whereToLook(conversion));
    case RequestLife::Doubt::UnclearAnswer:
        return u"The server did not confirm whether it received your %1. %2"_s.arg(requests, whereToLook(conversion));
    case RequestLife::Doubt::ConnectionLost:
        break;
    }
    return u"The connection was lost before your %1 %2 confirmed. %3"_s.arg(requests, count == 1 ? u"was"_s : u"were"_s,
                                                                            whereToLook(conversion));
}

// Says outright that the orders were not placed, on the ground that the book did not list them
// within the settling window. `notPlaced` sends here whatever does not change an order, so its
// callers must leave conversions out: the sentences speak only of orders.
QString ordersNotPlaced(const QList<Note>& notes)
{
    if (notes.size() == 1) {
        return u"Your %1 to %2 was not placed: the broker's order book did not list it in the %3 minutes after it was "
               "sent. Kindly check the order book before you send it again."_s.arg(
                   ordersNamed(notes), notes.first().subject, settlingMinutes());
    }
    return u"Your %1 %2 (%3) were not placed: the broker's order book did not list them in the %4 minutes after they "
           "were sent. Kindly check the order book before you send them again."_s.arg(
               QString::number(notes.size()), ordersNamed(notes), named(notes), settlingMinutes());
}

// Unlike `ordersNotPlaced`, this claims no failure, only that no confirmation came, and leaves it
// to the order book to show how the order stands.
QString changesNotConfirmed(const QList<Note>& notes)
{
    const auto isModification = [](const Note& note) { return note.kind == Kind::Modification; };
    if (notes.size() == 1) {
        return u"The broker has not confirmed your %1 of order %2 in %3 minutes. The order book shows the order as the "
               "broker holds it."_s.arg(isModification(notes.first()) ? u"modification"_s : u"cancellation"_s,
                                        notes.first().subject, settlingMinutes());
    }
    // Two modifications read "modifications", two cancellations "cancellations", and one of each
    // "changes".
    const QString changes = std::ranges::all_of(notes, isModification)    ? u"modifications"_s
                            : std::ranges::none_of(notes, isModification) ? u"cancellations"_s
                                                                          : u"changes"_s;
    return u"The broker has not confirmed your %1 of %2 orders (%3) in %4 minutes. The order book shows the orders as "
           "the broker holds them."_s.arg(changes, QString::number(notes.size()), named(notes), settlingMinutes());
}

QString orderWords(const IOrder& order)
{
    // An order may have no scrip details; it is then named by its side and quantity alone.
    const QString symbol = order.getScripDetails() ? order.getScripDetails()->getSymbol() : QString();
    return u"%1 %2 %3"_s.arg(order.getOrderSide(), QString::number(order.getQuantity()), symbol);
}

QString timeOf(const RequestLife& life)
{
    return life.sentAt().toString(u"HH:mm:ss"_s);
}

/// "Your order to BUY 25 ALPHA sent at 10:31:05 is not confirmed yet and may still be placed."
QString stillOpen(const RequestLife& life)
{
    // The kinds that place an order leave the switch for the text at the end, which dereferences
    // `life.order()`: an entry or a square-off must therefore have its order.
    switch (life.kind()) {
    case RequestLife::Kind::Entry:
    case RequestLife::Kind::SquareOff:
        break;
    case RequestLife::Kind::Modification:
    case RequestLife::Kind::Cancellation:
        return u"Your %1 of order %2 sent at %3 is not confirmed yet and may still be made."_s.arg(
            life.kind() == RequestLife::Kind::Modification ? u"modification"_s : u"cancellation"_s,
            life.gatewayOrderId(), timeOf(life));
    case RequestLife::Kind::Conversion:
        return u"Your position conversion request sent at %1 is not confirmed yet and may still be carried out."_s.arg(
            timeOf(life));
    }
    // A square-off is named so, as the positions panel names it.
    const QString order = life.kind() == RequestLife::Kind::SquareOff ? u"square-off order"_s : u"order"_s;
    // The three values go in with one `arg` call, which fills the places in a single pass. A "%1"
    // within a symbol would stay as it is, where chained calls could take it for a place.
    return u"Your %1 to %2 sent at %3 is not confirmed yet and may still be placed."_s.arg(
        order, orderWords(*life.order()), timeOf(life));
}

/// "Your 2 orders sent since 10:31:05 are not confirmed yet and may still be placed."
QString stillOpen(const QList<const RequestLife*>& open)
{
    // `open` must hold at least one request, oldest first, because the time after "since" is that
    // of the first.
    if (open.size() == 1)
        return stillOpen(*open.first());
    // A single request of another kind changes both the noun and the verb: two orders and a
    // conversion become "3 requests" that "may still be carried out".
    const bool allPlaceOrders =
        std::all_of(open.begin(), open.end(), [](const RequestLife* life) { return life->placesOrder(); });
    return u"Your %1 %2 sent since %3 are not confirmed yet and may still be %4."_s.arg(
        QString::number(open.size()), allPlaceOrders ? u"orders"_s : u"requests"_s, timeOf(*open.first()),
        allPlaceOrders ? u"placed"_s : u"carried out"_s);
}

/// "order to BUY 25 ALPHA", "modification of order 700001", "position conversion request".
QString requestNamed(const Note& note)
{
    // The words are made to follow "Your" in `lapsed`. A conversion is named without its subject,
    // which `noteOf` leaves empty for a request that has no order.
    switch (note.kind) {
    case Kind::Entry:
        return u"order to %1"_s.arg(note.subject);
    case Kind::SquareOff:
        return u"square-off order to %1"_s.arg(note.subject);
    case Kind::Modification:
        return u"modification of order %1"_s.arg(note.subject);
    case Kind::Cancellation:
        return u"cancellation of order %1"_s.arg(note.subject);
    case Kind::Conversion:
        break;
    }
    return u"position conversion request"_s;
}

QString dayOf(const QDateTime& moment)
{
    // The C locale gives English month names whatever the device's language, to match the English
    // sentence around them.
    return QLocale::c().toString(moment.date(), u"dd MMM yyyy"_s);
}

QString wireValueOf(const QString& product)
{
    // A product for which no short value is found goes on as it stands, so that `targetName` is
    // not handed an empty string in its place.
    const QString wireValue = Utilities::getShortProductTypeValue(product);
    return wireValue.isEmpty() ? product : wireValue;
}

/// "SELL 10" for a square-off, "40 TO MARGIN" for a conversion.
QString whatItDoes(const RequestLife& life)
{
    // A conversion must have its position and every other kind its order, as both are dereferenced
    // unchecked.
    if (life.kind() == Kind::Conversion) {
        const RequestLife::Position& position = *life.position();
        return u"%1 TO %2"_s.arg(QString::number(life.conversionQuantity()),
                                 Conversion::targetName(wireValueOf(position.product), position.segmentId));
    }
    return u"%1 %2"_s.arg(life.order()->getOrderSide(), QString::number(life.order()->getQuantity()));
}

QString nameOf(Kind kind)
{
    switch (kind) {
    case Kind::SquareOff:
        return u"square-off"_s;
    case Kind::Conversion:
        return u"conversion"_s;
    case Kind::Modification:
        return u"modification"_s;
    case Kind::Cancellation:
        return u"cancellation"_s;
    case Kind::Entry:
        break;
    }
    return u"order"_s;
}

} // namespace

namespace RequestTexts {

Note noteOf(const RequestLife& life)
{
    QString subject;
    // Asked first, so that a change is named by its gateway number even when the life also carries
    // an order.
    if (life.changesOrder())
        subject = life.gatewayOrderId();
    else if (life.order())
        subject = orderWords(*life.order());
    // Designated initialisers must keep to the order in which `Note` declares its members, or this
    // does not compile.
    return {.kind = life.kind(), .doubt = life.doubt(), .subject = subject, .sentAt = life.sentAt(), .day = life.day()};
}

QString unknown(const RequestLife& life)
{
    return unknown(QList{noteOf(life)});
}

QString unknown(const QList<Note>& notes)
{
    QStringList paragraphs;
    // The key pairs the doubt with the book to look in. Two orders and a conversion that all had
    // no answer give two paragraphs, one for the order book and one for the net positions. No
    // notes give an empty text.
    for (const QList<Note>& group :
         groupedBy(notes, [](const Note& note) { return std::pair(note.doubt, isConversion(note)); })) {
        paragraphs << unknownOfOneKind(group.first().doubt, isConversion(group.first()), group.size());
    }
    return paragraphs.join(u'\n');
}

QString leftOpen(const QList<const RequestLife*>& open, NextLogin next)
{
    // Has to come before the rest, as `stillOpen` reads the first entry.
    if (open.isEmpty())
        return {};
    const auto isConversion = [](const RequestLife* life) { return life->kind() == Kind::Conversion; };
    // Two tests tell three cases apart: only conversions, none, or a mixture, for which both are
    // false and both books are named.
    const bool allConversions = std::ranges::all_of(open, isConversion);
    const bool noConversion = std::ranges::none_of(open, isConversion);
    const bool one = open.size() == 1;
    if (next == NextLogin::ShowsThem) {
        const QString where = allConversions ? u"The net positions"_s
                              : noConversion ? u"The order book"_s
                                             : u"The order book and the net positions"_s;
        return u"%1 %2 will show %3 when you log in again."_s.arg(stillOpen(open), where, one ? u"it"_s : u"them"_s);
    }
    const QString books = allConversions ? u"net positions"_s
                          : noConversion ? u"order book"_s
                                         : u"order book and net positions"_s;
    // Agrees with `books`: only "order book" on its own is singular.
    const QString has = noConversion ? u"has"_s : u"have"_s;
    if (next == NextLogin::NotKept) {
        return u"%1 This device could not keep a record of %2, so the next login may not show %2. The broker's %3 %4 "
               "%5 outcome."_s.arg(stillOpen(open), one ? u"it"_s : u"them"_s, books, has, one ? u"its"_s : u"their"_s);
    }
    // What remains is a trading day that has ended. One open order gives "Its trading day has
    // ended, so the next login will not show it. The broker's order book of that day has its
    // outcome."
    return u"%1 %2 trading day has ended, so the next login will not show %3. The broker's %4 of that day %5 %6 "
           "outcome."_s.arg(stillOpen(open), one ? u"Its"_s : u"Their"_s, one ? u"it"_s : u"them"_s, books, has,
                            one ? u"its"_s : u"their"_s);
}

QString unconfirmedRow(const RequestLife& life)
{
    switch (life.kind()) {
    case RequestLife::Kind::Modification:
        return u"MODIFY NOT CONFIRMED"_s;
    case RequestLife::Kind::Cancellation:
        return u"CANCEL NOT CONFIRMED"_s;
    default:
        return u"NOT CONFIRMED"_s;
    }
}

QString notPlaced(const RequestLife& life)
{
    return notPlaced(QList{noteOf(life)});
}

// Gives at most two paragraphs, one for changes and one for orders; whichever sort the first note
// is of comes first.
QString notPlaced(const QList<Note>& notes)
{
    QStringList paragraphs;
    for (const QList<Note>& group : groupedBy(notes, changesOrder))
        paragraphs << (changesOrder(group.first()) ? changesNotConfirmed(group) : ordersNotPlaced(group));
    return paragraphs.join(u'\n');
}

// The notes must be of requests that place orders, at least one of them: the subject follows "to",
// and `named` cannot take an empty list.
QString placedAfterAll(const QList<Note>& notes)
{
    if (notes.size() == 1) {
        return u"Your %1 to %2 has been placed after all: the broker's order book now lists it. Kindly check the order "
               "book."_s.arg(ordersNamed(notes), notes.first().subject);
    }
    return u"Your %1 %2 (%3) have been placed after all: the broker's order book now lists them. Kindly check the "
           "order book."_s.arg(QString::number(notes.size()), ordersNamed(notes), named(notes));
}

QString logOutQuestion(const QList<const RequestLife*>& open)
{
    const QString question = u"Do you want to logout?"_s;
    // With nothing open the question stands alone, and `stillOpen`, which needs an entry, is not
    // called.
    return open.isEmpty() ? question : stillOpen(open) + u' ' + question;
}

QString lapsed(const QList<Note>& notes)
{
    if (notes.isEmpty())
        return {};
    // Here `isConversion` is the function for notes; `leftOpen` has a lambda of that name for
    // lives.
    const bool allConversions = std::ranges::all_of(notes, isConversion);
    const bool noConversion = std::ranges::none_of(notes, isConversion);
    const QString books = allConversions ? u"net positions"_s
                          : noConversion ? u"order book"_s
                                         : u"order book and net positions"_s;
    // The first note lends its day, date and time to the whole text, so the notes should share one
    // trading day and come oldest first. Sent on the 4th for a trading day of the 5th, the text
    // names the 5th as the book's day; with equal dates, or no valid day, it says "of that day".
    const Note& first = notes.first();
    // A client abroad may have sent it on another date than the broker's day that holds it.
    const QString ofDay = first.day.isValid() && first.day != first.sentAt.date()
                              ? u"of "_s + QLocale::c().toString(first.day, u"dd MMM yyyy"_s)
                              : u"of that day"_s;
    if (notes.size() == 1) {
        return u"Your %1 sent on %2 at %3 was never confirmed. The broker's %4 %5 %6 its outcome."_s.arg(
            requestNamed(first), dayOf(first.sentAt), first.sentAt.toString(u"HH:mm:ss"_s), books, ofDay,
            noConversion ? u"has"_s : u"have"_s);
    }
    const bool allPlaceOrders = std::ranges::all_of(
        notes, [](const Note& note) { return note.kind == Kind::Entry || note.kind == Kind::SquareOff; });
    return u"Your %1 %2 sent on %3 since %4 were never confirmed. The broker's %5 %6 %7 their outcome."_s.arg(
        QString::number(notes.size()), allPlaceOrders ? u"orders"_s : u"requests"_s, dayOf(first.sentAt),
        first.sentAt.toString(u"HH:mm:ss"_s), books, ofDay, noConversion ? u"has"_s : u"have"_s);
}

QString positionMark(const RequestLife& life)
{
    // Gives, for example, "SQUARE-OFF NOT CONFIRMED: SELL 10" or "CONVERSION NOT CONFIRMED: 40 TO
    // MARGIN".
    return u"%1 NOT CONFIRMED: %2"_s.arg(nameOf(life.kind()).toUpper(), whatItDoes(life));
}

QString secondRequestQuestion(const RequestLife& open, Kind next)
{
    // A change is told by its order number; for the other kinds what the request does is put in
    // brackets, which needs its order or position.
    const QString subject =
        open.changesOrder() ? u"order %1"_s.arg(open.gatewayOrderId()) : u"this position (%1)"_s.arg(whatItDoes(open));
    // "Another" fits only a request of the same kind. With a square-off open and a conversion
    // next, the question ends "Do you want to send a conversion all the same?"
    const QString ask = next == open.kind() ? u"Do you want to send another?"_s
                                            : u"Do you want to send a %1 all the same?"_s.arg(nameOf(next));
    return u"A %1 of %2 sent at %3 is not confirmed yet and may still be carried out. %4"_s.arg(
        nameOf(open.kind()), subject, open.sentAt().toString(u"HH:mm:ss"_s), ask);
}

} // namespace RequestTexts
