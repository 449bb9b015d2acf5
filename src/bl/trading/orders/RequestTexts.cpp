/*
 * Words the notices, the row status and the logout question for requests whose outcome is open,
 * from what RequestLife and the order tell. Small helpers pick the noun, the place to check, the
 * symbol and the time, and the public functions set these into sentence templates. No state is
 * kept and no request is changed, so a text shows how things stood when it was built. Each
 * template is filled by a single arg call with all its values, so a percent sign inside a symbol
 * is not taken for another placeholder.
 */
#include "bl/trading/orders/RequestTexts.h"

#include "bl/trading/instruments/Scrip.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

/// "order request", "position conversion request".
QString requestWord(const RequestLife& life)
{
    // Modifications and cancellations also read as "order request" here; only a conversion is
    // named apart, and whereToLook makes the same split.
    return life.kind() == RequestLife::Kind::Conversion ? u"position conversion request"_s : u"order request"_s;
}

QString whereToLook(const RequestLife& life)
{
    return life.kind() == RequestLife::Kind::Conversion ? u"Kindly check the net positions."_s
                                                        : u"Kindly check the order book."_s;
}

QString symbolOf(const IOrder& order)
{
    // An order without scrip details gives an empty symbol, so the notice can still be built, only
    // without the name.
    return order.getScripDetails() ? order.getScripDetails()->getSymbol() : QString();
}

QString timeOf(const RequestLife& life)
{
    // Time of day only: the text cannot show that a request dates from an earlier day.
    return life.sentAt().toString(u"HH:mm:ss"_s);
}

/// "Your order to BUY 25 ALPHA sent at 10:31:05 is not confirmed yet and may still be placed."
QString stillOpen(const RequestLife& life)
{
    // Entries and square-offs leave the switch and share the text below it. The other kinds return
    // early, without touching the order.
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
    // Dereferenced without a test, so a life of kind Entry or SquareOff must hold an order.
    const IOrder& order = *life.order();
    return u"Your order to %1 %2 %3 sent at %4 is not confirmed yet and may still be placed."_s.arg(
        order.getOrderSide(), QString::number(order.getQuantity()), symbolOf(order), timeOf(life));
}

} // namespace

namespace RequestTexts {

QString unknown(const RequestLife& life)
{
    switch (life.doubt()) {
    case RequestLife::Doubt::NoAnswer:
        return u"Your %1 has had no answer for %2 seconds. %3"_s.arg(
            requestWord(life), QString::number(RequestLife::answerTimeLimit.count()), whereToLook(life));
    case RequestLife::Doubt::UnclearAnswer:
        return u"The server did not confirm whether it received your %1. %2"_s.arg(requestWord(life),
                                                                                   whereToLook(life));
    case RequestLife::Doubt::ConnectionLost:
        // Leaves the switch for the final return, which also gives the function a result on every
        // path.
        break;
    }
    return u"The connection was lost before your %1 was confirmed. %2"_s.arg(requestWord(life), whereToLook(life));
}

QString connectionLost()
{
    // Reads the same as unknown() for an order request with Doubt::ConnectionLost, but needs no
    // request at hand. A change of wording belongs in both.
    return u"The connection was lost before your order request was confirmed. Kindly check the order book."_s;
}

QString unconfirmedRow(const RequestLife& life)
{
    switch (life.kind()) {
    case RequestLife::Kind::Modification:
        return u"MODIFY NOT CONFIRMED"_s;
    case RequestLife::Kind::Cancellation:
        return u"CANCEL NOT CONFIRMED"_s;
    // Entries, square-offs and conversions share the plain wording.
    default:
        return u"NOT CONFIRMED"_s;
    }
}

QString notPlaced(const RequestLife& life)
{
    // The cast drops what is left over: a window of 150 seconds would read as 2 minutes.
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(RequestLife::settlingWindow).count();
    // Comes before the kind is looked at, so the life must hold an order even when the text for a
    // change does not use it.
    const IOrder& order = *life.order();
    // A change concerns an order that the gateway has already numbered, so "was not placed" would
    // be untrue of it; the text speaks of the change instead.
    if (life.changesOrder()) {
        return u"The broker has not confirmed your %1 of order %2 in %3 minutes. The order book shows the order as the "
               "broker holds it."_s.arg(life.kind() == RequestLife::Kind::Modification ? u"modification"_s
                                                                                       : u"cancellation"_s,
                                        life.gatewayOrderId(), QString::number(minutes));
    }
    const QString symbol = symbolOf(order);
    return u"Your order to %1 %2 %3 was not placed: the broker's order book has not listed it in the %4 minutes since "
           "it was sent."_s.arg(order.getOrderSide(), QString::number(order.getQuantity()), symbol,
                                QString::number(minutes));
}

QString placedAfterAll(const IOrder& order)
{
    const QString symbol = symbolOf(order);
    return u"Your order to %1 %2 %3 has been placed after all: the broker's order book now lists it."_s.arg(
        order.getOrderSide(), QString::number(order.getQuantity()), symbol);
}

QString logOutQuestion(const QList<const RequestLife*>& open)
{
    QString question = u"Do you want to logout?"_s;
    // Besides sparing the user a needless warning, this keeps first() below from being called on
    // an empty list.
    if (open.isEmpty())
        return question;
    if (open.size() == 1)
        return stillOpen(*open.first()) + u' ' + question;
    // One request of another kind is enough for the wider words: two entries and a cancellation
    // give "Your 3 requests ... may still be carried out", three entries give "Your 3 orders ...
    // may still be placed".
    const bool allPlaceOrders =
        std::all_of(open.begin(), open.end(), [](const RequestLife* life) { return life->placesOrder(); });
    // The time after "since" is that of the first element, so it is right only while the caller
    // passes the oldest request first.
    return u"Your %1 %2 sent since %3 are not confirmed yet and may still be %4. %5"_s.arg(
        QString::number(open.size()), allPlaceOrders ? u"orders"_s : u"requests"_s, timeOf(*open.first()),
        allPlaceOrders ? u"placed"_s : u"carried out"_s, question);
}

} // namespace RequestTexts
