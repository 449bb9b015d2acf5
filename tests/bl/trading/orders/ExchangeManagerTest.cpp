/*
 * Drives the order sending code against a test broker and checks what the user is told and whether
 * the books end up equal. Requests go out by post or socket, and answers, stream messages and
 * downloads are held, lost, repeated or reordered on purpose. Time passes through the fixture's
 * clock, and after each step the tests let the traffic settle before they compare. Two facts
 * recur: 121 is the order request and -23 the order book download, and a lite session gets its
 * order book by download while a streaming one is also told by messages.
 */
#include "bl/trading/orders/ExchangeManager.h"
#include "bl/trading/orders/OrderManager.h"
#include "bl/trading/requests/RequestLife.h"
#include "common/Numbers.h"
#include "common/OrderVocabulary.h"
#include "common/Segments.h"
#include "common/Settings.h"
#include "communication/Communicator.h"
#include "communication/HttpExchange.h"
#include "standin/WebLink.h"
#include "support/BusRecorder.h"
#include "support/SampleOrders.h"
#include "support/TradingFixture.h"

#include <QRandomGenerator>
#include <QTimer>

using namespace Constants;
using namespace Utilities;
using namespace std::chrono_literals;
using standin::OrderDesk;

namespace {

// SubmitOrder's text is a code, a bar and the words: "0" when the order went out and "1" when it
// did not.
const QString notConnected = "1|Re-establishing server connection. Kindly try after sometime.";
const QString notSent = "Failed to send order request.";
const QString notKnown =
    "The server did not confirm whether it received your order request. Kindly check the order book.";
const QString unanswered = "Your order request has had no answer for 30 seconds. Kindly check the order book.";

// Gives the tests short ways to send, change and cancel orders, and to compare both sides' books
// as lists of text lines. Orders and trades share one list, so a single comparison covers both.
class SendingOrders : public TradingFixture {
protected:
    /// For ALPHA, which stands at 101.50; by default it buys 100 at 100.05.
    QString submit(const QString& changes = {})
    {
        return ExchangeManager::SubmitOrder(session, *sampleOrder(C_V_NSE_CASH, "EQUITIES", changes)).text();
    }

    /// The price is in wire units.
    void modify(const OrderDetails& row, qint64 quantity, qint64 price)
    {
        // The change is made on a clone, so the caller's row is not altered here. What the row
        // shows afterwards is the doing of the sending code.
        const OrderPtr order = OrderManager::setModifyOrder(row.oIOrder->clone(), quantity);
        order->setPrice(QString::number(price));
        ExchangeManager::sendOrderRequest(session, *order);
    }

    void cancel(const OrderDetails& row)
    {
        const OrderPtr order = row.oIOrder->clone();
        order->setOrderRequestType(C_V_ORDER_REQUEST_CANCEL);
        ExchangeManager::sendOrderRequest(session, *order);
    }

    static QString line(const QString& gatewayNo, const QString& otherNo, const QList<qint64>& figures)
    {
        QString text = gatewayNo + ' ' + otherNo;
        for (const qint64 figure : figures)
            text += ' ' + QString::number(figure);
        return text;
    }

    // Writes each order as its two numbers and nine figures, and each trade as two numbers and two
    // figures. The fields must follow the same sequence as in brokersBooks, since the lines are
    // compared as plain text.
    QStringList ourBooks()
    {
        QStringList lines;
        for (int i = 0; i < orderBook().rowCount(); ++i) {
            const OrderDetails& row = *orderBook().at(i);
            const OrderFields& order = row.oIOrder->fields();
            // An order whose outcome is unknown stays in sight until the broker's book settles it.
            if (order.sGatewayOrderId.isEmpty() && !row.sUnconfirmed.isEmpty())
                continue;
            // The side becomes 1 for BUY and 2 otherwise, and the order type a number, to match
            // the broker's own coding.
            lines << line(order.sGatewayOrderId, order.sExchangeOrderId,
                          {row.iOrderStatus, order.sOrderSide == "BUY" ? 1 : 2, getOrderType(order.sOrderType),
                           order.iQuantity, row.iTradedQty, row.iPendingQty, order.iDiscQty, toInt64(order.sPrice),
                           toInt64(order.sTriggerPrice)});
        }
        for (int i = 0; i < tradeBook().rowCount(); ++i) {
            const OrderDetails& row = *tradeBook().at(i);
            lines << line(row.oIOrder->getGatewayOrderId(), row.sTradeNo,
                          {row.iTradedQty, toInt64(row.oIOrder->getPrice())});
        }
        return lines;
    }

    QStringList brokersBooks() const
    {
        QStringList lines;
        for (const standin::Order& order : broker.orders.orders()) {
            // The broker keeps no total here, so the quantity is the traded plus the pending part.
            lines << line(order.gatewayNo, order.exchangeNo,
                          {order.status, order.side, order.type, order.traded + order.pending, order.traded,
                           order.pending, order.disclosed, order.price, order.trigger});
        }
        for (const standin::Trade& trade : broker.orders.trades())
            lines << line(trade.order.gatewayNo, trade.number, {trade.quantity, trade.price});
        return lines;
    }

