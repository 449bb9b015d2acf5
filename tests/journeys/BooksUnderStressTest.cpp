#include "bl/trading/requests/RequestLife.h"
#include "common/Settings.h"
#include "support/ui/TradingTerminal.h"
#include "ui/components/Alerts.h"

#include <QRandomGenerator>

using standin::OrderDesk;
using namespace std::chrono_literals;

namespace {

/// A user who buys, sells, modifies and cancels from the screens while the broker fills, refuses, repeats itself and
/// sends its messages out of order, books an order only after the notice now and then, and the socket drops now and
/// then, also under a request.
class BooksUnderStress : public TradingTerminal {
protected:
    bool oneIn(int chances) { return random.bounded(chances) == 0; }
    QString anyPrice(int from) { return QString::number(from + random.bounded(0, 5) * 0.05, 'f', 2); }

    /// An open order of the user, or nothing.
    QString anyPendingOrder()
    {
        QStringList open;
        for (const standin::Order& order : broker.orders.orders()) {
            if (order.status == standin::Order::Pending && order.client == "TRADER")
                open << order.gatewayNo;
        }
        return open.isEmpty() ? QString() : open[random.bounded(open.size())];
    }

    /// The order in which the broker is to send the messages about the next request.
    QList<int> anyOrderOfMessages()
    {
        QList<int> codes{122, 123, 124, 150};
        std::shuffle(codes.begin(), codes.end(), random);
        return codes;
    }

    /// Sends a request that the broker holds while the socket drops, and serves after its return or never.
    void dropTheSocketUnder(const QString& order)
    {
        // Sockets that have lasted a while are opened again at once.
        clock.advance(std::chrono::seconds(11));
        held.reset();
        broker.next(121).run([this](const standin::Request& request) { held = request; });
        const int request = broker.orders.order(order).isStop() ? 2 : random.bounded(3);
        if (request == 0) {
            openTicket("ALPHA");
            enter({.quantity = QString::number(random.bounded(1, 150)), .price = anyPrice(100)});
            submitAndConfirm();
        } else if (request == 1) {
            openDetails(order);
            tapButton(zuno, "Modify");
            const bool buys = broker.orders.order(order).side == standin::Buy;
            enter({.quantity = QString::number(random.bounded(1, 150)), .price = anyPrice(buys ? 99 : 102)});
            submitAndConfirm();
        } else {
            openDetails(order);
            tapButton(zuno, "Cancel");
            ASSERT_TRUE(shows("Do you want to submit cancel order ? "));
            tapButton(zuno, "Yes");
        }
        ASSERT_TRUE(eventually([this] { return held.has_value(); }));
        heldAt = clock.now();

        const auto logins = broker.count(255);
        broker.closeSockets(standin::Channel::Interactive);
        ASSERT_TRUE(received(255, int(logins) + 1) && eventually([this] {
                        return session().user->bBroadcastPortConnect && session().user->bIntractivePortConnect;
                    }));
        const bool served = oneIn(2);
        if (served)
            broker.handToDesk(*held);
        // A notice goes once the broker's book shows what became of its request.
        const QStringList messages = dismissMessages();
        EXPECT_TRUE(served || !messages.filter("before your order request was confirmed").isEmpty());
    }

    /// Places an order that the broker books only after the notice, at 35 or 90 seconds, and then answers. The user
    /// looks at the books all the while.
    void bookSlowly()
    {
        held.reset();
        broker.next(121).run([this](const standin::Request& request) { held = request; });
        openTicket("ALPHA");
        enter({.quantity = QString::number(random.bounded(1, 150)), .price = anyPrice(100)});
        submitAndConfirm();
        ASSERT_TRUE(eventually([this] { return held.has_value(); }));
        heldAt = clock.now();
        // The post is open meanwhile, so the boxes are read as they come.
        const auto readBoxes = [this] {
            while (dynamic_cast<Alerts*>(topPopUp(zuno)))
                tapButton(zuno, "OK");
        };
        readBoxes();
        letTimePass(oneIn(2) ? 35s : 90s, [&] {
            readBoxes();
            EXPECT_TRUE(booksHoldTrue());
        });
        broker.handToDesk(*held);
    }

    /// Each order that the broker holds is on the screen, and the screen holds no order that the broker does not hold,
    /// unless it is marked not confirmed and its window still runs, or is still awaited. Trades are as the broker's.
    testing::AssertionResult booksHoldTrue()
    {
        const ShownBook book = orderBook();
        for (const standin::Order& order : broker.orders.orders()) {
            if (book.placeOf(order.gatewayNo) < 0)
                return testing::AssertionFailure() << "order " << order.gatewayNo.toStdString() << " is not shown";
        }
        const auto runs = [this](std::chrono::seconds span) {
            return heldAt && clock.now() < heldAt->addSecs(span.count());
        };
        const QStringList brokers = brokersBooks();
        QStringList shown = shownBooks();
        // An order that is still awaited shows as sent, with no number yet.
        if (runs(RequestLife::answerTimeLimit))
            shown.removeIf([](const QString& line) { return line.startsWith(' '); });
        if (runs(RequestLife::settlingWindow))
            shown.removeIf([](const QString& line) { return line.contains("NOT CONFIRMED"); });
        for (const QString& line : shown) {
            if (!brokers.contains(line))
                return testing::AssertionFailure() << "the screen shows " << line.toStdString() << "\nthe broker holds "
                                                   << brokers.join("\n").toStdString();
        }
        if (brokers.filter(" trade ") != shown.filter(" trade "))
            return testing::AssertionFailure() << "the trades differ";
        return testing::AssertionSuccess();
    }

