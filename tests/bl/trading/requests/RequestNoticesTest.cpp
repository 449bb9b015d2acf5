#include "bl/trading/requests/RequestNotices.h"
#include "common/Segments.h"
#include "support/Eventually.h"
#include "support/ManualClock.h"
#include "support/RecordingHost.h"
#include "support/RequestLifeTesting.h"
#include "support/SampleOrders.h"
#include "support/TradingFixture.h"

#include <gtest/gtest.h>

#include <list>

using Doubt = RequestLife::Doubt;

namespace {

const QString oneUnanswered = "Your order request has had no answer for 30 seconds. Kindly check the order book.";

/// Requests whose outcomes the test decides, told to one keeper of notices that shows them on a recording host.
class Notices : public testing::Test {
protected:
    /// A request whose outcome has just become unknown; `terms` as for `sampleOrder`.
    RequestLife& unknown(const QString& terms, Doubt why = Doubt::NoAnswer)
    {
        RequestLife& life = send(terms);
        // The stage changes before the keeper is told, here and in the helpers below, so the
        // keeper finds the life in the state it is being told about.
        RequestLifeTesting::move(life, RequestLife::Stage::Unknown, why);
        notices.unknown(life);
        return life;
    }

    RequestLife& send(const QString& terms)
    {
        // The tests on this fixture don't advance the clock, so their requests all count as sent
        // at the same instant and change stage just when a test moves them.
        return lives.emplace_back(++serial, *sampleOrder(Constants::C_V_NSE_CASH, "EQUITIES", terms), clock.now());
    }

    RequestLife& unknownConversion()
    {
        RequestLife& life = lives.emplace_back(++serial, RequestLife::ConversionSent{.clientOrderId = 90}, clock.now());
        RequestLifeTesting::move(life, RequestLife::Stage::Unknown);
        notices.unknown(life);
        return life;
    }

    // Inside the tests this name hides the free function settle(), which is why they write
    // ::settle() when they want pending work to run.
    void settle(RequestLife& life)
    {
        RequestLifeTesting::move(life, RequestLife::Stage::Settled);
        notices.settled(life);
    }

    void notPlaced(RequestLife& life)
    {
        RequestLifeTesting::move(life, RequestLife::Stage::NotPlaced);
        notices.notPlaced(life);
    }

    QStringList up() const { return host.noticesUp.values(); }