    // Counts every row marked as unconfirmed, also one that has a gateway number and awaits only a
    // change. ourBooks skips just those without a number.
    int unconfirmedRows()
    {
        int rows = 0;
        for (int i = 0; i < orderBook().rowCount(); ++i)
            rows += orderBook().at(i)->sUnconfirmed.isEmpty() ? 0 : 1;
        return rows;
    }

    /// Lets the look-ups of the settling window go out and come back, one by one.
    void passTheSettlingWindow()
    {
        // Steps of 10 s let each look-up be answered before the next falls due; one long jump
        // would run them together. A failed ASSERT leaves only this helper, and the calling test
        // goes on.
        for (auto passed = 0s; passed < RequestLife::settlingWindow; passed += 10s) {
            clock.advance(10s);
            ASSERT_TRUE(trafficSettles());
        }
    }

    testing::AssertionResult booksAgree()
    {
        if (!trafficSettles())
            return testing::AssertionFailure() << "the traffic does not settle";
        QStringList onlyOurs = ourBooks();
        QStringList onlyTheirs = brokersBooks();
        // Each of the broker's lines strikes out one equal line of ours, so order does not matter
        // but duplicates do: two equal rows here against one there leave one over.
        onlyTheirs.removeIf([&onlyOurs](const QString& each) { return onlyOurs.removeOne(each); });
        if (onlyOurs.isEmpty() && onlyTheirs.isEmpty())
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "we have " << onlyOurs.join("; ") << ", the broker " << onlyTheirs.join("; ");
    }
};

TEST_F(SendingOrders, ARefusedOrderIsNeitherNumberedNorSent)
{
    startStreaming();
    EXPECT_EQ(ExchangeManager::SubmitOrder(session, *sampleOrder(C_V_DGCX_SPOT)).text(), "1|Invalid exchange name");
    EXPECT_EQ(submit("side=HOLD"), "1|Invalid Order Side");
    ASSERT_TRUE(trafficSettles());
    // The sum is zero only if nothing was sent and no row was added.
    EXPECT_EQ(broker.count(121) + orderBook().rowCount(), 0);
    // The first number is still free, so neither refusal used one up.
    EXPECT_EQ(session.requests.nextClientOrderNumber(), 1);
}

TEST_F(SendingOrders, AnUnusableChannelLeavesTheBookAndTheSideAlone)
{
    startStreaming();
    setNetworkAvailable(false);
    EXPECT_EQ(submit(), notConnected);
    // This order goes straight to sendOrderRequest. Its side must still be BUY afterwards, as an
    // unsent request may not leave the caller's order altered.
    const OrderPtr marginPlus = sampleOrder(C_V_NSE_CASH, "EQUITIES", "request=2, product=MARGINPLUS");
    EXPECT_EQ(ExchangeManager::sendOrderRequest(session, *marginPlus), ExchangeManager::SendResult::NotConnected);
    EXPECT_EQ(marginPlus->getOrderSide(), "BUY");

    setNetworkAvailable(true);
    user().bIntractivePortConnect = false;
    EXPECT_EQ(submit(), notConnected);

    user().bIntractivePortConnect = true;
    bORDER_VIA_SOCKET_FOR_ZUNO = true;
    broker.closeSockets(standin::Channel::Interactive);
    // The session learns of the closed socket only through its event loop, so the test waits until
    // it has noticed.
    ASSERT_TRUE(eventually([this] { return !session.Comm->isInteractiveConnected(); }));
    // A row count of zero would not show a row that was inserted and taken away again; the count
    // of insertions does.
    const QSignalSpy insertions(&orderBook(), &BookModel::rowsInserted);
    EXPECT_EQ(submit(), notConnected);

    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(broker.count(121) + orderBook().rowCount() + insertions.size(), 0);
    // The three calls of submit took 1, 2 and 3. The direct sendOrderRequest took none.
    EXPECT_EQ(session.requests.nextClientOrderNumber(), 4);
}

TEST_F(SendingOrders, TheSwitchPicksTheRouteAndTheRowShowsAtOnce)
{
    startStreaming();
    for (const bool viaSocket : {false, true}) {
        bORDER_VIA_SOCKET_FOR_ZUNO = viaSocket;
        EXPECT_EQ(submit(), "0|Order Submitted");
        // The newest row stands on top from its sending.
        EXPECT_EQ(orderBook().at(0)->iOrderStatus, C_V_ORDERSTATUS_DEVICEXMITTED);
        EXPECT_TRUE(booksAgree());
        EXPECT_EQ(broker.last(121).channel, viaSocket ? standin::Channel::Interactive : standin::Channel::Web);
    }
    // A streaming session hears of its orders by message, so neither route needs a download.
    EXPECT_EQ(broker.count(-23), 0);
}

TEST_F(SendingOrders, InLiteModeTheRowShowsFromSendingAndTheBookIsLookedUpOnceItIsAccepted)
{
    standin::Request held;
    // The request is kept without an answer, so the row can be seen in its state right after
    // sending.
    broker.next(121).run([&held](const standin::Request& request) { held = request; });
    submit("price=0");
    ASSERT_EQ(orderBook().rowCount(), 1);
    EXPECT_EQ(orderBook().at(0)->statusText(), "CLIENT XMITTED");
    ASSERT_TRUE(eventually([&held] { return held.web != nullptr; }));
    // Only now does the broker book the order and answer it, which sets off the single look-up
    // expected below.
    broker.handToDesk(held);
    ASSERT_TRUE(trafficSettles());
    EXPECT_EQ(broker.count(-23), 1);
    EXPECT_EQ(orderBook().at(0)->oIOrder->getGatewayOrderId(), broker.orders.orders().back().gatewayNo);
    // The trades come only with a refresh.
    EXPECT_EQ(tradeBook().rowCount(), 0);
    // The second round brings the same records again, and they must not add rows.
    for (int refreshes = 0; refreshes < 2; ++refreshes) {
        store().downloadOrderDetails();
        store().downloadTradeDetails();
        EXPECT_TRUE(booksAgree());
    }
    EXPECT_EQ(tradeBook().rowCount(), 1);
}

TEST_F(SendingOrders, AFailedPostIsReportedAndUndone)
{
    startStreaming();
    submit();
    ASSERT_TRUE(booksAgree());
    // "-102" is also what the terminal itself gives for a request that it could not send.
    for (const char* answer : {"1", "-102", "17|No margin"}) {
        // Each answer refuses three requests: a new order, a change and a cancellation. Each must
        // be told by itself, and the books must end as they were.
        host.popups.clear();
        broker.every(121).answer(answer);
        submit();
        modify(*orderBook().at(0), 30, 10000);
        cancel(*orderBook().at(0));
        EXPECT_TRUE(booksAgree()) << answer;
        EXPECT_EQ(host.popups, QStringList(3, notSent));
    }
    EXPECT_EQ(broker.count(-23), 0);

    // This answer is taken as the end of the session: the host is told of an expiry.
    broker.every(121).answer("-100");
    submit();
    EXPECT_TRUE(eventually([this] { return host.expiries == 1; }));
}

TEST_F(SendingOrders, APostThatFindsNoConnectionFreeIsToldOnceAsNotSentAndLeavesNoTrace)
{
    // A request kind used only to keep connections busy, so that it does not disturb the count of
    // order requests.
    constexpr int slowRequest = 9998;
    for (const bool streaming : {false, true}) {
        SCOPED_TRACE(streaming);
        if (streaming) {
            startStreaming();
            bORDER_VIA_SOCKET_FOR_ZUNO = false;
            submit();
        }
        ASSERT_TRUE(booksAgree());
        broker.forgetRequests();
        host.popups.clear();
        QList<standin::Request> held;
        broker.every(slowRequest).run([&held](const standin::Request& request) { held << request; });
        // Takes up every connection that posts may use, with a time limit long enough to last
        // until the test answers them.
        for (int post = 0; post < Http::postConnections; ++post)
            session.Comm->postRequest(standin::message(slowRequest), {&broker, [](const PostOutcome&) {}}, 120s);
        ASSERT_TRUE(received(slowRequest, Http::postConnections));

        const QStringList before = ourBooks();
        const int rows = orderBook().rowCount();
        // The failure is known during the call itself, so it comes back as the result and not
        // later as a popup.
        EXPECT_EQ(submit(), "1|" + notSent);
        if (streaming) {
            const OrderPtr change = OrderManager::setModifyOrder(orderBook().at(0)->oIOrder->clone(), 30);
            change->setPrice("10000");
            EXPECT_EQ(ExchangeManager::sendOrderRequest(session, *change), ExchangeManager::SendResult::NotSent);
        }
        EXPECT_EQ(orderBook().rowCount(), rows);
        EXPECT_EQ(ourBooks(), before);
        // The caller tells the user, and nobody else.
        EXPECT_TRUE(host.popups.isEmpty()) << host.popups.join('\n').toStdString();
        // Gives a request that was merely queued the chance to go out, before the count shows that
        // none did.
        settle();
        EXPECT_EQ(broker.count(121), 0);

        // Answering frees the connections, and the same order then goes through.
        for (const standin::Request& request : held)
            request.answer("0");
        ASSERT_TRUE(webIsIdle());
        EXPECT_EQ(submit(), "0|Order Submitted");
        // Lite mode learns of its orders only by asking.
        if (!streaming)
            store().downloadOrderDetails();
        EXPECT_TRUE(booksAgree());
        // The handler refers to the list declared in this turn, so it has to be removed before
        // that list goes out of scope.
        broker.restore(slowRequest);
    }
}

TEST_F(SendingOrders, AnOrderWhoseOutcomeIsNotKnownIsLookedForAndNotSentAgain)
{
    // One way in which the reply to a posted order can leave its fate open. Without a booking, the
    // order must later be reported as not placed.
    struct Case {
        bool streaming;
        bool viaSocket;
        /// 0 for a connection that closes without one.
        int status;
        const char* body = "";
        bool isBooked = true;
    };
    // The lite cases come first, because the loop turns streaming on and does not turn it off
    // again.
    const auto cases = {Case{false, false, 0}, Case{false, false, 502}, Case{false, true, 0}, Case{false, true, 504},
                        Case{false, false, 200}, Case{false, false, 200, "-101"},
                        Case{false, false, 200, "<html>\xff<b>Sign in to use this network</b></html>"},
                        Case{false, false, 200, "502 Bad Gateway"},
                        // Only the status of the reply says that it is a status, whatever its number.
                        Case{false, false, 302, "0"}, Case{false, false, 600, "1"}, Case{false, false, 500, "", false},
                        Case{false, true, 200, "Error", false}, Case{true, false, 0}, Case{true, false, 504},
                        Case{true, false, 999, "1"}, Case{true, false, 200, "-101"}, Case{true, false, 200, "", false},
                        Case{true, false, 200, "<html>Proxy</html>", false},
                        Case{true, false, 200, "0<html>Welcome</html>", false}};
    int booked = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.streaming << ' ' << each.viaSocket << ' ' << each.status << ' '
                                        << each.body << ' ' << each.isBooked);
        if (each.streaming && !user().isStreaming())
            startStreaming();
        bORDER_VIA_SOCKET_FOR_ZUNO = each.viaSocket;
        host.popups.clear();
        broker.forgetRequests();
        broker.next(121).run([this, each](const standin::Request& request) {
            // The broker books the order, and its stream's word on it is lost.
            if (each.isBooked) {
                // The copy has no web connection, so the desk books the order without replying.
                // The original keeps its connection for the faulty reply below.
                standin::Request unanswered = request;
                unanswered.web = nullptr;
                broker.orders.loseMessagesOfNextRequest();
                broker.handToDesk(unanswered);
            }
            if (each.status == 0)
                request.drop();
            else
                request.answerRaw(each.status, each.body);
        });
        booked += each.isBooked ? 1 : 0;
        submit();
        EXPECT_TRUE(booksAgree());
        EXPECT_EQ(host.popups, QStringList{notKnown});
        EXPECT_GE(broker.count(-23), 1);
        // The terminal looks the order up but does not post it again, which could place it twice.
        EXPECT_EQ(broker.count(121), 1);
        // Nothing more is said when the time for an answer has run out.
        clock.advance(30s);
        EXPECT_TRUE(booksAgree());
        EXPECT_EQ(host.popups.size(), 1);
        EXPECT_EQ(unconfirmedRows(), each.isBooked ? 0 : 1);

