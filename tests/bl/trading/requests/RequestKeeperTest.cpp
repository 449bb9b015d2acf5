#include "bl/trading/orders/BookRecord.h"
#include "bl/trading/reports/NetPosition.h"
#include "bl/trading/requests/CarriedRequests.h"
#include "bl/trading/requests/RequestFlow.h"
#include "bl/trading/requests/RequestKeeper.h"
#include "bl/trading/requests/RequestRecord.h"
#include "bl/trading/requests/RequestRows.h"
#include "common/LocalStore.h"
#include "common/MessageCodes.h"
#include "common/OrderVocabulary.h"
#include "common/Segments.h"
#include "support/Abroad.h"
#include "support/Eventually.h"
#include "support/FreshEnvironment.h"
#include "support/ManualClock.h"
#include "support/RecordingHost.h"
#include "support/RequestLifeTesting.h"
#include "support/SampleOrders.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QLockFile>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using RequestFlow::Sign;
using Stage = RequestLife::Stage;

namespace {

/// Books that note what the keeper asks of them.
class NotedRows final : public RequestRows {
public:
    void showRow(const OrderDetailsPtr& row) override
    {
        if (!shown.contains(row))
            shown << row;
    }
    void removeRow(const OrderDetails& row) override
    {
        shown.removeIf([&row](const OrderDetailsPtr& each) { return each.get() == &row; });
    }
    void refreshRow(const OrderDetails& /*row*/) override {}
    OrderDetailsPtr findOrder(const QString& gatewayOrderId) const override { return orders.value(gatewayOrderId); }
    OrderDetailsPtr listedWith(int clientOrderId) const override
    {
        for (const OrderDetailsPtr& row : orders) {
            if (row->oIOrder->getClientOrderId() == clientOrderId)
                return row;
        }
        return nullptr;
    }
    int highestClientOrderNumber() const override { return 0; }
    void lookUpBook() override { lookUps << at(); }
    void lookUpPositions() override { lookUps << "positions " + at(); }
    bool hearsStream() const override { return streaming; }
    quint64 nextMoment() override { return ++moment; }

    std::function<QString()> at;
    QStringList lookUps;
    QList<OrderDetailsPtr> shown;
    QHash<QString, OrderDetailsPtr> orders;
    quint64 moment = 0;
    bool streaming = false;
};

std::optional<int> sendOrderBy(RequestKeeper& keeper, int number)
{
    const OrderPtr order = sampleOrder(Constants::C_V_NSE_CASH, "EQUITIES", QString("number=%1").arg(number));
    return keeper.send(*order, std::make_shared<OrderDetails>(OrderDetails{.oIOrder = order->clone()}));
}

/// A delivery position in ALPHA, of no quantity yet.
NetPosition deliveryPosition()
{
    NetPosition held;
    held.oScrip = Scrip::createScripFromDetails(1, 1001, "ALPHA", "EQ", "", "", "", "");
    held.product = "D";
    return held;
}

QList<int> numbersOf(const QList<const RequestLife*>& lives)
{
    QList<int> numbers;
    for (const RequestLife* life : lives)
        numbers << life->clientOrderId();
    return numbers;
}

/// Another keeper on the same data folder: that of another terminal of the user id, or of the next run. Its books list
/// `listed`.
struct AnotherKeeper {
    explicit AnotherKeeper(const QList<OrderDetailsPtr>& listed = {})
    {
        rows.at = [] { return QString(); };
        for (const OrderDetailsPtr& row : listed)
            rows.orders.insert(row->oIOrder->getGatewayOrderId(), row);
        keeper.takeOver("TRADER", rows);
        ::settle();
    }

    RecordingHost host;
    NotedRows rows;
    RequestKeeper keeper{host};
};

class Keeper : public testing::Test {
protected:
    Keeper()
    {
        rows.at = [this] { return QString::number(start.secsTo(clock.now())) + "s"; };
    }

    void logIn(const QString& userId = "TRADER") { keeper.takeOver(userId, rows); }

    int sendOrder(int number) { return sendOrderBy(keeper, number).value(); }

    /// The panel tells the positions of `type` (daily 0, to expiry 1): ALPHA in delivery, with `bought` bought.
    void tellPositions(const char* bought, int type = 0)
    {
        held.buy.quantityText = bought;
        keeper.hearPositions(type, {held});
    }
    /// Sends a conversion of 40 of what was bought.
    void convert(int number)
    {
        keeper.sendConversion({.clientOrderId = number, .position = delivery, .side = 1, .quantity = 40});
    }

    Stage stageOf(int serial) const
    {
        for (const RequestLife* life : keeper.open()) {
            if (life->serial() == serial)
                return life->stage();
        }
        return Stage::Settled;
    }