    ManualClock clock;
    RecordingHost host;
    // Built on the host, so it has to be declared after it.
    RequestNotices notices{host};
    // A list, because tests hold references to earlier requests while adding more; a vector could
    // move its elements as it grows and leave those references dangling.
    std::list<RequestLife> lives;
    int serial = 0;
};

TEST_F(Notices, WhatTurnsUnknownInOneMomentIsToldInOneBoxThatSaysHowMany)
{
    struct Case {
        int orders;
        Doubt why;
        const char* box;
    };
    const auto cases = {
        Case{1, Doubt::NoAnswer, "Your order request has had no answer for 30 seconds. Kindly check the order book."},
        Case{2, Doubt::NoAnswer,
             "Your 2 order requests have had no answer for 30 seconds. Kindly check the order book."},
        Case{40, Doubt::NoAnswer,
             "Your 40 order requests have had no answer for 30 seconds. Kindly check the order book."},
        Case{1, Doubt::UnclearAnswer,
             "The server did not confirm whether it received your order request. Kindly check the order book."},
        Case{3, Doubt::UnclearAnswer,
             "The server did not confirm whether it received your 3 order requests. Kindly check the order book."},
        Case{1, Doubt::ConnectionLost,
             "The connection was lost before your order request was confirmed. Kindly check the order book."},
        Case{5, Doubt::ConnectionLost,
             "The connection was lost before your 5 order requests were confirmed. Kindly check the order book."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.box);
        // Only the texts are cleared. Requests of earlier cases stay unknown and their notices
        // stay up, so the counts below also show that a box counts just the requests of its own
        // moment.
        host.popups.clear();
        for (int order = 0; order < each.orders; ++order)
            unknown(QString("number=%1").arg(serial + 1), each.why);
        // Telling is put off: even with 40 requests unknown, no box exists before pending work
        // runs. That delay is what lets them be counted together.
        EXPECT_TRUE(host.popups.isEmpty());
        ::settle();
        EXPECT_EQ(host.popups, QStringList{each.box});
    }

    // Kinds that are told apart share the box of their moment; the next moment has a box of its own.
    host.popups.clear();
    // Requests 80 and 82 are counted in one line although a conversion and another doubt came
    // between them, so lines are grouped by kind and doubt, not by neighbours. Request 83 comes
    // after the box is shown and opens a new one.
    unknown("number=80");
    unknownConversion();
    unknown("number=81", Doubt::UnclearAnswer);
    unknown("number=82");
    ::settle();
    unknown("number=83");
    ::settle();
    EXPECT_EQ(host.popups,
              QStringList({"Your 2 order requests have had no answer for 30 seconds. Kindly check the order book.\n"
                           "Your position conversion request has had no answer for 30 seconds. Kindly check the net "
                           "positions.\n"
                           "The server did not confirm whether it received your order request. Kindly check the order "
                           "book.",
                           oneUnanswered}));
}

TEST_F(Notices, ANoticeGoesWhenTheLastOfItsRequestsHasSettled)
{
    RequestLife& alone = unknown("number=1");
    ::settle();
    RequestLife& first = unknown("number=2");
    RequestLife& second = unknown("number=3");
    RequestLife& third = unknown("number=4");
    ::settle();
    // Request 1 has the first notice to itself; requests 2, 3 and 4 share the second.
    ASSERT_EQ(host.noticesUp.size(), 2);

    settle(alone);
    EXPECT_EQ(up(),
              QStringList{"Your 3 order requests have had no answer for 30 seconds. Kindly check the order book."});
    settle(second);
    // A settled request settles nothing more.
    settle(alone);
    // Repeats must not be counted. If they were, second, second again and first would make three,
    // and the notice for three requests would go while third is still in doubt.
    notices.settled(second);
    settle(first);
    EXPECT_EQ(host.noticesUp.size(), 1);
    // The window's verdict takes the place of the notice, as a settling does.
    notPlaced(third);
    EXPECT_TRUE(host.noticesUp.isEmpty());
    EXPECT_EQ(host.noticesTakenDown, QList<int>({1, 2}));
}

TEST_F(Notices, ARequestThatSettlesBeforeItsNoticeIsShownIsNotToldOf)
{
    RequestLife& settled = unknown("number=1");
    unknown("number=2");
    // Settled before the box is put together, so the text speaks of one request, not two.
    settle(settled);
    ::settle();
    EXPECT_EQ(host.popups, QStringList{oneUnanswered});

    // With its only request settled, the moment has nothing left to tell, and the count stays at
    // the one box from before.
    settle(unknown("number=3"));
    ::settle();
    EXPECT_EQ(host.popups.size(), 1);
}

TEST_F(Notices, ANoticeThatTheUserHasClosedIsLeftAlone)
{
    RequestLife& read = unknown("number=1");
    ::settle();
    RequestLife& unread = unknown("number=2");
    ::settle();
    ASSERT_EQ(host.noticesUp.size(), 2);
    // The first key is the notice of the first request, as it was shown earlier.
    host.userCloses(host.noticesUp.firstKey());

    // Its notice is already gone from the screen, so the host must not be asked to take it down;
    // only the second notice is ever withdrawn.
    settle(read);
    EXPECT_EQ(up(), QStringList{oneUnanswered});
    EXPECT_TRUE(host.noticesTakenDown.isEmpty());
    settle(unread);
    EXPECT_EQ(host.noticesTakenDown, QList<int>{2});
}

TEST_F(Notices, VerdictsDueTogetherShareABox)
{
    struct Case {
        QStringList requests;
        const char* box;
    };
    // At most five orders are named and the rest are counted: seven give five names "and 2 more".
    // Changes to existing orders get their own line, apart from orders that were not placed.
    const auto cases = {
        Case{
            {"qty=25"},
            "Your order to BUY 25 ALPHA was not placed: the broker's order book did not list it in the 5 minutes after "
            "it was sent. Kindly check the order book before you send it again."},
        Case{
            {"qty=25", "side=SELL, qty=10, symbol=BRAVO"},
            "Your 2 orders (BUY 25 ALPHA and SELL 10 BRAVO) were not placed: the broker's order book did not list them "
            "in the 5 minutes after they were sent. Kindly check the order book before you send them again."},
        Case{
            {"qty=1", "qty=2", "qty=3", "qty=4", "qty=5", "qty=6", "qty=7"},
            "Your 7 orders (BUY 1 ALPHA, BUY 2 ALPHA, BUY 3 ALPHA, BUY 4 ALPHA, BUY 5 ALPHA and 2 more) were not "
            "placed: the broker's order book did not list them in the 5 minutes after they were sent. Kindly check the "
            "order book before you send them again."},
        Case{{"request=2, gateway=G1"},
             "The broker has not confirmed your modification of order G1 in 5 minutes. The order book shows the order "
             "as the broker holds it."},
        Case{{"request=3, gateway=G1", "request=2, gateway=G2", "qty=25"},
             "The broker has not confirmed your changes of 2 orders (G1 and G2) in 5 minutes. The order book shows the "
             "orders as the broker holds them.\n"
             "Your order to BUY 25 ALPHA was not placed: the broker's order book did not list it in the 5 minutes "
             "after it was sent. Kindly check the order book before you send it again."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.box);
        host.popups.clear();
        // Each request turns unknown and gets its verdict with no ::settle() between, so its
        // notice of doubt is dropped unseen and the box holds verdicts alone. The number is read
        // from serial before send() raises it, so it matches the serial the request then gets.
        for (const QString& terms : each.requests)
            notPlaced(unknown(terms + QString(", number=%1").arg(serial + 1)));
        ::settle();
        EXPECT_EQ(host.popups, QStringList{each.box});
    }
}

TEST_F(Notices, AnOrderPlacedAfterAllIsToldAndTakesDownTheBoxThatSaidItWasNot)
{
    RequestLife& alpha = unknown("qty=25, number=1");
    RequestLife& bravo = unknown("side=SELL, qty=10, symbol=BRAVO, number=2");
    RequestLife& gamma = unknown("qty=5, symbol=GAMMA, number=3");
    ::settle();
    notPlaced(alpha);
    notPlaced(bravo);
    ::settle();
    notPlaced(gamma);
    ::settle();
    // Two verdict boxes are up, one for alpha and bravo, one for gamma. The notice of doubt that
    // all three shared went with gamma's verdict.
    ASSERT_EQ(host.noticesUp.size(), 2);
    host.popups.clear();

    notices.placedAfterAll(alpha);
    ::settle();
    EXPECT_EQ(host.popups, QStringList{"Your order to BUY 25 ALPHA has been placed after all: the broker's order book "
                                       "now lists it. Kindly check the order book."});
    // The box of alpha and bravo stays while bravo is still held to be not placed. The good news
    // is recorded in popups but not among the notices that stand.
    EXPECT_EQ(host.noticesUp.size(), 2);

    notices.placedAfterAll(bravo);
    notices.placedAfterAll(gamma);
    ::settle();
    EXPECT_EQ(host.popups.last(), "Your 2 orders (SELL 10 BRAVO and BUY 5 GAMMA) have been placed after all: the "
                                  "broker's order book now lists them. Kindly check the order book.");
    EXPECT_TRUE(host.noticesUp.isEmpty());
}

TEST_F(Notices, NothingIsToldOnceTheKeeperHasGone)
{
    // Held on the heap so that it can end while its telling is still pending. The fixture's
    // unknown() is avoided here, since it would tell the fixture's own keeper, which lives on and
    // would show a box.
    auto keeper = std::make_unique<RequestNotices>(host);
    RequestLife& life = send("number=1");
    RequestLifeTesting::move(life, RequestLife::Stage::Unknown);
    keeper->unknown(life);
    keeper.reset();
    ::settle();
    EXPECT_TRUE(host.popups.isEmpty());
}

} // namespace