        // An order that the broker never had is kept until the settling window has closed.
        passTheSettlingWindow();
        EXPECT_EQ(unconfirmedRows(), 0);
        // Only an order that the broker never booked leads to this second message, once its window
        // has closed.
        EXPECT_EQ(host.popups.filter("was not placed").size(), each.isBooked ? 0 : 1);
    }
    // The broker's book grows over the cases, so the rows left must equal the orders booked so
    // far.
    EXPECT_EQ(orderBook().rowCount(), booked);
    EXPECT_TRUE(host.failures.isEmpty());
}

TEST_F(SendingOrders, ARequestThatNobodyAnswersIsToldOnceAndAnAnswerThatComesLateStillCounts)
{
    // One route and kind of request, with the first reply to a post. A null reply means that the
    // broker says nothing at all.
    struct Case {
        bool viaSocket;
        /// What the broker says to a posted request before it falls silent.
        const char* webAnswer = nullptr;
        int requestType = C_V_ORDER_REQUEST_ENTRY;
    };
    startStreaming();
    submit();
    ASSERT_TRUE(booksAgree());
    // Later orders enter above this one, so the changes find it by its number and not by its
    // place.
    const QString resting = orderBook().at(0)->oIOrder->getGatewayOrderId();
    for (const Case& each :
         {Case{true}, Case{false, "0"}, Case{false}, Case{true, nullptr, C_V_ORDER_REQUEST_MODIFY},
          Case{false, "0", C_V_ORDER_REQUEST_MODIFY}, Case{true, nullptr, C_V_ORDER_REQUEST_CANCEL}}) {
        SCOPED_TRACE(testing::Message() << each.viaSocket << ' ' << (each.webAnswer ? each.webAnswer : "-") << ' '
                                        << each.requestType);
        bORDER_VIA_SOCKET_FOR_ZUNO = each.viaSocket;
        host.popups.clear();
        standin::Request held;
        broker.next(121).run([&held, &each](const standin::Request& request) {
            held = request;
            if (each.webAnswer)
                request.answer(each.webAnswer);
        });
        const OrderDetailsPtr row = store().findOrder(resting);
        if (each.requestType == C_V_ORDER_REQUEST_ENTRY)
            submit();
        else if (each.requestType == C_V_ORDER_REQUEST_MODIFY)
            modify(*row, 30, 10010);
        else
            cancel(*row);
        ASSERT_TRUE(eventually([&held] { return held.web || held.socket; }));
        // Where a reply was given, it has to arrive before the clock moves. A post without one
        // would keep the web busy, so that wait is skipped.
        ASSERT_TRUE(!each.webAnswer || webIsIdle());
        const auto downloads = broker.count(-23);
        // At 29 s nothing may be said yet. The one second that follows completes the 30 and brings
        // exactly one notice and one download.
        clock.advance(29s);
        settle();
        EXPECT_TRUE(host.popups.isEmpty());

        clock.advance(1s);
        EXPECT_TRUE(eventually([&] { return broker.count(-23) == downloads + 1; }));
        EXPECT_EQ(host.popups, QStringList{unanswered});
        // A post is given longer than that before it is given up.
        clock.advance(RequestLife::postTimeLimit - RequestLife::answerTimeLimit);
        EXPECT_TRUE(booksAgree());
        EXPECT_EQ(host.popups.size(), 1);

        held.web = nullptr;
        // The broker acts only now, long after the notice, and its messages must still bring the
        // row up to date.
        broker.handToDesk(held);
        EXPECT_TRUE(booksAgree());
    }
    // The resting order and the six cases make seven requests. Three of the cases are new orders,
    // so four rows remain.
    EXPECT_EQ(broker.count(121), 7);
    EXPECT_EQ(orderBook().rowCount(), 4);
}