    ManualClock clock;
    FreshEnvironment environment;
    RecordingHost host;
    NotedRows rows;
    RequestKeeper keeper{host};
    const QDateTime start = clock.now();
    const RequestLife::Position delivery{1, 1001, "D"};
    NetPosition held = deliveryPosition();
};

TEST(RequestFlow, EachSignMovesEachStageAsTheTableSays)
{
    struct Case {
        Stage from;
        Sign sign;
        Stage to;
        unsigned effects;
        /// Told of its verdict, and watched since.
        bool watched = false;
        RequestFlow::Facts facts{};
    };
    using namespace RequestFlow;
    const auto cases = {
        Case{Stage::Awaited, Sign::AnswerOverdue, Stage::Unknown, TellUnknown | LookUpBook},
        Case{Stage::Awaited, Sign::SessionEnded, Stage::Unknown, None},
        Case{Stage::Awaited, Sign::Taken, Stage::Accepted, LookUpBook},
        Case{Stage::Awaited, Sign::Refused, Stage::Withdrawn, TakeBack | RememberVerdict},
        Case{Stage::Unknown, Sign::AnswerOverdue, Stage::Unknown, None},
        Case{Stage::Unknown, Sign::Answered, Stage::Settled, None},
        Case{Stage::Unknown, Sign::WholeBookWithout, Stage::NotPlaced, TellNotPlaced | RemoveRow | RememberVerdict},
        Case{Stage::Unknown, Sign::NewDay, Stage::Lapsed, TellLapsed | TakeBack},
        // Accepted but never listed: its window's end is that of any order.
        Case{Stage::Accepted, Sign::Answered, Stage::Accepted, None},
        Case{Stage::Accepted, Sign::Shown, Stage::Settled, None},
        Case{Stage::Accepted, Sign::WholeBookWithout, Stage::NotPlaced, TellNotPlaced | RemoveRow | RememberVerdict},
        Case{Stage::Accepted, Sign::NewDay, Stage::Lapsed, TellLapsed | TakeBack},
        Case{Stage::Settled, Sign::Shown, Stage::Settled, None},
        Case{Stage::NotPlaced, Sign::NewDay, Stage::NotPlaced, None},
        // An order watched after its verdict: a listing tells that it is placed after all, unless it shows the order
        // rejected; its day's end lets it go.
        Case{Stage::NotPlaced, Sign::Shown, Stage::Settled, TellPlacedAfterAll | LookUpPositions | Unwatch, true},
        Case{Stage::Withdrawn, Sign::Shown, Stage::Settled, TellPlacedAfterAll | LookUpPositions | Unwatch, true},
        Case{Stage::NotPlaced, Sign::Shown, Stage::NotPlaced, Unwatch, true, {.rejected = true}},
        Case{Stage::Withdrawn, Sign::NewDay, Stage::Withdrawn, Unwatch, true},
        Case{Stage::NotPlaced, Sign::LookUpDue, Stage::NotPlaced, None, true},
        Case{Stage::Withdrawn, Sign::Shown, Stage::Withdrawn, None},
        // A login takes over what a run that died left awaiting, or what its books show made.
        Case{Stage::Awaited, Sign::TakenOver, Stage::Unknown, ShowRow},
        Case{Stage::Unknown, Sign::TakenOver, Stage::Unknown, ShowRow | LookUpBook, false, {.lookUpDue = true}},
        Case{Stage::Unknown, Sign::TakenOver, Stage::Settled, None, false, {.shown = true}},
        Case{Stage::NotPlaced,
             Sign::TakenOver,
             Stage::Settled,
             TellPlacedAfterAll | LookUpPositions | Unwatch,
             true,
             {.shown = true}},
    };
    const OrderPtr order = sampleOrder(Constants::C_V_NSE_CASH);
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << int(each.from) << " " << int(each.sign));
        RequestLife life(1, *order, QDateTime::currentDateTime());
        RequestLifeTesting::move(life, each.from);
        if (each.watched)
            RequestLifeTesting::watch(life);
        const Step step = next(life, each.sign, each.facts);
        EXPECT_EQ(step.stage, each.to);
        EXPECT_EQ(step.effects, each.effects);
    }
}

TEST_F(Keeper, AnUnknownOutcomeIsLookedUpAtOneTwoAndFiveMinutesFromSendingAndEachMinuteAfter)
{
    logIn();
    const int serial = sendOrder(1);
    clock.advance(30s);
    EXPECT_EQ(stageOf(serial), Stage::Unknown);
    EXPECT_EQ(rows.lookUps, QStringList{"30s"});
    clock.advance(7min);
    EXPECT_EQ(rows.lookUps, (QStringList{"30s", "60s", "120s", "300s", "360s", "420s"}));

    // A whole book asked for since the window closed settles it.
    keeper.hearWholeBook(rows.moment + 1);
    EXPECT_TRUE(keeper.open().isEmpty());
    clock.advance(10min);
    EXPECT_EQ(rows.lookUps.size(), 6);
    EXPECT_TRUE(rows.shown.isEmpty());
}

