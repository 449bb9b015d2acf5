/*
 * Checks that order rows and trades stay right when the same order is described by local requests,
 * downloads and stream messages, in varying sequence. Messages are text made of number=value
 * fields joined by '|', and record() supplies a full default order for tests to override.
 * OrderStore feeds downloads through load() and local requests through updateOrderList();
 * OrderStream adds streaming, with one order, G1, already listed. Results are compared as short
 * strings from summary() and listed(). Because downloads() clears the count it returns, each call
 * covers the stage of the test since the previous one.
 */
#include "bl/trading/requests/RequestLife.h"
#include "common/OrderVocabulary.h"
#include "common/Segments.h"
#include "common/Settings.h"
#include "support/SampleOrders.h"
#include "support/TradingFixture.h"

using namespace Constants;
using namespace std::chrono_literals;

namespace {

/// The first value of a tag counts, so `fields` overrides: by default G1 buys 100 ALPHA at 5.00, all pending.
QString record(const QString& fields = {})
{
    // The overrides must stand in front, as the first value of a tag wins. With no overrides the
    // text starts with a bare '|', which the readers must tolerate.
    return fields
           + "|1=1|7=1001|31=ALPHA|32=EQ|28=G1|18=E1|10=1|11=1|72=1|12=100|250=100|14=500|15=0|16=1|368=D|20=5|254=60";
}

QString summary(const OrderDetails& row)
{
    // Reads as status, traded+pending=total @price, for example "PENDING 30+70=100 @500". The
    // price is in hundredths, so 500 is what the popups show as 5.00.
    return QString("%1 %2+%3=%4 @%5")
        .arg(Utilities::getOrderStatus(row.iOrderStatus))
        .arg(row.iTradedQty)
        .arg(row.iPendingQty)
        .arg(row.oIOrder->getQuantity())
        .arg(row.oIOrder->getPrice());
}

class OrderStore : public TradingFixture {
protected:
    // Dereferences the lookup unchecked, so G1 must have been loaded first.
    OrderDetails& row() { return *store().findOrder("G1"); }
    void load(const QStringList& records) { store().processOrderDownloadResponse(records.join("^^")); }

    /// Each row's gateway and client order numbers, from the top.
    QString listed()
    {
        // An order without a gateway number shows an empty left side, so "/8" is a placeholder for
        // client order 8.
        QStringList rows;
        for (int i = 0; i < orderBook().rowCount(); ++i) {
            const IOrder& order = *orderBook().at(i)->oIOrder;
            rows << order.getGatewayOrderId() + '/' + QString::number(order.getClientOrderId());
        }
        return rows.join(' ');
    }

    // Puts an order in the book as a local request does, before any gateway number exists. The
    // request itself isn't sent, so no wait for an answer begins.
    void enter(int number)
    {
        store().updateOrderList(
            *sampleOrder(C_V_NSE_CASH, "EQUITIES", QString("price=500, trigger=0, days=0, number=%1").arg(number)));
    }

    // Applies a local change to G1's row without sending it; the test plays the gateway's part
    // afterwards.
    void modify(const QString& changes)
    {
        store().updateOrderList(*sampleOrder(C_V_NSE_CASH, "EQUITIES", "request=2, gateway=G1, " + changes));
    }

    /// How many order downloads were asked for since the last call.
    qsizetype downloads()
    {
        // Outstanding web requests must finish before the count is taken, or a download still on
        // its way could be missed.
        EXPECT_TRUE(webIsIdle());
        const qsizetype count = broker.count(-23);
        broker.forgetRequests();
        return count;
    }
};

class OrderStream : public OrderStore {
protected:
    OrderStream()
    {
        // Streaming has to be on before a test delivers anything, since the store ignores the
        // stream otherwise.
        startStreaming();
        load({record()});
    }