    void act()
    {
        const QString order = anyPendingOrder();
        if (streaming && oneIn(5))
            broker.orders.reorderNext(anyOrderOfMessages());
        int action = order.isEmpty() ? 0 : random.bounded(11);
        // A stop-loss order is only cancelled, as a new price would have to suit its trigger.
        if (action == 1 && broker.orders.order(order).isStop())
            action = 2;
        if (action == 0 && oneIn(4)) {
            // A stop-loss buy that the market's rise triggers.
            openTicket("ALPHA");
            enter({.type = "SL",
                   .quantity = QString::number(random.bounded(1, 150)),
                   .price = "103.00",
                   .trigger = anyPrice(102)});
            submitAndConfirm();
            dismissMessages();
        } else if (action == 0) {
            if (oneIn(2))
                buy("ALPHA", random.bounded(1, 150), anyPrice(100));
            else
                sell("ALPHA", random.bounded(1, 150), anyPrice(102));
        } else if (action < 3 && oneIn(3)) {
            // A fill that the broker makes just before the change reaches it.
            broker.next(121).run([this, order, quantity = random.bounded(1, 60)](const standin::Request& request) {
                broker.orders.fill(order, quantity);
                broker.handToDesk(request);
            });
            if (action == 1)
                modify(order, {.quantity = QString::number(random.bounded(1, 150)), .price = anyPrice(99)});
            else
                cancel(order);
        } else if (action == 1) {
            const bool buys = broker.orders.order(order).side == standin::Buy;
            modify(order, {.quantity = QString::number(random.bounded(1, 150)), .price = anyPrice(buys ? 99 : 102)});
        } else if (action == 2) {
            cancel(order);
        } else if (action < 5) {
            broker.orders.fill(order, random.bounded(1, 60));
        } else if (action == 5) {
            broker.orders.rejectNextOrder("Refused", OrderDesk::Refuser(random.bounded(3)));
        } else if (action == 6) {
            broker.orders.repeatNextMessage(QList{122, 123, 124, 150}[random.bounded(4)]);
        } else if (action == 7 && oneIn(2)) {
            // An order that the dealer enters for the client, which the terminal hears of first by its response.
            broker.orders.place(alpha, standin::Buy, random.bounded(1, 150), 9900);
        } else if (action == 7) {
            // The market moves across the limits, and fills what it crosses.
            broker.market.setPrice(alpha, 9950 + 50 * random.bounded(9));
        } else if (action == 9 && streaming) {
            // A fill while the socket is down is heard of only through the downloads after its return, which comes
            // at once for sockets that have lasted a while.
            clock.advance(std::chrono::seconds(11));
            const auto logins = broker.count(255);
            broker.closeSockets(standin::Channel::Interactive);
            ASSERT_TRUE(acknowledge("Connection lost."));
            broker.orders.fill(order, random.bounded(1, 60));
            ASSERT_TRUE(received(255, int(logins) + 1) && eventually([this] {
                            return session().user->bBroadcastPortConnect && session().user->bIntractivePortConnect;
                        }));
        } else if (action == 10 && streaming && Constants::bORDER_VIA_SOCKET_FOR_ZUNO) {
            dropTheSocketUnder(order);
        } else if (action == 8 && oneIn(2)) {
            bookSlowly();
        } else {
            // A download that races the stream.
            tapButton(reveal(oneIn(2) ? Holder::OrderBook : Holder::TradeBook), "Refresh");
        }
        dismissMessages();
        if (!streaming) {
            tapButton(reveal(Holder::OrderBook), "Refresh");
            tapButton(reveal(Holder::TradeBook), "Refresh");
            dismissMessages();
        }
    }

    /// Acts at random and compares the books after each step.
    void actAndCompare(int steps)
    {
        for (int step = 0; step < steps; ++step) {
            act();
            ASSERT_TRUE(booksHoldTrue()) << "after step " << step;
            // A request whose outcome is not known keeps its row, marked so, until the broker's book settles it, or
            // its window closes.
            if (showsUnconfirmed()) {
                letTimePass(RequestLife::settlingWindow, [&] {
                    dismissMessages();
                    ASSERT_TRUE(booksHoldTrue()) << "in the window after step " << step;
                });
                dismissMessages();
            }
            ASSERT_EQ(shownBooks(), brokersBooks()) << "after step " << step;
            ASSERT_EQ(orderBook().rows.size(), broker.orders.orders().size()) << "after step " << step;
        }
    }

    QRandomGenerator random;
    /// A request that the broker has kept from its desk.
    std::optional<standin::Request> held;
    /// When the newest held request was sent.
    std::optional<QDateTime> heldAt;
    /// In Lite mode the books change only on refresh, which the user taps after each step.
    bool streaming = true;
};

TEST_F(BooksUnderStress, TheScreensShowWhatTheBrokerHoldsByEitherRoute)
{
    for (const bool bySocket : {true, false}) {
        SCOPED_TRACE(bySocket ? "by socket" : "by web");
        random.seed(bySocket ? 11 : 12);
        if (!bySocket) {
            restart();
            broker.loginAnswer.tail[standin::LoginAnswer::OrderRouting] = "N";
        }
        logIn();
        actAndCompare(30);
    }
    EXPECT_GT(broker.orders.trades().size(), 10u);
}

TEST_F(BooksUnderStress, LiteBooksShowWhatTheBrokerHoldsAfterEachRefresh)
{
    random.seed(13);
    streaming = false;
    logIn(Mode::Lite);
    actAndCompare(30);
}

} // namespace