TEST_F(Keeper, AnAwaitedRequestIsNotLookedUpAndASettledOneHasNoMoreTurns)
{
    rows.streaming = true;
    logIn();
    const int serial = sendOrder(1);
    clock.advance(20s);
    EXPECT_TRUE(keeper.hearPost(serial, PostVerdict::Message));
    EXPECT_EQ(stageOf(serial), Stage::Settled);
    EXPECT_FALSE(keeper.hearPost(serial, PostVerdict::Refused));
    clock.advance(10min);
    EXPECT_TRUE(rows.lookUps.isEmpty());
    EXPECT_TRUE(host.popups.isEmpty());
}

TEST_F(Keeper, ConversionsOfOnePositionSettleOldestFirstByWhatThePositionsShow)
{
    logIn();
    // The keeper learns the position from the panel before the first conversion.
    tellPositions("100");
    convert(5);
    convert(6);

    tellPositions("60");
    ASSERT_EQ(keeper.openOn(delivery).size(), 1);
    EXPECT_EQ(keeper.openOn(delivery).first()->clientOrderId(), 6);
    tellPositions("20");
    EXPECT_TRUE(keeper.openOn(delivery).isEmpty());
}

TEST_F(Keeper, AConversionIsJudgedOnlyByPositionsOfTheKindThatThePanelShowedAtItsSending)
{
    logIn();
    tellPositions("100");
    convert(5);

    // The positions to expiry count other days' dealings too: a drop there is no sign of it.
    tellPositions("60", 1);
    EXPECT_EQ(keeper.openOn(delivery).size(), 1);
    tellPositions("100");
    EXPECT_EQ(keeper.openOn(delivery).size(), 1);
    tellPositions("60");
    EXPECT_TRUE(keeper.openOn(delivery).isEmpty());
}

TEST_F(Keeper, AConversionAnswerWithAnErrorIsARefusalThatCountsForNoneSentBeforeIt)
{
    logIn();
    QList<std::pair<int, Stage>> ended;
    QObject::connect(&keeper, &RequestKeeper::requestEnded, [&ended](const RequestLife& life) {
        ended << std::pair{life.clientOrderId(), life.stage()};
    });
    for (const int code :
         {Constants::C_V_MSGCODES_POSITION_CONVERSION_ACK, Constants::C_V_MSGCODES_POSITION_CONVERSION_RESPONSE}) {
        SCOPED_TRACE(code);
        ended.clear();
        tellPositions("100");
        convert(5);
        convert(6);

        const QString refusal = QString("63=CV3.0|64=%1|10=6|19=No such position to convert|").arg(code);
        keeper.hear(code, BookRecord(refusal));
        EXPECT_EQ(ended, (QList<std::pair<int, Stage>>{{6, Stage::Withdrawn}}));
        ASSERT_EQ(keeper.openOn(delivery).size(), 1);
        // Its mark has gone, and the first, made now, is not taken for one that waits for another 40.
        tellPositions("60");
        EXPECT_TRUE(keeper.openOn(delivery).isEmpty());
        ::settle();
    }
}

TEST_F(Keeper, OpenRequestsOutliveARestartOnTheirDayAndAreToldOfOnAnother)
{
    logIn();
    sendOrder(7);
    clock.advance(5s);
    keeper.leave();

    for (const bool sameDay : {true, false}) {
        SCOPED_TRACE(sameDay ? "the same day" : "the next day");
        RecordingHost again;
        RequestKeeper restarted(again);
        if (!sameDay)
            clock.setNow(clock.now().addDays(1));
        NotedRows booksAgain;
        booksAgain.at = [] { return QString(); };
        restarted.takeOver("trader", booksAgain);
        ::settle();
        if (sameDay) {
            ASSERT_EQ(restarted.open().size(), 1);
            EXPECT_EQ(restarted.open().first()->clientOrderId(), 7);
            EXPECT_EQ(restarted.open().first()->stage(), Stage::Unknown);
            EXPECT_EQ(booksAgain.shown.size(), 1);
            EXPECT_EQ(booksAgain.shown.first()->statusText(), "NOT CONFIRMED");
            restarted.leave();
        } else {
            EXPECT_TRUE(restarted.open().isEmpty());
            EXPECT_TRUE(booksAgain.shown.isEmpty());
            EXPECT_EQ(again.popups, QStringList{"Your order to BUY 100 ALPHA sent on 05 Mar 2024 at 10:07:03 was never "
                                                "confirmed. The broker's order book of that day has its outcome."});
        }
    }
    // Told once: the store holds it no longer.
    RecordingHost third;
    RequestKeeper once(third);
    once.takeOver("TRADER", rows);
    ::settle();
    EXPECT_TRUE(once.open().isEmpty());
    EXPECT_TRUE(third.popups.isEmpty());
}