TEST_F(SendingOrders, InLiteModeTheInteractiveRouteTakesMessagesAndReportsRefusals)
{
    bORDER_VIA_SOCKET_FOR_ZUNO = true;
    const BusRecorder bus{123};
    for (const char* answer :
         {"63=CV3.0|64=123|23=1|10=1|28=700001|", "63=CV3.0|64=123|23=1|10=2|19=RMS rejected|", "0", "1"}) {
        broker.next(121).answer(answer);
        submit();
        ASSERT_TRUE(trafficSettles());
    }
    EXPECT_EQ(bus.messages.size(), 2);
    EXPECT_EQ(host.popups, (QStringList{"RMS rejected", notSent}));
}

TEST_F(SendingOrders, ADownloadThatListsALostAcknowledgementsOrderAnswersItsRequest)
{
    startStreaming();
    bORDER_VIA_SOCKET_FOR_ZUNO = true;
    // The order is booked, but the stream's word on it never comes, so only the download can show
    // it.
    broker.orders.loseMessagesOfNextRequest();
    submit();
    ASSERT_TRUE(trafficSettles());
    clock.advance(10s);
    store().downloadOrderDetails();
    EXPECT_TRUE(booksAgree());
    // In all 40 s have now passed, beyond the 30 s limit. No notice appears, because the listed
    // order counted as the answer.
    clock.advance(30s);
    ASSERT_TRUE(trafficSettles());
    EXPECT_TRUE(host.popups.isEmpty());
}

