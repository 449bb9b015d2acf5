/*
 * Exercises the rules behind several trading screens: which side an order gets, when no order may
 * be made, how the index line is worked out, how back-office addresses are built and how pending
 * alerts are refreshed. The tests share the fixture's session, user, scripted broker and recording
 * host. Order, index and address rules are called directly and their results compared. The alert
 * test queues a broker reply first, then sends the request and waits for the web traffic to settle
 * before it looks at the session.
 */
#include "bl/trading/watch/BackOffice.h"
#include "bl/trading/watch/OrderLaunch.h"
#include "bl/trading/watch/OwnIndex.h"
#include "bl/trading/watch/PendingAlertsRequest.h"
#include "common/Segments.h"
#include "common/Settings.h"
#include "support/Eventually.h"
#include "support/SessionFixture.h"

using namespace Constants;

namespace {

using ScreenRules = SessionFixture;

// Builds a minimal contract; the instrument id is set afterwards, so that -1 can make a contract
// for which no order is prepared.
ScripPtr contract(int segment, int instrumentId)
{
    ScripPtr scrip = Scrip::createScripFromDetails(segment, 7, "X", {}, {}, {}, {}, {});
    scrip->setInstrumentId(instrumentId);
    return scrip;
}

TEST_F(ScreenRules, AnAuctionTurnsANewOrderRoundButNeverASquareOff)
{
    bNSE_OrderAllowed = true;
    // In segments 5 and 9 the instrument id fixes the side, whatever was requested: 13 gives SELL
    // and 14 gives BUY. A request that already matches stays as it is, and in segment 1 id 13 has
    // no effect.
    const struct {
        int segment;
        int instrumentId;
        const char* requested;
        const char* side;
    } cases[] = {
        {5, 13, "BUY", "SELL"}, {9, 13, "SELL", "SELL"}, {9, 14, "SELL", "BUY"},
        {5, 14, "BUY", "BUY"},  {1, 13, "BUY", "BUY"},
    };
    for (const auto& item : cases) {
        const ScripPtr scrip = contract(item.segment, item.instrumentId);
        const OrderPtr order = OrderLaunch::prepare(session, scrip, item.requested).order;
        // Squaring off has to close the position in the requested direction, so the auction rule
        // must not touch this side.
        const OrderPtr closing = OrderLaunch::prepare(session, scrip, item.requested, SquareOff{"M"}).order;
        ASSERT_TRUE(order && closing);
        EXPECT_EQ(order->getOrderSide(), item.side);
        EXPECT_EQ(closing->getOrderSide(), item.requested);
        EXPECT_EQ(closing->getOrderRequestType(), 4);
        EXPECT_EQ(closing->getOrderType() + closing->getProductType(), "RLM");
    }
}

TEST_F(ScreenRules, NoOrderWithoutAnInstrumentASideOrTheRight)
{
    EXPECT_FALSE(OrderLaunch::prepare(session, nullptr, "BUY").order);
    EXPECT_FALSE(OrderLaunch::prepare(session, contract(5, -1), "BUY").order);
    EXPECT_FALSE(OrderLaunch::prepare(session, contract(5, 13), "").order);

    // The same contract and side as in the accepted cases, so the missing segment right alone
    // causes the refusal, and this one comes with a text for the user.
    user().iLoginAllowed.clear();
    const OrderLaunch barred = OrderLaunch::prepare(session, contract(5, 13), "BUY");
    EXPECT_FALSE(barred.order);
    EXPECT_EQ(barred.refusal, "You are currently not allowed to place order in this segment");
}

TEST_F(ScreenRules, TheOwnIndexFollowsTheFirstExchange)
{
    // Processes one message in a new OwnIndex, so no earlier value leaks between cases. The NSE
    // exchange is allowed in second place each time to show that only the first entry picks the
    // index. An empty string means that nothing is displayed.
    const auto lineAfter = [&](int exchange, const QString& message) {
        user().iExchangeAllowed = {exchange, C_V_MAPPED_NSE_CASH};
        OwnIndex index(session);
        index.processIndexInfoResponse(message);
        const IndexInfoObject& info = index.oIndexInfo();
        if (!info.bIndexExchDisplay)
            return QString();
        return QString("%1 %2 %3 %4 %5")
            .arg(info.strIndexExchName, info.strIndexExchValue, info.strIndexExchChange)
            .arg(info.iIndexExchColor)
            .arg(info.iIndexExchArrow);
    };
    // Records are split by # and the value is field 27 less field 41: 600050 - 600000 = 50, shown
    // as +0.50. The record for 21 belongs to another index and is skipped.
    EXPECT_EQ(lineAfter(1, "26=1|27=600050|41=600000#26=21|27=5|41=1"), "NIFTY 6000.50 +0.50 1 1");
    // Colour and arrow answer different questions. The value rose from 900 to 995, hence colour 1,
    // but it lies below the 1000 of field 41, hence -0.05 and arrow -1.
    EXPECT_EQ(lineAfter(8, "26=21|27=900|41=1000#26=21|27=995|41=1000"), "SENSEX 9.95 -0.05 1 -1");
    // With 0 in field 41 the change stays 0.00 and the arrow 0, while the fall from 900 to 800
    // still sets the colour.
    EXPECT_EQ(lineAfter(16, "26=31|27=900|41=0#26=31|27=800|41=0"), "MCX 8.00 0.00 -1 0");
    // This index has four decimals: 23456789 becomes 2345.6789.
    EXPECT_EQ(lineAfter(64, "26=41|27=23456789|41=23456000"), "DHAANYA 2345.6789 +0.0789 1 1");
    EXPECT_EQ(lineAfter(2, "7=26047|27=900|41=800#26=1|27=5|41=1"), "");
}

TEST_F(ScreenRules, BackOfficeAddressesKeepTheirHostAndEscapeTheirValues)
{
    user().sIISSessionId = "a&b=c";
    user().oUserInfo.sVMIP = "10.0.0.1";
    // With or without a final slash, the base must give an address with exactly one slash before
    // the page name.
    for (const char* base : {"https://office.example", "https://office.example/"}) {
        C_S_ZUNO_TESSAN_URL = base;
        EXPECT_EQ(BackOffice::linkPage(user(), "x y#z"),
                  "https://office.example/OpenBackOffice.aspx?UserID=TRADER&GroupId=HO&Key=a%26b%3Dc&Link=x%20y%23z");
        EXPECT_EQ(BackOffice::menuPage(user(), "1013"),
                  "https://office.example/ZunoAllied.aspx?MenuId=1013&UserID=TRADER&GroupId=HO&OCToken=TOKEN"
                  "&ManagerId=10.0.0.1&UserCode=UC1&GroupCode=GC1");
    }
    C_S_ZUNO_TESSAN_URL.clear();
    EXPECT_EQ(BackOffice::linkPage(user(), "x"), "");
}

TEST_F(ScreenRules, PendingAlertsAreAskedOnceATurnAndOnlyAServerErrorKeepsTheOldOnes)
{
    PendingAlertsRequest request(session);
    // Starts with two held alerts and returns how many remain: 2 means that the old ones were
    // kept. Earlier requests are forgotten first, so the count of one proves that the second
    // GetAlertReq sent nothing while the first was under way.
    const auto heldAfter = [&](const auto& script) {
        session.setPendingAlerts({PendingAlert(), PendingAlert()});
        broker.forgetRequests();
        script(broker.next(-44));
        request.GetAlertReq();
        request.GetAlertReq();
        EXPECT_TRUE(received(-44) && webIsIdle());
        EXPECT_EQ(broker.count(-44), 1);
        return session.aPendingAlerts().size();
    };
    // 29 separators after the first value make a record of 30 fields, which replaces the two old
    // alerts with one.
    EXPECT_EQ(heldAfter([](const auto& next) { next.answer("512" + QString(29, u'$')); }), 1);
    EXPECT_EQ(heldAfter([](const auto& next) { next.status(500); }), 0);
    EXPECT_EQ(heldAfter([](const auto& next) { next.drop(); }), 0);
    EXPECT_EQ(heldAfter([](const auto& next) { next.answer("-101"); }), 2);
    // The host's list covers all four runs, so the HTTP error and the dropped connection emptied
    // the alerts without reporting a failure.
    EXPECT_EQ(host.failures, QList<int>{-101});
}

} // namespace