namespace {

using namespace std::chrono_literals;

/// The order store of a Lite session, whose requests the stand-in never answers.
using StoreNotices = TradingFixture;

TEST_F(StoreNotices, FortyOrdersLeftUnansweredTogetherGiveOneBoxAtEachTurn)
{
    broker.every(121).withhold();
    // Both places in the text take the same number, giving "qty=7, number=7". The differing
    // quantities let the verdict below show which five orders are named.
    for (int number = 1; number <= 40; ++number) {
        const OrderPtr order =
            sampleOrder(Constants::C_V_NSE_CASH, "EQUITIES", QString("qty=%1, number=%1").arg(number));
        session.requests.send(*order, store().updateOrderList(*order));
    }
    clock.advance(RequestLife::answerTimeLimit);
    ASSERT_TRUE(trafficSettles());
    EXPECT_EQ(host.popups,
              QStringList{"Your 40 order requests have had no answer for 30 seconds. Kindly check the order book."});

    // The look-ups as the window closes fail; then one whole book, as a refresh brings, comes back for all of them.
    for (auto passed = RequestLife::answerTimeLimit; passed < RequestLife::settlingWindow; passed += 10s) {
        if (passed + 10s == RequestLife::settlingWindow)
            broker.every(-23).status(500);
        clock.advance(10s);
        ASSERT_TRUE(trafficSettles());
    }
    // A failed look-up proves nothing about an order, so the closing of the window alone brings no
    // verdict.
    EXPECT_EQ(host.popups.size(), 1);
    broker.restore(-23);
    store().downloadOrderDetails();
    ASSERT_TRUE(trafficSettles());
    ASSERT_EQ(host.popups.size(), 2);
    EXPECT_EQ(host.popups.last(),
              "Your 40 orders (BUY 1 ALPHA, BUY 2 ALPHA, BUY 3 ALPHA, BUY 4 ALPHA, BUY 5 ALPHA and 35 more) were not "
              "placed: the broker's order book did not list them in the 5 minutes after they were sent. Kindly check "
              "the order book before you send them again.");
    // The verdict stands in place of the notice.
    EXPECT_EQ(host.noticesUp.values(), QStringList{host.popups.last()});
    // Orders judged not placed leave no rows behind, though each was handed to the store when it
    // was sent.
    EXPECT_EQ(orderBook().rowCount(), 0);
}

} // namespace