// Each keeper changes only its own requests in the record, and keeps each before it leaves: a run that dies right
// after sending has it back.
TEST_F(Keeper, TwoKeepersOnOneStoreKeepTheirOwnRequestsForARunThatFollows)
{
    logIn();
    AnotherKeeper other;
    const int first = sendOrder(7);
    ASSERT_TRUE(sendOrderBy(other.keeper, 8));
    sendOrder(9);
    keeper.withdraw(first);
    ::settle();

    // Neither terminal lives to end its session.
    const AnotherKeeper restarted;
    EXPECT_EQ(numbersOf(restarted.keeper.open()), (QList<int>{8, 9}));
    EXPECT_EQ(restarted.rows.shown.size(), 2);
}

TEST_F(Keeper, AnOrderToldNotPlacedIsWatchedForItsListingAcrossARestartUntilItsDayEnds)
{
    struct Case {
        const char* name;
        int listedStatus;
        bool nextDay;
        bool toldPlacedAfterAll;
    };
    int number = 20;
    for (const Case& each : {Case{"listed", Constants::C_V_ORDERSTATUS_PENDING, false, true},
                             Case{"listed as rejected", Constants::C_V_ORDERSTATUS_OMSREJECT, false, false},
                             Case{"listed on the next day", Constants::C_V_ORDERSTATUS_PENDING, true, false}}) {
        SCOPED_TRACE(each.name);
        ++number;
        host.popups.clear();
        logIn();
        sendOrder(number);
        clock.advance(RequestLife::settlingWindow + 10s);
        keeper.hearWholeBook(rows.moment + 1);
        ::settle();
        ASSERT_EQ(host.popups.filter("was not placed").size(), 1) << host.popups.join('\n').toStdString();
        keeper.leave();

        if (each.nextDay)
            clock.setNow(clock.now().addDays(1));
        const OrderPtr listed =
            sampleOrder(Constants::C_V_NSE_CASH, "EQUITIES", QString("number=%1, gateway=G%1").arg(number));
        const auto row = std::make_shared<OrderDetails>(OrderDetails{.oIOrder = listed});
        row->iOrderStatus = each.listedStatus;
        const AnotherKeeper restarted({row});
        EXPECT_EQ(restarted.host.popups.filter("has been placed after all").size(), each.toldPlacedAfterAll ? 1 : 0)
            << restarted.host.popups.join('\n').toStdString();
        EXPECT_TRUE(restarted.keeper.open().isEmpty());

        // Told once, or borne out: nothing is left to watch.
        const AnotherKeeper again({row});
        EXPECT_TRUE(again.host.popups.isEmpty()) << again.host.popups.join('\n').toStdString();
    }
}

TEST_F(Keeper, TakesOverWhatAnOlderVersionKeptAndNumbersAboveIt)
{
    const OrderPtr order = sampleOrder(Constants::C_V_NSE_CASH, "EQUITIES", "number=7");
    RequestLife life(1, *order, clock.now());
    RequestLifeTesting::move(life, Stage::Unknown);
    const QString key = QCryptographicHash::hash("TRADER", QCryptographicHash::Sha256).toHex();
    ASSERT_TRUE(LocalStore::write(Constants::CLIENT_ORDER_NUMBERS_RMS,
                                  {{key, QJsonObject{{"day", clock.now().date().toString(Qt::ISODate)},
                                                     {"highest", 7},
                                                     {"requests", QJsonArray{CarriedRequests::write(life)}}}}}));
    logIn();
    ASSERT_EQ(numbersOf(keeper.open()), QList<int>{7});
    EXPECT_EQ(keeper.nextClientOrderNumber(), 8);
    EXPECT_EQ(numbersOf(AnotherKeeper().keeper.open()), QList<int>{7});

    keeper.withdraw(keeper.open().first()->serial());
    ::settle();
    EXPECT_TRUE(AnotherKeeper().keeper.open().isEmpty());
}

// Found unreadable while logged in, the store is set aside all the same, and what this keeper holds is kept again.
TEST_F(Keeper, AStoreFoundUnreadableWhileLoggedInKeepsWhatTheKeeperHolds)
{
    logIn();
    sendOrder(7);
    QFile store(::environment().storeDirectory + "/clientorders.json");
    ASSERT_TRUE(store.open(QIODevice::WriteOnly | QIODevice::Truncate));
    store.write("{\"cut");
    store.close();
    sendOrder(8);
    ::settle();
    EXPECT_EQ(host.popups, QStringList{RequestRecord::unreadable});

    const AnotherKeeper restarted;
    EXPECT_EQ(numbersOf(restarted.keeper.open()), (QList<int>{7, 8}));
    EXPECT_TRUE(restarted.host.popups.filter(RequestRecord::unreadable).isEmpty()) << "told twice";
}

