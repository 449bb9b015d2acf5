/*
 * Turns a followed request into a JSON object and rebuilds an equal one from it. Writing and
 * reading are mirrored pairs of helpers for the instrument, the order's fields and the request, so
 * a key changed on one side must change on the other. Reading goes from the inside out:
 * instrument, order, request, then the row that shows it, its stage, its day and finally its clock
 * of look-ups. What cannot be rebuilt gives an empty result instead of a half-filled request. The
 * code keeps no state of its own.
 */
#include "bl/trading/requests/CarriedRequests.h"

#include "bl/trading/orders/OrderManager.h"
#include "bl/trading/orders/OrderUpdates.h"
#include "common/Clock.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Stage = RequestLife::Stage;

/// The text of a 64-bit number, which a JSON number would round.
QJsonValue wide(qint64 number)
{
    return QString::number(number);
}

// Reads back what `wide` wrote. A missing key, text that is no number, and a plain JSON number all
// give 0, since `toString` returns an empty string for a value that is not a string.
qint64 wideOf(const QJsonValue& value)
{
    return value.toString().toLongLong();
}

QJsonObject writeScrip(const Scrip& scrip)
{
    return {
        {u"segment"_s, scrip.getMarketSegmentId()}, {u"token"_s, scrip.getTokenNo()},
        {u"symbol"_s, scrip.getSymbol()},           {u"series"_s, scrip.getSeries()},
        {u"expiry"_s, scrip.getExpiryDate()},       {u"strike"_s, scrip.getStrikePrice()},
        {u"optionType"_s, scrip.getOptionType()},   {u"instrument"_s, scrip.getInstrumentName()},
        {u"decimals"_s, scrip.getDecimalLocator()}, {u"lot"_s, scrip.getMarketLot()},
        {u"tick"_s, scrip.getPriceTick()},
    };
}

// All arguments after the first two are strings, so two of them swapped would still compile; their
// order has to follow `createScripFromDetails`.
ScripPtr readScrip(const QJsonObject& object)
{
    const auto text = [&object](const QString& key) { return object.value(key).toString(); };
    return Scrip::createScripFromDetails(object.value(u"segment"_s).toInt(), object.value(u"token"_s).toInt(),
                                         text(u"symbol"_s), text(u"series"_s), text(u"expiry"_s), text(u"strike"_s),
                                         text(u"optionType"_s), text(u"instrument"_s), text(u"decimals"_s),
                                         text(u"lot"_s), text(u"tick"_s));
}

// Serves both the order of a request and the terms that it had before a modification. The two
// quantities go through `wide` and so must be read with `wideOf`.
QJsonObject writeFields(const OrderFields& fields)
{
    QJsonObject object{
        {u"requestType"_s, fields.iOrderReqType},
        {u"side"_s, fields.sOrderSide},
        {u"type"_s, fields.sOrderType},
        {u"quantity"_s, wide(fields.iQuantity)},
        {u"protection"_s, fields.sProtPercentage},
        {u"price"_s, fields.sPrice},
        {u"trigger"_s, fields.sTriggerPrice},
        {u"product"_s, fields.sProductType},
        {u"validity"_s, fields.sValidity},
        {u"days"_s, fields.sDays},
        {u"goodTill"_s, fields.sGTTtime},
        {u"disclosed"_s, wide(fields.iDiscQty)},
        {u"time"_s, fields.sOrderTime},
        {u"gateway"_s, fields.sGatewayOrderId},
        {u"exchange"_s, fields.sExchangeOrderId},
        {u"clientOrder"_s, fields.iClientOrderId},
        {u"amo"_s, fields.sAMOId},
        {u"market"_s, fields.sMarketStatus},
        {u"participant"_s, fields.sParticipantId},
        {u"private"_s, fields.sPrivateOrder},
        {u"fill"_s, fields.iFillType},
        {u"leg"_s, fields.iLegIndicator},
        {u"col"_s, fields.sCOL},
    };
    // The key is left out when there is no instrument, which lets `readFields` tell that case from
    // an instrument with empty fields.
    if (fields.oScrip)
        object[u"scrip"_s] = writeScrip(*fields.oScrip);
    return object;
}

// A missing key leaves its field empty or 0 and is not reported. The designated initialisers must
// stay in the order in which `OrderFields` declares its members.
OrderFields readFields(const QJsonObject& object)
{
    const auto text = [&object](const QString& key) { return object.value(key).toString(); };
    return {
        .iOrderReqType = object.value(u"requestType"_s).toInt(),
        .sOrderSide = text(u"side"_s),
        .sOrderType = text(u"type"_s),
        .iQuantity = wideOf(object.value(u"quantity"_s)),
        .sProtPercentage = text(u"protection"_s),
        .sPrice = text(u"price"_s),
        .sTriggerPrice = text(u"trigger"_s),
        .sProductType = text(u"product"_s),
        .sValidity = text(u"validity"_s),
        .sDays = text(u"days"_s),
        .sGTTtime = text(u"goodTill"_s),
        .oScrip = object.contains(u"scrip"_s) ? readScrip(object.value(u"scrip"_s).toObject()) : nullptr,
        .iDiscQty = wideOf(object.value(u"disclosed"_s)),
        .sOrderTime = text(u"time"_s),
        .sGatewayOrderId = text(u"gateway"_s),
        .sExchangeOrderId = text(u"exchange"_s),
        .iClientOrderId = object.value(u"clientOrder"_s).toInt(),
        .sAMOId = text(u"amo"_s),
        .sMarketStatus = text(u"market"_s),
        .sParticipantId = text(u"participant"_s),
        .sPrivateOrder = text(u"private"_s),
        .iFillType = text(u"fill"_s),
        .iLegIndicator = object.value(u"leg"_s).toInt(),
        .sCOL = text(u"col"_s),
    };
}