    // G1 comes last, so that a 28 given in `fields` takes precedence.
    static void acknowledge(const QString& fields) { deliver("64=123|" + fields + "|28=G1"); }
    static void respond(const QString& fields) { deliver("64=122|" + record(fields)); }
    static void fill(int number, int quantity)
    {
        // Field 25 is the trade's number and 12 its quantity. Repeating a number stands for the
        // same trade told twice.
        deliver("64=124|" + record(QString("25=%1|12=%2|254=90").arg(number).arg(quantity)));
    }
};

TEST_F(OrderStore, ReadsAnOrderRecord)
{
    // The first record fills the optional fields, some with padding to be trimmed; the second
    // gives values that must read as absent or zero, such as 18=0 and 416=2x.
    load(
        {record("1=21|43=FUTCOM|11=2|72=4|250=40|13=50|15=490|16=7|477=101500|21=3|18=NONE|60= P1 |19=Why|383=A1|416=2|"
                "903=ADMIN|55=01234567890123456789012ZS|513=1|480=AON|481=5|57=ON|486= 250 "),
         record("28=G2|253=7|18=0|416=2x|477=101500|903=ADMIN|904=NRI|55=01234567890123456789012ZS|254=0")});

    // No traded quantity (253) is given, so it is worked out from total and pending: 100 - 40 =
    // 60.
    EXPECT_EQ(summary(row()), "PENDING 60+40=100 @500");
    // Times count seconds from the start of 1980, so 254=60 is one minute past midnight.
    EXPECT_EQ(row().sTime, "1980-01-01 000100");
    EXPECT_EQ(row().sReason + ' ' + row().sInitiatedFrom + ' ' + row().sModifiedFrom, "Why KVR DMQ");
    EXPECT_EQ(row().iPreOrderStatus, 2);
    const OrderFields& read = row().oIOrder->fields();
    EXPECT_EQ(QStringList({read.sOrderSide, read.sOrderType, read.sTriggerPrice, read.sProductType, read.sValidity,
                           read.sGTTtime, read.sDays, read.sExchangeOrderId, read.sParticipantId, read.sAMOId,
                           read.iFillType, read.sPrivateOrder, read.sCOL, read.sProtPercentage})
                  .join('/'),
              "SELL/SL MKT/490/CARRYFORWARD/GTT/10:15:00/3//P1/A1/1/5/2/250");
    // The record discloses 50, but only 40 is pending, so the disclosed quantity is cut to 40.
    EXPECT_EQ(read.iDiscQty, 40);
    EXPECT_EQ(read.iLegIndicator, 1);

    const OrderDetails& plain = *orderBook().at(1);
    // Here 253=7 is given and is taken as it stands, though 12 and 250 are both 100 and would
    // yield 0.
    EXPECT_EQ(plain.iTradedQty, 7);
    EXPECT_EQ(plain.iPreOrderStatus + plain.oIOrder->getLegIndicator(), 0);
    // A time of 0 and an exchange number of 0 both mean "none" and read as empty text, not as 1980
    // or "0".
    EXPECT_EQ(plain.sTime + plain.oIOrder->getFillType() + plain.oIOrder->getExchangeOrderId(), "");
    EXPECT_EQ(plain.oIOrder->getGTTtime() + plain.sInitiatedFrom + plain.sModifiedFrom, "-ADMINNRI");
}

TEST_F(OrderStore, LoginRowsAreListedNewestFirstAndSetTheNumbering)
{
    isIntialOrdDN = true;
    // G2, the bare "500" and G3 must be passed over without stopping the read, as G4 after them is
    // still listed.
    load({record(), record("28=G2|10=2|1=2|43=INDEX"), "500", record("28=G3|10=41|368=??"),
          record("28=G4|10=4|254=99")});
    EXPECT_EQ(listed(), "G4/4 G1/1");
    // G3 isn't listed, yet its client number 41 is used up, so numbering goes on at 42.
    EXPECT_EQ(session.requests.nextClientOrderNumber(), 42);
    EXPECT_EQ(session.requests.nextClientOrderNumber(), 43);
}

TEST_F(OrderStore, MergeUpdatesRowsInPlaceAndMatchesClientNumbersOnlyToPlaceholders)
{
    // The second order's gateway number is "7", to catch a mix-up with client order 7 entered
    // next.
    load({record(), record("28=7|10=2|254=50")});
    enter(7);
    enter(8);
    const OrderDetailsPtr placeholder = orderBook().at(1);
    EXPECT_EQ(listed(), "/8 /7 G1/1 7/2");

    // G7 takes over placeholder 7. G9 names client number 7 too, but no placeholder is left for
    // it, so it gets its own row. The last record has an unknown 368 and still updates G1, which
    // is already listed.
    load({record("28=G7|10=7|254=70"), record("28=G9|10=7|254=10"), record("368=??|20=6")});
    EXPECT_EQ(listed(), "/8 G7/7 G1/1 7/2 G9/7");
    // The same object is kept, so pointers held to the placeholder stay good after the order gets
    // its gateway number.
    EXPECT_EQ(store().findOrder("G7"), placeholder);
    EXPECT_EQ(row().iOrderStatus, C_V_ORDERSTATUS_CANCELLED);

    // Removal by client number takes away placeholders only: /8 goes, while G7/7, G9/7 and gateway
    // order "7" stay. Number 9 matches nothing and does no harm.
    for (const int number : {7, 8, 9})
        store().removeFromOrderList(number);
    EXPECT_EQ(listed(), "G7/7 G1/1 7/2 G9/7");
}

TEST_F(OrderStore, ATradeIsKnownByItsNumberAndExchangeOrder)
{
    // Trade 7 of E1 and trade 7 of E2 are two trades. The third record repeats the first with
    // quantity 99 and must neither add a row nor alter the 30.
    const QString download = record("25=7|12=30|71=2014-06-02 101500|101=15000") + "^^"
                             + record("25=7|18=E2|71=2014-06-02 101501|10=90") + "^^" + record("25=7|12=99");
    broker.every(-24).answer(download);
    // Asking twice with the same answer shows that a second download adds no duplicates.
    store().downloadTradeDetails();
    store().downloadTradeDetails();
    ASSERT_TRUE(webIsIdle());

    EXPECT_EQ(broker.last(-24).text, "64=-24|397=UC1|4=TOKEN|-100=PROFILE|-101=TRANSACTION");
    ASSERT_EQ(tradeBook().rowCount(), 2);
    EXPECT_EQ(tradeBook().at(1)->iTradedQty, 30);
    EXPECT_EQ(tradeBook().at(1)->sTradedValue, "15000");
    // A trade's order carries a number that the day has used.
    EXPECT_EQ(session.requests.nextClientOrderNumber(), 91);
    EXPECT_TRUE(host.popups.isEmpty());
}

TEST_F(OrderStore, FailedDownloadsChangeNothingAndAlwaysFinish)
{
    int finished = 0;
    const Callback<> count{&session, [&finished] { ++finished; }};
    // Each kind of download meets four failures in turn: two error codes in the answer, an HTTP
    // error and a dropped connection.
    for (const int code : {-23, -24}) {
        broker.next(code).answer("-101");
        broker.next(code).answer("-100");
        broker.next(code).status(500);
        broker.next(code).drop();
    }
    for (int i = 0; i < 4; ++i) {
        store().downloadOrderDetails(count);
        store().downloadTradeDetails(count);
    }
    ASSERT_TRUE(webIsIdle());
    setNetworkAvailable(false);
    store().downloadOrderDetails(count);

    // Two kinds times four failures is 8, and the request made without a network is the ninth. A
    // caller waiting on the callback would hang if one path skipped it.
    EXPECT_EQ(finished, 9);
    // Both kinds were answered with -101, yet it is reported once.
    EXPECT_EQ(host.failures, QList{-101});
    EXPECT_EQ(host.expiries, 2);
    EXPECT_EQ(orderBook().rowCount() + tradeBook().rowCount() + host.popups.size(), 0);
}

TEST_F(OrderStore, HearsTheStreamOnlyWhileSubscribedInStreamingMode)
{
    const auto hears = [this](const QString& gatewayOrderId) {
        // Each call uses a fresh gateway number, since a row left by an earlier call would make a
        // later check pass wrongly.
        deliver("64=122|" + record("28=" + gatewayOrderId));
        return store().findOrder(gatewayOrderId) != nullptr;
    };
    store().subscribe();
    EXPECT_FALSE(hears("G1"));
    startStreaming();
    EXPECT_TRUE(hears("G2"));
    store().unsubscribe();
    EXPECT_FALSE(hears("G3"));
}

TEST_F(OrderStream, ANewOrderGoesFromPlaceholderToExecuted)
{
    enter(2);
    // Holding the row itself, not looking it up again, proves that each later step updates the
    // same object.
    const OrderDetailsPtr order = orderBook().at(0);
    EXPECT_EQ(summary(*order), "CLIENT XMITTED 0+100=100 @500");
    EXPECT_EQ(order->oIOrder->getTriggerPrice() + order->oIOrder->getDays() + order->sTime, "");

    // An empty 19 is no refusal; the message hands the row its gateway number.
    deliver("64=123|23=1|10=2|19=|28=G2");
    EXPECT_EQ(summary(*order), "OMS XMITTED 0+100=100 @500");
    user().strOrderDetailsMessage = "See the book";
    // The record's default client number is 1, but the row is found by G2 and keeps its own number
    // 2.
    respond("28=G2|23=1|254=70|13=80|57=2");
    EXPECT_EQ(listed(), "G2/2 G1/1");
    EXPECT_EQ(order->oIOrder->getCOL(), "ON");

    // The trade's price of 495 goes to the trade popup, while the row keeps the order's price.
    // Disclosed quantity falls from 80 to 70, as no more than that is pending.
    deliver("64=124|" + record("28=G2|25=7|12=30|14=495|254=1"));
    EXPECT_EQ(summary(*order), "PENDING 30+70=100 @500");
    EXPECT_EQ(order->oIOrder->getDisclosedQty(), 70);
    deliver("64=124|" + record("28=G2|25=8|12=70|254=1"));
    EXPECT_EQ(summary(*order), "EXECUTED 100+0=100 @500");
    EXPECT_EQ(order->oIOrder->getOrderTime(), "1");

    EXPECT_EQ(listed(), "G2/2 G1/1");
    EXPECT_EQ(host.popups, QStringList({" ALPHA EQ NSE EQ BUY DELIVERY RL 100@5.00 DAY Confirmed, See the book",
                                        "TRADE: NO 7 BUY ALPHA EQ NSE EQ 30@4.95 EXECUTED",
                                        "TRADE: NO 8 BUY ALPHA EQ NSE EQ 70@5.00 EXECUTED"}));
    EXPECT_EQ(downloads(), 0);
}

TEST_F(OrderStream, AGatewayRejectShowsOnTheRowOrElseInABox)
{
    enter(2);
    deliver("64=123|23=1|10=2|19=No margin|28=");
    EXPECT_EQ(listed(), "/2 G1/1");
    EXPECT_EQ(summary(*orderBook().at(0)) + ' ' + orderBook().at(0)->sReason,
              "GATEWAY REJECT 0+100=100 @500 No margin");
    EXPECT_TRUE(host.popups.isEmpty());

    // A square-off has its row from its sending, as an entry has.
    store().updateOrderList(*sampleOrder(C_V_NSE_CASH, "EQUITIES", "request=4, number=3"));
    EXPECT_EQ(listed(), "/3 /2 G1/1");
    deliver("64=123|23=1|10=3|19=No position|28=G3");
    EXPECT_EQ(listed(), "G3/3 /2 G1/1");
    EXPECT_EQ(orderBook().at(0)->sReason, "No position");
    EXPECT_TRUE(host.popups.isEmpty());

    // One that the terminal holds no row for is told in a box.
    deliver("64=123|23=1|10=4|19=No position|28=G4");
    EXPECT_EQ(host.popups, QStringList{"No position"});
    EXPECT_EQ(downloads(), 1);
}

TEST_F(OrderStream, OnlyAMessageAboutTheRequestItselfEndsItsWait)
{
    struct Case {
        const char* request;
        const char* message;
        bool answers;
    };
    // A wait ends when kind, request type and order all fit. A trade doesn't end it, nor does an
    // answer to an entry end the wait of a change, even for the same order.
    const auto cases = {
        Case{"number=2", "64=123|23=1|10=2|28=G2", true},
        Case{"number=3", "64=122|23=1|10=3|28=G3|20=5", true},
        Case{"number=4", "64=122|23=4|10=4|28=G4|20=11", true},
        Case{"number=5", "64=123|23=1|10=6|28=G6", false},
        Case{"number=7", "64=124|10=7|28=G7|25=9|12=1", false},
        Case{"request=2, gateway=G1, number=1", "64=123|23=2|10=1|28=G1", true},
        Case{"request=3, gateway=G1, number=1", "64=122|23=6|10=1|28=G1|456=1300", true},
        Case{"request=2, gateway=G1, number=1", "64=123|23=1|10=1|28=G1", false},
        Case{"request=3, gateway=G1, number=1", "64=123|23=3|10=1|28=G9", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.message);
        host.popups.clear();
        session.requests.send(*sampleOrder(C_V_NSE_CASH, "EQUITIES", each.request), nullptr);
        deliver(each.message);
        // The full wait passes in every case, so an answered request shows its silence and an
        // unanswered one warns exactly once.
        clock.advance(30s);
        settle();
        EXPECT_EQ(host.popups.filter("no answer for 30 seconds").size(), each.answers ? 0 : 1);
        ASSERT_TRUE(webIsIdle());
    }
}

TEST_F(OrderStream, AConversionIsSettledByItsResponseOrAnErrorAndAnUnnumberedAnswerOnlyWhenItIsTheOnlyOneOpen)
{
    struct Case {
        const char* message;
        /// The client order numbers of the conversions left open, of 5 and 6.
        QList<int> open;
    };
    // An error (251) settles a conversion only if it gives a reason that isn't blank; a response
    // (252) needs none. With 5 and 6 both open, an answer without a number could be for either, so
    // it settles neither.
    const auto cases = {
        Case{"64=251|10=5", {5, 6}},
        Case{"64=251|10=5|19= ", {5, 6}},
        Case{"64=251|10=5|19=No position", {6}},
        Case{"64=251|19=No position", {5, 6}},
        Case{"64=252|10=6", {5}},
        Case{"64=252", {5, 6}},
        Case{"64=252|10=7", {5, 6}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.message);
        for (const int number : {5, 6})
            session.requests.sendConversion(
                {.clientOrderId = number, .position = {1, 1001, "D"}, .side = 1, .quantity = 40});
        deliver(each.message);
        QList<int> open;
        for (const RequestLife* life : session.requests.open())
            open << life->clientOrderId();
        EXPECT_EQ(open, each.open);
        // Closes what is left, so the next case can use 5 and 6 again.
        for (const RequestLife* life : session.requests.open())
            deliver("64=252|10=" + QString::number(life->clientOrderId()));
        ASSERT_TRUE(session.requests.open().isEmpty());
    }
    // With one open, an answer that names no number can only be for it.
    for (const char* message : {"64=252", "64=251|19=No position"}) {
        SCOPED_TRACE(message);
        session.requests.sendConversion({.clientOrderId = 8, .position = {1, 1001, "D"}, .side = 1, .quantity = 40});
        deliver(message);
        EXPECT_TRUE(session.requests.open().isEmpty());
    }
}

TEST_F(OrderStream, ALostSocketWarnsOnceAndOnlyOfWhatIsUnanswered)
{
    const auto send = [this](const QString& terms) {
        const OrderPtr order = sampleOrder(C_V_NSE_CASH, "EQUITIES", terms);
        // The row is handed to the request as well, as when an order is really sent; enter() alone
        // would leave nothing to warn about.
        session.requests.send(*order, store().updateOrderList(*order));
    };
    const auto squareOff = [&send](int number) { send(QString("request=4, number=%1").arg(number)); };
    send("number=2");
    deliver("64=123|23=1|10=2|19=No margin|28=");
    squareOff(3);
    // A bare acknowledgement is enough to count as answered, as are the refusal of 2 and the
    // response to 4.
    deliver("64=123|23=1|10=3|28=G3");
    squareOff(4);
    respond("28=G4|10=4|23=1");
    session.requests.loseConnection();
    settle();
    EXPECT_EQ(host.popups, QStringList());
    EXPECT_TRUE(store().findOrder("G4"));

    squareOff(5);
    session.requests.loseConnection();
    settle();
    // The second loss finds order 5 already warned about and must stay quiet.
    session.requests.loseConnection();
    settle();
    EXPECT_EQ(host.popups.filter("check the order book").size(), 1);
}

TEST_F(OrderStream, AnOrderHeardOfBeforeItsAcknowledgementHasOneRow)
{
    enter(2);
    enter(3);
    respond("28=G2|10=2|23=1");
    // With 10 empty, nothing ties this response to placeholder 3 until the acknowledgement names
    // both 3 and G3. The two must then become one row, which keeps the response's client number 0.
    respond("28=G3|10=|23=1");
    deliver("64=123|23=1|10=2|28=G2");
    deliver("64=123|23=1|10=3|28=G3");
    // The row of the newest order sent stands on top, whichever record of it came first.
    EXPECT_EQ(listed(), "G3/0 G2/2 G1/1");
    // The late acknowledgement must not take a pending order back to a merely transmitted one.
    EXPECT_EQ(store().findOrder("G3")->iOrderStatus, C_V_ORDERSTATUS_PENDING);
}

TEST_F(OrderStream, AnOrderNotHeldIsAddedQuietlyAndTakesOnlyItsInstrumentFromTheDownload)
{
    // The reply differs from the held rows on purpose: G1 has another symbol and G2 another status
    // (7, against 5 in the stream). G2 takes just the missing symbol, and G1 changes nothing.
    broker.next(-23).answer(record("31=OTHER") + "^^" + record("28=G2|31=BRAVO|20=7"));
    respond("28=G2|23=1|31=");
    EXPECT_EQ(downloads(), 1);
    EXPECT_EQ(store().findOrder("G2")->oIOrder->getScripDetails()->getSymbol(), "BRAVO");
    EXPECT_EQ(store().findOrder("G2")->iOrderStatus, C_V_ORDERSTATUS_PENDING);
    EXPECT_EQ(row().oIOrder->getScripDetails()->getSymbol(), "ALPHA");
    EXPECT_TRUE(host.popups.isEmpty());

    // A 150 message about an unknown order doesn't ask the server; an acknowledgement or a trade,
    // below, asks once each.
    deliver("64=150|28=G8");
    EXPECT_EQ(downloads(), 0);
    deliver("64=123|23=2|28=G8");
    deliver("64=124|" + record("28=G8|25=1"));
    EXPECT_EQ(downloads(), 2);
}

TEST_F(OrderStream, EveryRefusalOfAChangePutsTheRowBack)
{
    const QList<std::pair<QString, QString>> refusalsAndBoxes{
        {"64=123|23=2|19=No", ""},
        {"64=123|23=3|19=No", ""},
        {"64=122|23=2|456=1300|19=No", ""},
        {"64=122|23=9|19=No", ""},
        {"64=122|23=5|20=11|19=No", " ALPHA EQ NSE EQ BUY DELIVERY RL 80@5.00 DAY Rejected, "},
        {"64=122|23=6|20=11|19=No", " ALPHA EQ NSE EQ BUY DELIVERY RL 80@5.00 DAY Rejected, "},
    };
    for (const auto& [refusal, box] : refusalsAndBoxes) {
        SCOPED_TRACE(refusal.toStdString());
        load({record()});
        const OrderFields before = row().oIOrder->fields();
        // Two changes in a row, so that going back to the values before the latest change (90
        // @505) would be caught. The confirmed 100 @500 is what must return.
        modify("qty=90, price=505");
        modify("qty=80, price=510, type=SL, trigger=505, validity=GTT, until=101500, product=MARGIN, disclosed=10, "
               "days=2, "
               "fill=2, private=5, protection=250, col=2, time=1");
        acknowledge("23=2");
        EXPECT_EQ(summary(row()), "OMS Modify Xmitted 0+80=80 @510");

        // The refusal repeats the refused values, 80 and 510, which must not be taken as
        // confirmed.
        deliver(refusal + '|' + record("250=80|14=510"));
        EXPECT_EQ(summary(row()) + ' ' + row().sReason, "PENDING 0+100=100 @500 No");
        EXPECT_TRUE(row().oIOrder->fields() == before);
        EXPECT_EQ(std::exchange(host.popups, {}).join('\n'), box);
    }
    // The fill counts against the restored 100, giving 30+70, which shows that no change is still
    // thought to be open.
    fill(1, 30);
    EXPECT_EQ(summary(row()), "PENDING 30+70=100 @500");
}

TEST_F(OrderStream, AnAcknowledgementHeardAfterItsResponseLeavesTheRowSettled)
{
    modify("qty=80, price=510");
    // The total becomes traded plus pending, 0+80, though the record's field 12 still says 100.
    respond("23=2|250=80|14=510");
    acknowledge("23=2");
    EXPECT_EQ(summary(row()), "PENDING 0+80=80 @510");

    store().updateOrderList(*sampleOrder(C_V_NSE_CASH, "EQUITIES", "request=3, gateway=G1, qty=80, price=510"));
    acknowledge("23=3");
    respond("23=3|20=6|250=0|253=0|14=510");
    acknowledge("23=3");
    EXPECT_EQ(summary(row()), "CANCELLED 0+0=0 @510");

    // One that was not ours to wait for still says that the gateway has it.
    load({record()});
    acknowledge("23=2");
    EXPECT_EQ(row().iOrderStatus, C_V_ORDERSTATUS_OMSMODIFYXMITTED);
}

TEST_F(OrderStream, ARepeatedGatewayRejectIsToldOnlyOnItsRow)
{
    enter(2);
    deliver("64=123|23=1|10=2|19=No margin|28=G2");
    deliver("64=123|23=1|10=2|19=No margin|28=G2");
    EXPECT_EQ(store().findOrder("G2")->sReason, "No margin");
    EXPECT_TRUE(host.popups.isEmpty());

    // A refused square-off shows why on its own row, even beside a listed order that has no number either.
    load({record("28=|10=9")});
    // Order 9 and this square-off both lack a gateway number. An empty 28 must not match order 9,
    // so the refusal has to find its row by client number 10.
    store().updateOrderList(*sampleOrder(C_V_NSE_CASH, "EQUITIES", "request=4, number=10"));
    deliver("64=123|23=1|10=10|19=No position|28=");
    deliver("64=123|23=1|10=10|19=No position|28=");
    EXPECT_EQ(listed(), "/10 G2/2 G1/1 /9");
    EXPECT_EQ(orderBook().at(0)->sReason, "No position");
    EXPECT_TRUE(host.popups.isEmpty());
}

TEST_F(OrderStream, ARevertGoesBackToTheLatestConfirmedValues)
{
    respond("23=1|20=18|72=3|15=490|14=505");
    // A message with 456=1300 carries the default price 500 and status 5, and neither may reach
    // the row.
    respond("456=1300");
    EXPECT_EQ(summary(row()), "AMO SUBMITTED 0+100=100 @505");

    modify("qty=80, type=SL, price=520, trigger=515");
    // Confirmed news arrives while the change is open. The refusal must then restore this price,
    // 510, rather than the 505 known when the change was made.
    deliver("64=150|" + record("14=510|254=99"));
    acknowledge("23=2|19=No");
    EXPECT_EQ(summary(row()), "AMO SUBMITTED 0+100=100 @510");
    const IOrder& order = *row().oIOrder;
    // Type and trigger come from the 150 message as well (72=1, 15=0), not from the earlier 72=3
    // and 490.
    EXPECT_EQ(order.getOrderType() + ' ' + order.getTriggerPrice() + ' ' + order.getOrderTime(), "RL 0 99");
}

TEST_F(OrderStream, ARepeatedOrOversizedFillLeavesTheRowAndAsksTheServer)
{
    fill(1, 50);
    fill(1, 50);
    EXPECT_EQ(host.popups.size(), 1);
    // Only 50 is pending, so 51 can't fit. The row is left alone, but the trade is still booked.
    fill(2, 51);
    EXPECT_EQ(summary(row()), "PENDING 50+50=100 @500");
    EXPECT_EQ(tradeBook().rowCount(), 2);
    // One download for the repeated trade and one for the oversized.
    EXPECT_EQ(downloads(), 2);
}

TEST_F(OrderStream, AFillDuringAChangeIsNotTakenOffTheRequestedQuantity)
{
    modify("qty=30, price=500");
    // The row shows the requested 30, not a confirmed quantity. Taking the fill off would give
    // 30+0 and make the order look finished, so the server is asked instead.
    fill(1, 30);
    EXPECT_EQ(summary(row()), "PENDING 0+30=30 @500");
    EXPECT_EQ(tradeBook().rowCount(), 1);
    EXPECT_EQ(downloads(), 1);

    // Settles the change at 30+30=60. The cancel acknowledgement then opens another unconfirmed
    // state, and the fill of 10 is again left off the row.
    respond("23=2|253=30|250=30");
    acknowledge("23=3");
    fill(2, 10);
    EXPECT_EQ(summary(row()), "OMS Cancel Xmitted 30+30=60 @500");
    EXPECT_EQ(downloads(), 1);
}

TEST_F(OrderStream, AFillThatADownloadHasCountedIsNotCountedAgain)
{
    load({record("250=50")});
    // The loaded row already has 50 traded. Adding the fill would give 100+0, so the trade is
    // booked and the server asked for the true figures.
    fill(1, 50);
    EXPECT_EQ(summary(row()), "PENDING 50+50=100 @500");
    EXPECT_EQ(tradeBook().rowCount(), 1);
    EXPECT_EQ(downloads(), 1);
}

TEST_F(OrderStream, AFillUndoneByALateReplyOrResponseIsFetchedAgain)
{
    // The first reply predates the fill and shows all 100 pending; later replies include it.
    broker.next(-23).answer(record());
    broker.every(-23).answer(record("250=70"));
    store().downloadOrderDetails();
    // The fill arrives while that download is under way, and the old reply then wipes it from the
    // row. The second download brings back 30+70.
    fill(1, 30);
    EXPECT_EQ(downloads(), 2);
    EXPECT_EQ(summary(row()), "PENDING 30+70=100 @500");

    // This response also says 100 pending with no traded quantity, which undoes the fill once more
    // and costs one more download.
    respond("23=1");
    EXPECT_EQ(downloads(), 1);
    EXPECT_EQ(summary(row()), "PENDING 30+70=100 @500");
}

} // namespace