TEST_F(SendingOrders, AnEmptyBookDoesNotTakeAwayAnOrderWhoseOutcomeIsUnknownWhileOthersAreHeld)
{
    startStreaming();
    bORDER_VIA_SOCKET_FOR_ZUNO = true;
    submit();
    ASSERT_TRUE(booksAgree());
    host.popups.clear();

    broker.orders.loseMessagesOfNextRequest();
    // The download that follows the notice comes back empty. That must remove neither the
    // confirmed order nor the unknown one.
    broker.next(-23).answer("");
    submit();
    clock.advance(30s);
    ASSERT_TRUE(trafficSettles());
    EXPECT_EQ(host.popups, QStringList{unanswered});
    EXPECT_EQ(orderBook().rowCount(), 2);

    store().downloadOrderDetails();
    EXPECT_TRUE(booksAgree());
}

TEST_F(SendingOrders, AChangeWithoutAnswerIsToldOnceAlsoWhenItsSocketGoes)
{
    startStreaming();
    bORDER_VIA_SOCKET_FOR_ZUNO = true;
    submit();
    ASSERT_TRUE(booksAgree());
    host.popups.clear();
    broker.next(121).withhold();
    // The download after the notice fails as well, so the row still shows the change.
    broker.every(-23).status(500);
    modify(*orderBook().at(0), 30, 10010);
    clock.advance(30s);
    ASSERT_TRUE(trafficSettles());
    EXPECT_EQ(host.popups, QStringList{unanswered});
    // The request is already reported as unanswered, so losing the connection must not report it
    // again.
    session.requests.loseConnection();
    EXPECT_EQ(host.popups.size(), 1);
}