TEST_F(Keeper, ARequestLapsesWithinAMinuteOfMidnightThoughNothingElseFallsDue)
{
    // Its look-ups are due at 23:57:30, 23:58:30 and 00:01:30.
    clock.setNow({QDate(2024, 3, 5), QTime(23, 56, 30)});
    logIn();
    sendOrder(1);
    clock.advance(3min + 30s);
    ASSERT_EQ(keeper.open().size(), 1);
    clock.advance(1min);
    EXPECT_TRUE(keeper.open().isEmpty());
    ::settle();
    EXPECT_EQ(host.popups.filter("never confirmed").size(), 1) << host.popups.join('\n').toStdString();
}

TEST_F(Keeper, ARequestWhoseDayHasEndedIsPromisedToNoLoginAndSettledByNoNumberOfTheNewDay)
{
    clock.setNow({QDate(2024, 3, 5), QTime(23, 59, 20)});
    logIn();
    sendOrder(1);
    clock.advance(30s);
    ::settle();
    ASSERT_EQ(rows.shown.size(), 1);
    host.popups.clear();
    EXPECT_TRUE(keeper.unsettledWarning().endsWith("The order book will show it when you log in again."))
        << keeper.unsettledWarning().toStdString();

    // Nothing has been heard since midnight.
    clock.setNow({QDate(2024, 3, 6), QTime(0, 0, 5)});
    EXPECT_TRUE(keeper.unsettledWarning().contains("trading day has ended")) << keeper.unsettledWarning().toStdString();
    const OrderPtr newDays = sampleOrder(Constants::C_V_NSE_CASH, "EQUITIES", "number=1, gateway=G1");
    EXPECT_FALSE(keeper.hearListing(OrderDetails{.oIOrder = newDays->clone()}, true));
    EXPECT_TRUE(keeper.open().isEmpty());
    EXPECT_TRUE(rows.shown.isEmpty()) << "the row of the lapsed order stays";
    ::settle();
    EXPECT_EQ(host.popups, QStringList{"Your order to BUY 100 ALPHA sent on 05 Mar 2024 at 23:59:20 was never "
                                       "confirmed. The broker's order book of that day has its outcome."});
}

} // namespace

namespace {

TEST_F(Keeper, TheBooksOfAnotherUserIdsLoginSettleNothingOfTheRequestsLeftOpen)
{
    logIn();
    sendOrder(1);
    keeper.leave();

    // The next login's books come in before it takes the requests over, and one of its orders has number 1 too.
    NotedRows othersRows;
    const OrderPtr others = sampleOrder(Constants::C_V_NSE_CASH, "EQUITIES", "number=1, gateway=G1");
    othersRows.orders.insert("G1", std::make_shared<OrderDetails>(OrderDetails{.oIOrder = others->clone()}));
    EXPECT_FALSE(keeper.hearListing(*othersRows.orders.value("G1"), true));
    othersRows.at = [] { return QString(); };
    keeper.takeOver("OTHER", othersRows);
    ::settle();

    const AnotherKeeper restarted;
    EXPECT_EQ(numbersOf(restarted.keeper.open()), QList<int>{1}) << "another user id's order settled it";
}

} // namespace

namespace {

TEST_F(Keeper, AnEndThatTheStoreCouldNotTakeIsTakenOnceItCan)
{
    logIn();
    const int first = sendOrder(1);
    {
        QLockFile lock(::environment().storeDirectory + "/clientorders.json.lock");
        ASSERT_TRUE(lock.tryLock(0));
        // It never left, and so has ended; the record cannot be changed now.
        keeper.withdraw(first);
        ::settle();
    }
    sendOrder(2);
    ::settle();

    const AnotherKeeper restarted;
    EXPECT_EQ(numbersOf(restarted.keeper.open()), QList<int>{2}) << "the order that never left came back";
}

TEST_F(Keeper, NoKeeperPutsBackARequestThatAnotherTerminalOfTheUserIdHasLetGo)
{
    logIn();
    const int sent = sendOrder(7);
    AnotherKeeper other;
    ASSERT_EQ(numbersOf(other.keeper.open()), QList<int>{7});
    keeper.withdraw(sent);
    ::settle();
    other.keeper.leave();

    const AnotherKeeper restarted;
    EXPECT_TRUE(restarted.keeper.open().isEmpty());
}

TEST_F(Keeper, TheTimeOfAnotherUserIdsSessionCountsOnlyForTheRequestsThatThisRunFollowed)
{
    logIn();
    sendOrder(1);
    keeper.leave();
    NotedRows othersRows;
    othersRows.at = [] { return QString(); };
    keeper.takeOver("OTHER", othersRows);
    clock.advance(4min);
    {
        AnotherKeeper terminal;
        ASSERT_TRUE(sendOrderBy(terminal.keeper, 2));
    }
    clock.advance(30s);
    keeper.leave();
    logIn();

    QHash<int, std::chrono::milliseconds> followed;
    for (const RequestLife* life : keeper.open())
        followed.insert(life->clientOrderId(), life->followed());
    EXPECT_GE(followed.value(1), 4min + 30s);
    EXPECT_LT(followed.value(2), 1min) << "the other terminal's order counts time that nobody followed it";
}

} // namespace

