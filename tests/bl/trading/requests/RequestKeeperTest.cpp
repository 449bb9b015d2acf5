#include "bl/trading/reports/NetPosition.h"
#include "bl/trading/requests/RequestFlow.h"
#include "bl/trading/requests/RequestKeeper.h"
#include "bl/trading/requests/RequestRows.h"
#include "common/Segments.h"
#include "support/Eventually.h"
#include "support/FreshEnvironment.h"
#include "support/ManualClock.h"
#include "support/RecordingHost.h"
#include "support/RequestLifeTesting.h"
#include "support/SampleOrders.h"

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

class Keeper : public testing::Test {
protected:
    Keeper()
    {
        rows.at = [this] { return QString::number(start.secsTo(clock.now())) + "s"; };
    }

    void logIn(const QString& userId = "TRADER") { keeper.takeOver(userId, rows); }

    int sendOrder(int number)
    {
        const OrderPtr order = sampleOrder(Constants::C_V_NSE_CASH, "EQUITIES", QString("number=%1").arg(number));
        return keeper.send(*order, std::make_shared<OrderDetails>(OrderDetails{.oIOrder = order->clone()}));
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
};

TEST(RequestFlow, EachSignMovesEachStageAsTheTableSays)
{
    struct Case {
        Stage from;
        Sign sign;
        Stage to;
        unsigned effects;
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
    };
    const OrderPtr order = sampleOrder(Constants::C_V_NSE_CASH);
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << int(each.from) << " " << int(each.sign));
        RequestLife life(1, *order, QDateTime::currentDateTime());
        RequestLifeTesting::move(life, each.from);
        const Step step = next(life, each.sign);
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
    const RequestLife::Position position{1, 1001, "D"};
    // The keeper learns the position from the panel before the first conversion.
    NetPosition held;
    held.oScrip = Scrip::createScripFromDetails(1, 1001, "ALPHA", "EQ", "", "", "", "");
    held.product = "D";
    held.buy.quantityText = "100";
    keeper.hearPositions(0, {held});
    keeper.sendConversion({.clientOrderId = 5, .position = position, .side = 1, .quantity = 40});
    keeper.sendConversion({.clientOrderId = 6, .position = position, .side = 1, .quantity = 40});

    held.buy.quantityText = "60";
    keeper.hearPositions(0, {held});
    ASSERT_EQ(keeper.openOn(position).size(), 1);
    EXPECT_EQ(keeper.openOn(position).first()->clientOrderId(), 6);
    held.buy.quantityText = "20";
    keeper.hearPositions(0, {held});
    EXPECT_TRUE(keeper.openOn(position).isEmpty());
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