TEST_F(SendingOrders, AnUnknownChangeSaysSoUntilTheBrokersValuesComeAndIsToldWhenItsWindowCloses)
{
    // One kind of change, with the name that failures are traced by.
    struct Case {
        const char* name;
        bool isModification;
        /// Whether the broker makes the change, late.
        bool isMade;
    };
    startStreaming();
    bORDER_VIA_SOCKET_FOR_ZUNO = true;
    for (const Case& each : {Case{"modification", true, false}, Case{"cancellation", false, false},
                             Case{"modification made late", true, true}}) {
        SCOPED_TRACE(each.name);
        submit();
        ASSERT_TRUE(booksAgree());
        host.popups.clear();
        // New orders enter on top, so the bottom row is the oldest one.
        const OrderDetailsPtr row = orderBook().at(orderBook().rowCount() - 1);
        standin::Request held;
        broker.next(121).run([&held](const standin::Request& request) { held = request; });
        // With downloads failing, no broker's values can come in, and the row keeps its
        // unconfirmed state for the check below.
        broker.every(-23).status(500);
        if (each.isModification)
            modify(*row, 30, 10010);
        else
            cancel(*row);
        ASSERT_TRUE(eventually([&held] { return held.socket != nullptr; }));
        clock.advance(30s);
        ASSERT_TRUE(trafficSettles());
        EXPECT_EQ(row->statusText(), each.isModification ? "MODIFY NOT CONFIRMED" : "CANCEL NOT CONFIRMED");

        broker.restore(-23);
        if (each.isMade) {
            // The late change is made without a message, so the download alone has to show it.
            broker.orders.loseMessagesOfNextRequest();
            broker.handToDesk(held);
        }
        store().downloadOrderDetails();
        // The row has a gateway number, so it is compared even while its change is unconfirmed. It
        // must therefore show the broker's values again.
        EXPECT_TRUE(booksAgree());
        // A book that does not show the change made shows the broker's values, and that the change may still come.
        EXPECT_EQ(row->statusText(), each.isMade           ? "PENDING"
                                     : each.isModification ? "MODIFY NOT CONFIRMED"
                                                           : "CANCEL NOT CONFIRMED");
        // The late modification leaves 30 pending. In the other cases the 100 of the original
        // order stand.
        EXPECT_EQ(row->iPendingQty, each.isMade ? 30 : 100);

        passTheSettlingWindow();
        EXPECT_EQ(host.popups.filter("The broker has not confirmed your").size(), each.isMade ? 0 : 1);
        EXPECT_TRUE(session.requests.unsettledWarning().isEmpty());
        EXPECT_TRUE(booksAgree());
    }
}

TEST_F(SendingOrders, AnOutcomeIsUnsettledUntilAWholeBookHasComeBackSinceTheWindowClosed)
{
    EXPECT_TRUE(session.requests.unsettledWarning().isEmpty());
    broker.every(-23).status(500);
    broker.next(121).answer("-101");
    submit();
    ASSERT_TRUE(trafficSettles());
    EXPECT_EQ(host.popups.first(), notKnown);
    EXPECT_FALSE(session.requests.unsettledWarning().isEmpty());

    broker.restore(-23);
    // This download succeeds and does not list the order, yet the window is still open. The broker
    // may book it later, so nothing is settled.
    store().downloadOrderDetails();
    ASSERT_TRUE(trafficSettles());
    EXPECT_FALSE(session.requests.unsettledWarning().isEmpty());
    EXPECT_EQ(unconfirmedRows(), 1);

    // The book that the closing window asks for fails, so it is asked for again each minute.
    broker.every(-23).status(500);
    passTheSettlingWindow();
    EXPECT_FALSE(session.requests.unsettledWarning().isEmpty());
    broker.restore(-23);
    // The first look-up after the window gets a whole book. Only this removes the row, ends the
    // warning and tells the user that the order was not placed.
    clock.advance(RequestLife::lookUpAfterWindow);
    ASSERT_TRUE(trafficSettles());
    EXPECT_TRUE(session.requests.unsettledWarning().isEmpty());
    EXPECT_EQ(orderBook().rowCount(), 0);
    EXPECT_EQ(host.popups.filter("was not placed").size(), 1);
}

TEST_F(SendingOrders, UnknownOrdersDueTogetherShareOneDownloadAtEachLookUpTime)
{
    startStreaming();
    bORDER_VIA_SOCKET_FOR_ZUNO = true;
    // None of the orders gets an answer, so all 40 become unknown at the same moment.
    broker.every(121).withhold();
    for (int order = 0; order < 40; ++order)
        submit();
    ASSERT_TRUE(trafficSettles());
    ASSERT_EQ(broker.count(121), 40);
    // The notice and the look-ups come at the same moments for all of them.
    auto elapsed = 0s;
    for (const auto time : {30s, 60s, 120s, 300s}) {
        SCOPED_TRACE(time.count());
        broker.forgetRequests();
        // The times count from the sending, and exchange hands back the previous one while storing
        // the new. The steps are thus 30, 30, 60 and 180 s.
        clock.advance(time - std::exchange(elapsed, time));
        ASSERT_TRUE(trafficSettles());
        EXPECT_EQ(broker.count(-23), 1);
    }
}