// Null when the record has no instrument or no order can be created for it. The instrument has to
// be read first, because its id is what `createOrder` is given; the fields are set on the result
// afterwards.
OrderPtr readOrder(const QJsonObject& object)
{
    const OrderFields fields = readFields(object);
    OrderPtr order = fields.oScrip ? OrderManager::createOrder(fields.oScrip->getInstrumentId()) : nullptr;
    if (order)
        order->setFields(fields);
    return order;
}

} // namespace

// Only an earlier day counts. A withdrawn order kept with day 2024-05-02 gives true when asked for
// 2024-05-03, but false for 2024-05-02 or 2024-05-01. Any stage other than the two verdicts gives
// false, however old the record.
bool CarriedRequests::isVerdictOfAnotherDay(const QJsonObject& object, QDate day)
{
    const auto stage = static_cast<Stage>(object.value(u"stage"_s).toInt());
    QDate sentOn = QDate::fromString(object.value(u"day"_s).toString(), Qt::ISODate);
    // A record without a readable day falls back on the local date of its sending, as `read` does
    // too, so both place a request on the same day.
    if (!sentOn.isValid())
        sentOn = QDateTime::fromMSecsSinceEpoch(wideOf(object.value(u"sentAt"_s))).date();
    // A later day is of a clock set back, and still the verdict's.
    return (stage == Stage::NotPlaced || stage == Stage::Withdrawn) && sentOn < day;
}

QJsonObject CarriedRequests::write(const RequestLife& life)
{
    // The enums are kept as their integer values, so renumbering or reordering their enumerators
    // would change the meaning of records already stored.
    QJsonObject object{
        {u"kind"_s, static_cast<int>(life.kind())},
        {u"stage"_s, static_cast<int>(life.stage())},
        {u"doubt"_s, static_cast<int>(life.doubt())},
        {u"sentAt"_s, wide(life.sentAt().toMSecsSinceEpoch())},
        {u"day"_s, life.day().toString(Qt::ISODate)},
        // Written with each save: a program that dies after it has followed the request a little longer undercounts,
        // and so gives its window more time, never less.
        {u"followedMs"_s, wide(life.followed().count())},
    };
    if (life.order())
        object[u"order"_s] = writeFields(life.order()->fields());
    // The row of an order that the gateway has numbered carries the number, which its listing will have.
    if (life.placesOrder() && life.row()) {
        object[u"rowGateway"_s] = life.row()->oIOrder->getGatewayOrderId();
        object[u"rowSent"_s] = life.row()->sSentTime;
    }
    // Kept with the quantities of that moment, because whether a modification shows in the book is
    // judged against what was pending and traded before it.
    if (const auto& from = life.changedFrom()) {
        object[u"changedFrom"_s] = QJsonObject{{u"terms"_s, writeFields(from->terms)},
                                               {u"pending"_s, wide(from->pendingQty)},
                                               {u"traded"_s, wide(from->tradedQty)}};
    }
    // A conversion has no order whose fields could carry its number, side and quantity, so they
    // stand at the top level of the object.
    if (life.kind() == RequestLife::Kind::Conversion && life.position()) {
        object[u"clientOrder"_s] = life.clientOrderId();
        object[u"position"_s] = QJsonObject{{u"segment"_s, life.position()->segmentId},
                                            {u"token"_s, life.position()->token},
                                            {u"product"_s, life.position()->product}};
        object[u"side"_s] = life.conversionSide();
        object[u"positionsType"_s] = life.positionsType();
        object[u"quantity"_s] = wide(life.conversionQuantity());
        // Left out when unknown, so that `read` can tell a position never told from a quantity of
        // 0.
        if (life.convertedFrom())
            object[u"convertedFrom"_s] = wide(*life.convertedFrom());
    }
    return object;
}