namespace {

// The record's day is the later one when the clock is set back, whether anything is open or not.
TEST_F(Keeper, AClockSetBackAcrossMidnightWithNothingOpenLetsNoOrderOfTheRecordsDayLapseAtTheDevicesMidnight)
{
    clock.setNow({QDate(2024, 3, 6), QTime(0, 10, 0)});
    logIn();
    keeper.withdraw(sendOrder(keeper.nextClientOrderNumber().value()));
    ::settle();
    ASSERT_TRUE(keeper.open().isEmpty());

    clock.setNow({QDate(2024, 3, 5), QTime(23, 57, 0)});
    const std::optional<int> number = keeper.nextClientOrderNumber();
    ASSERT_EQ(number, 2);
    sendOrder(*number);
    clock.advance(3min + 30s);
    ::settle();
    EXPECT_EQ(keeper.open().size(), 1);
    EXPECT_TRUE(host.popups.filter("never confirmed").isEmpty()) << host.popups.join('\n').toStdString();
}

// The order lapses by the device's calendar, but the broker is still on the day that it was sent on.
TEST_F(Keeper, AClockSetOnPastMidnightHandsOutNoNumberOfTheDayThatTheBrokerIsStillOn)
{
    clock.setNow({QDate(2024, 3, 5), QTime(23, 0, 0)});
    logIn();
    const std::optional<int> first = keeper.nextClientOrderNumber();
    ASSERT_EQ(first, 1);
    sendOrder(*first);
    clock.advance(40s);
    clock.setNow(clock.now().addSecs(3 * 3600));
    clock.advance(61s);
    ::settle();
    ASSERT_TRUE(keeper.open().isEmpty()) << "the order outlived the device's day";
    EXPECT_EQ(keeper.nextClientOrderNumber(), 2);

    // A day that has truly ended begins again from 1.
    RequestKeeper nextDay(host);
    clock.advance(24h);
    NotedRows nextDaysRows;
    nextDaysRows.at = [] { return QString(); };
    nextDay.takeOver("TRADER", nextDaysRows);
    EXPECT_EQ(nextDay.nextClientOrderNumber(), 1);
}

// Another terminal on the data folder found the store unreadable and began it anew: this one keeps its requests in it
// again, and its user is told too.
TEST_F(Keeper, AStoreThatAnotherTerminalSetsAsideGetsThisTerminalsRequestsBack)
{
    logIn();
    sendOrder(7);
    ::settle();
    QFile store(::environment().storeDirectory + "/clientorders.json");
    ASSERT_TRUE(store.open(QIODevice::WriteOnly | QIODevice::Truncate));
    store.write("{\"cut");
    store.close();
    {
        const AnotherKeeper other;
        ASSERT_EQ(other.host.popups.filter(RequestRecord::unreadable).size(), 1);
    }
    clock.advance(40s);
    ::settle();
    keeper.leave();
    ::settle();
    EXPECT_EQ(host.popups.filter(RequestRecord::unreadable).size(), 1) << host.popups.join('\n').toStdString();
    EXPECT_TRUE(keeper.unsettledWarning().endsWith("The order book will show it when you log in again."));

    const AnotherKeeper restarted;
    EXPECT_EQ(numbersOf(restarted.keeper.open()), QList<int>{7}) << "this terminal's order is gone from the store";
}

// A login that found the store held, as another terminal changed it, tells of an unreadable store once that day, and
// refuses no number once the store is free.
TEST_F(Keeper, AStoreHeldAtTheLoginIsToldOfOnceAndTriedAgainAtTheFirstNumber)
{
    RequestRecord("TRADER").handOut(0);
    QFile store(::environment().storeDirectory + "/clientorders.json");
    ASSERT_TRUE(store.open(QIODevice::WriteOnly | QIODevice::Truncate));
    store.write("garbage");
    store.close();
    {
        QLockFile lock(::environment().storeDirectory + "/clientorders.json.lock");
        ASSERT_TRUE(lock.tryLock(0));
        logIn();
        ::settle();
    }
    ::settle();
    const std::optional<int> number = keeper.nextClientOrderNumber();
    ::settle();
    EXPECT_TRUE(number) << keeper.numberRefusal().data();
    keeper.leave();
    logIn();
    ::settle();
    EXPECT_EQ(host.popups.filter(RequestRecord::unreadable).size(), 1) << host.popups.join('\n').toStdString();
}

// This run let the order go for another user id's login at 60 s, and another terminal followed it for 139 s of the
// 150 s until this run took it back: 210 s in all, not 349.
TEST_F(Keeper, TimeThatAnotherTerminalFollowedARequestLetGoIsNotCountedTwice)
{
    logIn();
    sendOrder(1);
    clock.advance(60s);
    keeper.leave();
    NotedRows othersRows;
    othersRows.at = [] { return QString(); };
    keeper.takeOver("OTHER", othersRows);
    {
        AnotherKeeper terminal;
        ASSERT_EQ(numbersOf(terminal.keeper.open()), QList<int>{1});
        clock.advance(139s);
        terminal.keeper.leave();
    }
    clock.advance(11s);
    keeper.leave();
    logIn();
    ASSERT_EQ(keeper.open().size(), 1);
    EXPECT_GE(keeper.open().first()->followed(), 210s);
    EXPECT_LT(keeper.open().first()->followed(), 211s);
    EXPECT_FALSE(keeper.open().first()->isWindowClosed());
}

} // namespace