TEST_F(SendingOrders, InLiteModeALateAcceptanceIsLookedUpUntilTheBookListsIt)
{
    standin::Request held;
    broker.next(121).run([&held](const standin::Request& request) { held = request; });
    submit();
    ASSERT_TRUE(eventually([&held] { return held.web != nullptr; }));
    ASSERT_EQ(orderBook().rowCount(), 1);
    clock.advance(30s);
    EXPECT_EQ(orderBook().at(0)->statusText(), "NOT CONFIRMED");
    // The notice at 30 s has its own look-up. Waiting for it here keeps the failure set below for
    // the later one.
    ASSERT_TRUE(eventually([this] { return broker.count(-23) == 1; }));

    // The broker books it at 35 s and says "0", and the look-up that follows fails.
    clock.advance(5s);
    broker.next(-23).status(500);
    broker.handToDesk(held);
    ASSERT_TRUE(trafficSettles());
    EXPECT_EQ(orderBook().at(0)->oIOrder->getGatewayOrderId(), "");
    // The 25 s bring the clock to 60 s, when the next look-up is due. It finds the order that the
    // failed one could not show.
    clock.advance(25s);
    ASSERT_TRUE(trafficSettles());
    EXPECT_EQ(orderBook().at(0)->oIOrder->getGatewayOrderId(), broker.orders.orders().back().gatewayNo);
    EXPECT_TRUE(booksAgree());
    passTheSettlingWindow();
    EXPECT_EQ(host.popups.filter("was not placed").size(), 0);
    EXPECT_EQ(orderBook().rowCount(), 1);
}

TEST_F(SendingOrders, AnOrderToldAsNotPlacedOrFailedThatTheBrokerListsLaterIsToldOnceAsPlacedAfterAll)
{
    // A case in which the user was first told that the order failed or was not placed, although
    // the broker books it later.
    struct Case {
        const char* name;
        bool streaming;
        /// What the web server answers, or nothing for a silence.
        const char* answer = nullptr;
        /// When the broker books it, from its sending.
        std::chrono::seconds bookedAt = 310s;
    };
    for (const Case& each :
         {Case{"lite, not placed, 310 s", false, "-101"}, Case{"lite, not placed, 420 s", false, "-101", 420s},
          Case{"lite, refused", false, "1", 10s}, Case{"socket, not placed, 310 s", true},
          Case{"socket, not placed, 420 s", true, nullptr, 420s}, Case{"posted, refused", true, "1", 10s}}) {
        SCOPED_TRACE(each.name);
        if (each.streaming && !user().isStreaming())
            startStreaming();
        // A streaming case without a web answer goes over the socket, where the silence itself
        // makes the outcome unknown.
        bORDER_VIA_SOCKET_FOR_ZUNO = each.streaming && !each.answer;
        host.popups.clear();
        standin::Request held;
        broker.next(121).run([&held, &each](const standin::Request& request) {
            held = request;
            if (each.answer)
                request.answer(each.answer);
        });
        submit();
        ASSERT_TRUE(eventually([&held] { return held.web || held.socket; }));
        ASSERT_TRUE(trafficSettles());
        const auto sentAt = clock.now();
        // Time moves in steps of 10 s, so each look-up gets its answer on the way. At 310 s and
        // 420 s the order has already been reported as not placed.
        while (clock.now().secsTo(sentAt.addSecs(each.bookedAt.count())) > 0) {
            clock.advance(10s);
            ASSERT_TRUE(trafficSettles());
        }
        const bool isRefused = each.answer && QString(each.answer) == "1";
        EXPECT_EQ(host.popups.filter(isRefused ? notSent : "was not placed").size(), 1);
        const auto rows = orderBook().rowCount();

        // Without its web connection the held request gets no second reply, and the booking is
        // learned from the stream or a download.
        held.web = nullptr;
        broker.handToDesk(held);
        if (!each.streaming)
            store().downloadOrderDetails();
        ASSERT_TRUE(trafficSettles());
        EXPECT_EQ(host.popups.filter("placed after all").size(), 1) << host.popups.join('\n').toStdString();
        EXPECT_EQ(host.popups.filter("Confirmed").size(), 0) << host.popups.join('\n').toStdString();
        // The row had been taken away with the first report, so the late order has to bring one
        // back.
        EXPECT_EQ(orderBook().rowCount(), rows + 1);
        store().downloadOrderDetails();
        EXPECT_TRUE(booksAgree());
        // Listing the same order again must not repeat the message.
        EXPECT_EQ(host.popups.filter("placed after all").size(), 1);
    }
}

/// Bursts of requests and market events, each begun before the answers to the one before are in.
class RandomTrading : public SendingOrders {
protected:
    // Gives 10100 to 10200 in steps of 5, around the 101.50 at which ALPHA starts. Prices this
    // close make many orders meet the market.
    qint64 anyPrice() { return 10100 + 5 * random.bounded(21); }
    QString anyTypedPrice() { return alpha.priceText(anyPrice()); }
    bool oneIn(int chances) { return random.bounded(chances) == 0; }