std::optional<RequestLife> CarriedRequests::read(const QJsonObject& object, int serial)
{
    const QDateTime sentAt = QDateTime::fromMSecsSinceEpoch(wideOf(object.value(u"sentAt"_s)));
    const auto kind = static_cast<RequestLife::Kind>(object.value(u"kind"_s).toInt());
    const auto stage = static_cast<Stage>(object.value(u"stage"_s).toInt());
    // An order that has ended with a verdict is kept only while it is watched.
    const bool isVerdict = stage == Stage::NotPlaced || stage == Stage::Withdrawn;
    // The stage was cast from a plain integer, which may match no enumerator; only the stages
    // named here are taken over, and any other ends the reading.
    if (!sentAt.isValid()
        || (stage != Stage::Awaited && stage != Stage::Unknown && stage != Stage::Accepted && !isVerdict))
        return std::nullopt;

    std::optional<RequestLife> life;
    if (kind == RequestLife::Kind::Conversion) {
        const QJsonObject position = object.value(u"position"_s).toObject();
        life.emplace(serial,
                     RequestLife::ConversionSent{
                         .clientOrderId = object.value(u"clientOrder"_s).toInt(),
                         .position = {position.value(u"segment"_s).toInt(), position.value(u"token"_s).toInt(),
                                      position.value(u"product"_s).toString()},
                         .side = object.value(u"side"_s).toInt(),
                         .quantity = wideOf(object.value(u"quantity"_s)),
                     },
                     sentAt);
        // Restores the type of positions and the starting quantity by which the conversion is
        // judged; without the latter, `ConversionLedger::showsMade` cannot find it made.
        life->judgeBy(object.value(u"positionsType"_s).toInt(),
                      object.contains(u"convertedFrom"_s) ? std::optional(wideOf(object.value(u"convertedFrom"_s)))
                                                          : std::nullopt);
    } else {
        // Unlike a conversion, a request on an order cannot be rebuilt without that order, so a
        // failure here drops the whole record.
        const OrderPtr order = readOrder(object.value(u"order"_s).toObject());
        if (!order)
            return std::nullopt;
        life.emplace(serial, *order, sentAt);
        if (object.contains(u"changedFrom"_s)) {
            const QJsonObject from = object.value(u"changedFrom"_s).toObject();
            life->noteChangedFrom(ChangedFrom{readFields(from.value(u"terms"_s).toObject()),
                                              wideOf(from.value(u"pending"_s)), wideOf(from.value(u"traded"_s))});
        }
        // Only a new order that is still open gets a row. One with a verdict is watched without
        // being shown as an order in the book.
        if (life->placesOrder() && !isVerdict) {
            const OrderDetailsPtr row = OrderUpdates::placeholderFor(*order);
            // It stands in the book where it stood when it was sent.
            if (row) {
                row->oIOrder->setGatewayOrderId(object.value(u"rowGateway"_s).toString());
                // An empty time leaves the row with the one that `placeholderFor` gave it.
                if (const QString sent = object.value(u"rowSent"_s).toString(); !sent.isEmpty())
                    row->sSentTime = sent;
            }
            life->showIn(row);
        }
    }
    // The kind is not handed to the constructor, so it is compared with the stored one: a record
    // whose order now makes a different kind of request is refused.
    if (life->kind() != kind)
        return std::nullopt;
    life->moveTo(stage, static_cast<RequestLife::Doubt>(object.value(u"doubt"_s).toInt()));
    // Moving to a verdict's stage does not by itself resume the watch, which is asked for here.
    if (isVerdict)
        life->watch();
    // A day later than that of the device's clock is of a clock set back, and still the request's.
    const QDate day = QDate::fromString(object.value(u"day"_s).toString(), Qt::ISODate);
    // The stored day comes first because the date of `sentAt` is in local time and could shift
    // with the device's time zone.
    life->placeOnDay(day.isValid() ? day : sentAt.date());
    // Its times go on from what the runs before followed of it; the time that the program was closed does not count.
    // A record that does not say counts from now, which gives the request more time, never less.
    const std::chrono::milliseconds before(std::max<qint64>(0, wideOf(object.value(u"followedMs"_s))));
    life->countFollowedBefore(before);
    // The look-ups that fell due in the runs before may not have been made; the next login makes one.
    const auto since = std::chrono::duration_cast<std::chrono::seconds>(before);
    // Finds the last scheduled look-up that lies within the time already followed, counted in
    // whole seconds: 9,900 ms count as 9 s. The loop keeps the last match, so it relies on
    // `lookUpTimes` being in ascending order. Had it 10, 30 and 60 s, a request followed for 45 s
    // would end at 30 s.
    std::chrono::seconds lookedUpTo{0};
    for (const std::chrono::seconds at : RequestLife::lookUpTimes) {
        if (at <= since)
            lookedUpTo = at;
    }
    // After the window, look-ups recur at a fixed step, and the division drops the unfinished one.
    // Were the window 100 s and the step 30 s, 170 s followed would give 70 / 30 = 2 whole steps,
    // which add 60 s to the last scheduled time.
    if (since > RequestLife::settlingWindow)
        lookedUpTo +=
            (since - RequestLife::settlingWindow) / RequestLife::lookUpAfterWindow * RequestLife::lookUpAfterWindow;
    life->lookUpTo(lookedUpTo);
    // A request followed for less than the first look-up time has none behind it, so nothing is
    // owed at login.
    if (since >= RequestLife::lookUpTimes.front())
        life->noteLookUpDue();
    return life;
}