namespace {

class AClientAbroad : public Keeper, public testing::WithParamInterface<Abroad> {
protected:
    /// The broker's clock is `ahead` of the device's from now on, and a login reads it.
    void readTheBrokersClock(std::chrono::minutes ahead)
    {
        m_ahead = ahead;
        const QDateTime brokers = brokersNow();
        Constants::iServerTimeReading =
            Constants::ServerTimeReading::at(brokers.date(), brokers.time(), clock.steady());
    }
    QDateTime brokersNow() const { return clock.now().addSecs(std::chrono::seconds(m_ahead).count()); }

private:
    std::chrono::minutes m_ahead{0};
};

using namespace Zones;
INSTANTIATE_TEST_SUITE_P(
    Every, AClientAbroad,
    testing::Values(
        Abroad{"NewYorkAtTheDevicesMidnight", {QDate(2026, 12, 29), QTime(23, 57)}, kolkataFromNewYork},
        Abroad{
            "NewYorkRestartedPastTheDevicesMidnight", {QDate(2026, 12, 29), QTime(23, 50)}, kolkataFromNewYork, true},
        Abroad{"LosAngelesThenKolkata",
               {QDate(2026, 12, 29), QTime(20, 10)},
               kolkataFromLosAngeles,
               true,
               kolkataFromLosAngeles},
        Abroad{"DubaiThenKolkata", {QDate(2026, 12, 29), QTime(23, 40)}, kolkataFromDubai, true, kolkataFromDubai},
        Abroad{"KolkataThenLosAngeles", {QDate(2026, 12, 30), QTime(9, 40)}, 0min, true, -kolkataFromLosAngeles}),
    testing::PrintToStringParamName());

// The order is of the broker's day, which the device's midnight or zone does not end: it stays open under its own
// number until the broker's midnight, and no other order is given that number.
TEST_P(AClientAbroad, KeepsTheOrderAndItsNumberUntilTheBrokersMidnight)
{
    const Abroad& each = GetParam();
    clock.setNow(each.sentAt);
    readTheBrokersClock(each.brokerAhead);
    logIn();
    ASSERT_EQ(keeper.nextClientOrderNumber(), 1);
    sendOrder(1);
    clock.advance(20min);
    std::optional<RequestKeeper> restarted;
    RequestKeeper* now = &keeper;
    if (each.restarts) {
        keeper.leave();
        restarted.emplace(host);
        now = &*restarted;
        clock.setNow(clock.now().addSecs(std::chrono::seconds(each.flown).count()));
        readTheBrokersClock(each.brokerAhead - each.flown);
        now->takeOver("TRADER", rows);
    }
    ::settle();
    EXPECT_TRUE(host.popups.filter("never confirmed").isEmpty()) << host.popups.join('\n').toStdString();
    ASSERT_EQ(numbersOf(now->open()), QList<int>{1});
    EXPECT_EQ(now->nextClientOrderNumber(), 2);

    // The broker's midnight lapses it, and its new day's numbers start again.
    const QDateTime brokers = brokersNow();
    clock.advance(std::chrono::seconds(brokers.secsTo(QDateTime(brokers.date().addDays(1), QTime(0, 0)))) + 1min);
    ::settle();
    EXPECT_TRUE(now->open().isEmpty());
    // The box sends the client to the book of the broker's day, which need not be the date of the sending.
    const QDate brokersDay = each.sentAt.addSecs(std::chrono::seconds(each.brokerAhead).count()).date();
    const QString ofDay = brokersDay == each.sentAt.date() ? "of that day" : "of " + brokersDay.toString("dd MMM yyyy");
    EXPECT_EQ(host.popups.filter("never confirmed"),
              QStringList{"Your order to BUY 100 ALPHA sent on " + each.sentAt.toString("dd MMM yyyy 'at' HH:mm:ss")
                          + " was never confirmed. The broker's order book " + ofDay + " has its outcome."});
    EXPECT_EQ(now->nextClientOrderNumber(), 1);
}

/// What becomes of the store file while the program runs.
struct Loss {
    const char* name;
    /// Takes the store file away, or puts back `before`.
    void (*strike)(const QByteArray& before);
};

void PrintTo(const Loss& loss, std::ostream* out)
{
    *out << loss.name;
}

/// What comes after the loss: a change of the store by a new number, or by the open order's own step, or nothing before
/// the program is killed.
enum class Then { ANumber, TheOrdersOwnStep, Nothing };

void PrintTo(Then then, std::ostream* out)
{
    *out << (then == Then::ANumber            ? "ThenANumber"
             : then == Then::TheOrdersOwnStep ? "ThenTheOrdersOwnStep"
                                              : "ThenNothing");
}

class AStoreLost : public Keeper, public testing::WithParamInterface<std::tuple<Loss, Then>> {};
INSTANTIATE_TEST_SUITE_P(
    Every, AStoreLost,
    testing::Combine(testing::Values(Loss{"TakenAway",
                                          [](const QByteArray&) {
                                              QFile::remove(::environment().storeDirectory + "/clientorders.json");
                                          }},
                                     Loss{"AnOlderCopyPutBack",
                                          [](const QByteArray& before) {
                                              QFile file(::environment().storeDirectory + "/clientorders.json");
                                              ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                                              file.write(before);
                                          }}),
                     testing::Values(Then::ANumber, Then::TheOrdersOwnStep, Then::Nothing)),
    [](const testing::TestParamInfo<AStoreLost::ParamType>& cell) {
        return testing::PrintToString(std::get<Loss>(cell.param)) + "_"
               + testing::PrintToString(std::get<Then>(cell.param));
    });

// The store is put back as soon as the keeper hears of the loss, or at its next change: a restart brings the open order
// back under its number, and the numbers go on above it; an order that this run has let go does not come back.
TEST_P(AStoreLost, GetsBackWhatThisRunHolds)
{
    const auto& [loss, then] = GetParam();
    logIn();
    const int ended = sendOrder(keeper.nextClientOrderNumber().value());
    QFile store(::environment().storeDirectory + "/clientorders.json");
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    const QByteArray before = store.readAll();
    store.close();
    keeper.withdraw(ended);
    sendOrder(keeper.nextClientOrderNumber().value());
    ::settle();

    loss.strike(before);
    if (then == Then::ANumber) {
        EXPECT_EQ(keeper.nextClientOrderNumber(), 3);
    } else if (then == Then::TheOrdersOwnStep) {
        clock.advance(RequestLife::answerTimeLimit + 1s);
    } else {
        // The program may be killed at any moment now: the store holds the open order again.
        EXPECT_TRUE(eventually([] {
            QFile file(::environment().storeDirectory + "/clientorders.json");
            return file.open(QIODevice::ReadOnly) && file.readAll().contains("\"clientOrder\": 2");
        }));
    }
    ::settle();

    AnotherKeeper restarted;
    EXPECT_EQ(numbersOf(restarted.keeper.open()), QList<int>{2});
    EXPECT_EQ(restarted.keeper.nextClientOrderNumber(), then == Then::ANumber ? 4 : 3);
}

// Each run of the user id on the data folder counts its own writes, so the other's many changes since the store was
// taken away do not hide what this one has lost.
TEST_F(Keeper, EachRunOfTheUserIdPutsBackWhatItHoldsWhenTheStoreIsTakenAway)
{
    logIn();
    AnotherKeeper other;
    sendOrder(keeper.nextClientOrderNumber().value());
    ASSERT_EQ(other.keeper.nextClientOrderNumber(), 2);
    ASSERT_TRUE(QFile::remove(::environment().storeDirectory + "/clientorders.json"));
    for (int next = 3; next <= 6; ++next)
        ASSERT_EQ(other.keeper.nextClientOrderNumber(), next);
    EXPECT_EQ(keeper.nextClientOrderNumber(), 7);
    ::settle();

    AnotherKeeper restarted;
    EXPECT_EQ(numbersOf(restarted.keeper.open()), QList<int>{1});
    EXPECT_EQ(restarted.keeper.nextClientOrderNumber(), 8);
}

} // namespace