    // Goes through the broker's orders but judges by our own row, which may lag behind. A change
    // can therefore reach the broker for an order that is no longer pending there. Returns null
    // when no row is pending.
    OrderDetailsPtr anyPendingRow()
    {
        QList<OrderDetailsPtr> rows;
        for (const standin::Order& order : broker.orders.orders()) {
            if (const auto row = store().findOrder(order.gatewayNo);
                row && row->iOrderStatus == C_V_ORDERSTATUS_PENDING)
                rows << row;
        }
        return rows.isEmpty() ? nullptr : rows[random.bounded(rows.size())];
    }

    void enter()
    {
        const bool buys = oneIn(2);
        const QString price = anyTypedPrice();
        // All kinds are written out and one is drawn. The fixed prices are the ends of the range,
        // the lowest for a buyer and the highest for a seller, where an order is most likely to
        // rest.
        const QStringList kinds{"price=" + price,
                                "price=" + price + ", disclosed=20",
                                "price=" + price + ", type=SL, trigger=" + price,
                                buys ? "price=101.00" : "price=102.00",
                                "price=" + price + ", validity=IOC",
                                "price=0, request=4"};
        const QString changes = kinds[random.bounded(kinds.size())] + (buys ? ", side=BUY" : ", side=SELL");
        ASSERT_EQ(submit(changes), "0|Order Submitted") << changes;
    }

    void change(const OrderDetails& row)
    {
        // A quarter of the changes are cancellations. The rest set a quantity from 1 to 149, as
        // the upper bound is excluded, and half of them keep the price.
        if (oneIn(4))
            cancel(row);
        else
            modify(row, random.bounded(1, 150), oneIn(2) ? anyPrice() : toInt64(row.oIOrder->getPrice()));
    }

    // Brings in one of six disturbances: a refusal, a repeated message, an old trade sent again, a
    // trade download, or an order book that is newer or older than the stream. None of them may
    // leave the books different.
    void misbehave()
    {
        const auto& trades = broker.orders.trades();
        switch (random.bounded(6)) {
        case 0:
            broker.orders.rejectNextOrder("Refused", OrderDesk::Refuser(random.bounded(3)));
            break;
        case 1:
            broker.orders.repeatNextMessage(QList{122, 123, 124, 150}[random.bounded(4)]);
            break;
        case 2:
            if (!trades.empty())
                broker.push(standin::message(124, trades[random.bounded(quint32(trades.size()))].record()));
            break;
        case 3:
            store().downloadTradeDetails();
            break;
        case 4:
            // A reply that overtakes the stream.
            store().processOrderDownloadResponse(broker.orders.orderRecords().join("^^"));
            break;
        default:
            // A reply that the stream overtakes.
            broker.next(-23).run([this](const standin::Request& request) {
                // The reply is written now but sent 3 ms later, so messages can arrive first and
                // the older book must not undo them. The request is copied, because the reference
                // ends with this call.
                const QString reply = broker.orders.orderRecords().join("^^");
                QTimer::singleShot(3, &broker, [request, reply] { request.answer(reply); });
            });
            store().downloadOrderDetails();
        }
    }

    // With a pending row, ten equal chances give one new order, three changes, three fills, two
    // disturbances and one price move. Without one, it always enters an order.
    void act()
    {
        const OrderDetailsPtr row = anyPendingRow();
        const int action = random.bounded(10);
        if (!row || action < 1)
            enter();
        else if (action < 4)
            change(*row);
        else if (action < 7)
            broker.orders.fill(row->oIOrder->getGatewayOrderId(), random.bounded(1, 40));
        else if (action < 9)
            misbehave();
        else
            broker.market.setPrice(alpha, anyPrice());
    }

    void trade(quint32 seed)
    {
        // A fixed seed gives the same sequence of draws on each run; another seed gives another
        // course.
        random.seed(seed);
        startStreaming();
        for (int burst = 0; burst < 45; ++burst) {
            // Sent in pieces, the stream lags behind the downloads.
            broker.wire.largestPiece = oneIn(3) ? 400 : 0;
            for (int actions = random.bounded(1, 9); actions > 0; --actions) {
                act();
                // Zero to three turns of the event loop between actions leave earlier requests at
                // different stages when the next one starts.
                for (int turns = random.bounded(4); turns > 0; --turns)
                    settle();
            }
            // The books may differ during a burst, so they are compared only after its traffic has
            // settled.
            ASSERT_TRUE(booksAgree()) << "after burst " << burst;
        }
        // Without enough trades, equal books would prove little.
        EXPECT_GT(tradeBook().rowCount(), 20);
    }

    QRandomGenerator random;
    // The broker belongs to a base fixture and so exists before this reference is bound to its
    // instrument.
    const standin::Instrument& alpha = broker.market.instrument("ALPHA");
};

TEST_F(RandomTrading, OverTheSocketLeavesTheBooksEqualToTheBrokers)
{
    bORDER_VIA_SOCKET_FOR_ZUNO = true;
    trade(1);
}

TEST_F(RandomTrading, OverTheWebLeavesTheBooksEqualToTheBrokers)
{
    trade(2);
}

} // namespace
