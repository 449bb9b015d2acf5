/*
 * Checks that the terminal's books end equal to the broker's, and that the user hears of each
 * trade once, when the messages about an order arrive in an unusual order. A `Reordering`
 * describes one case: the request, the order of its message codes, and optionally a refusal or a
 * trade that races the request. `send` arranges this at the broker, performs the request on the
 * screens and returns the boxes that were shown. The test then compares books and trade numbers,
 * for orders sent by socket and again for orders that aren't.
 */
#include "support/ui/TradingTerminal.h"

using standin::OrderDesk;

namespace {

constexpr int response = 122;
constexpr int acknowledgement = 123;
constexpr int trade = 124;

enum class RequestKind { Entry, Modify, Cancel };

/// A request whose messages the broker sends in another order than it made them.
struct Reordering {
    // Also becomes the test's name through `PrintTo`, so it must be unique and hold nothing but
    // letters, digits and underscores.
    const char* name;
    RequestKind request;
    /// The codes in the order of sending.
    QList<int> codes;
    /// Of a buy, and of a modification that ALPHA's 101.50 fills at once when it is above.
    const char* price = "99";
    /// For a refused request.
    std::optional<OrderDesk::Refuser> refuser = std::nullopt;
    /// Part of the order trades just before the request reaches the broker, and that trade is reordered too.
    int racingFill = 0;
};

// GoogleTest finds this by the argument's type. `PrintToStringParamName` uses it to name the
// cases, which would otherwise get a dump of the struct's bytes.
void PrintTo(const Reordering& reordering, std::ostream* out)
{
    *out << reordering.name;
}

/// The user trades while the broker's messages about each request overtake one another.
class MessagesOutOfOrder : public TradingTerminal, public testing::WithParamInterface<Reordering> {
protected:
    /// Gives the user a resting buy of 100 ALPHA at 99.00.
    QString restingOrder()
    {
        // At 99 the buy stays below the 101.50 at which ALPHA would fill it, so it is still open
        // for the request under test.
        const QString order = buy("ALPHA", 100, "99");
        EXPECT_EQ(broker.orders.order(order).status, standin::Order::Pending);
        return order;
    }

    /// Sends the request from the screens and gives the boxes that the user reads after it.
    QStringList send(const Reordering& reordering, const QString& order)
    {
        // The refusal and the new order of messages are arranged here, after any resting order was
        // placed, so that they apply to the request under test and not to that order.
        if (reordering.refuser)
            broker.orders.rejectNextOrder("Refused", *reordering.refuser);
        broker.orders.reorderNext(reordering.codes);
        if (reordering.racingFill > 0) {
            // Catches the request before the broker's desk sees it. Messages are held first, so
            // that the trade's message waits and can be reordered with the answers to the request.
            // With 30 of 100 filled, a cancellation then finds 70 left.
            broker.next(121).run([this, order, quantity = reordering.racingFill](const standin::Request& request) {
                broker.orders.holdMessages();
                broker.orders.fill(order, quantity);
                broker.handToDesk(request);
            });
        }

        switch (reordering.request) {
        case RequestKind::Entry:
            openTicket("ALPHA");
            // A price of 99 leaves the order resting, and 105 trades at once, which is what yields
            // a trade message to reorder.
            enter({.quantity = "100", .price = reordering.price});
            submitAndConfirm();
            break;
        case RequestKind::Modify:
            openDetails(order);
            tapButton(zuno, "Modify");
            enter({.quantity = "80", .price = reordering.price});
            submitAndConfirm();
            break;
        case RequestKind::Cancel:
            openDetails(order);
            tapButton(zuno, "Cancel");
            EXPECT_TRUE(shows("Do you want to submit cancel order ? "));
            tapButton(zuno, "Yes");
            break;
        }
        return dismissMessages();
    }
};

TEST_P(MessagesOutOfOrder, TheBooksEndAsTheBrokersAndEachFillIsToldOnce)
{
    const Reordering& reordering = GetParam();
    for (const char* bySocket : {"Y", "N"}) {
        SCOPED_TRACE(QString("orders by socket: ") + bySocket);
        // The second pass needs a fresh terminal, and the routing is changed before the login
        // because the login answer carries it.
        if (*bySocket == 'N')
            restart();
        broker.loginAnswer.tail[standin::LoginAnswer::OrderRouting] = bySocket;
        logIn();
        // An entry makes its own order, so it has none to start from, and `send` doesn't read the
        // empty number in that case.
        const QString order = reordering.request == RequestKind::Entry ? QString() : restingOrder();
        // Taken after the resting order, so that the trades counted below are those that came with
        // the request.
        const auto tradesBefore = broker.orders.trades().size();

        const QStringList boxes = send(reordering, order);
        // The boxes are dismissed by now. Should the books differ, the texts that the user saw are
        // printed with the failure.
        ASSERT_EQ(shownBooks(), brokersBooks()) << boxes.join('\n').toStdString();

        QStringList told;
        // A box starts with "TRADE: NO " and then the trade's number, which is the third word and
        // so section 2 when counted from 0.
        for (const QString& box : boxes.filter("TRADE: NO "))
            told << box.section(' ', 2, 2);
        QStringList made;
        for (std::size_t i = tradesBefore; i < broker.orders.trades().size(); ++i)
            made << broker.orders.trades()[i].number;
        // Comparing the lists, and not just their sizes, catches a trade told twice, left out or
        // told out of turn. Without a trade both are empty.
        EXPECT_EQ(told, made) << boxes.join('\n').toStdString();

        // The order still takes its fills as any other does.
        const auto trades = broker.orders.trades().size();
        const QString last = broker.orders.orders().back().gatewayNo;
        // A cancelled or fully filled order can take no more, so the extra fill is tried on an
        // open one alone. It must bring exactly one box and one trade.
        if (broker.orders.order(last).isOpen()) {
            broker.orders.fill(last, 1);
            EXPECT_EQ(dismissMessages().filter("TRADE: NO ").size(), 1);
            EXPECT_EQ(broker.orders.trades().size(), trades + 1);
        }
        EXPECT_EQ(shownBooks(), brokersBooks());
    }
}

// The trade code is listed just where a trade will happen: with a price of 105, or with a racing
// fill of 30. The fields are given by position, so "99" and `std::nullopt` are spelled out
// wherever a later field is set.
INSTANTIATE_TEST_SUITE_P(
    Every, MessagesOutOfOrder,
    testing::Values(
        Reordering{"AnEntrysResponseBeforeItsAcknowledgement", RequestKind::Entry, {response, acknowledgement}},
        Reordering{"AnEntrysTradeBeforeItsResponse", RequestKind::Entry, {acknowledgement, trade, response}, "105"},
        Reordering{
            "AnEntrysAcknowledgementAfterItsTrade", RequestKind::Entry, {response, trade, acknowledgement}, "105"},
        Reordering{
            "AnEntrysTradeBeforeItsAcknowledgement", RequestKind::Entry, {trade, acknowledgement, response}, "105"},
        Reordering{"AnEntrysMessagesBackwards", RequestKind::Entry, {trade, response, acknowledgement}, "105"},
        Reordering{"ARefusedEntrysResponseBeforeItsAcknowledgement",
                   RequestKind::Entry,
                   {response, acknowledgement},
                   "99",
                   OrderDesk::Refuser::Exchange},
        Reordering{"AModificationsResponseBeforeItsAcknowledgement", RequestKind::Modify, {response, acknowledgement}},
        Reordering{
            "AModificationsTradeBeforeItsResponse", RequestKind::Modify, {acknowledgement, trade, response}, "105"},
        Reordering{"AModificationsAcknowledgementAfterItsTrade",
                   RequestKind::Modify,
                   {response, trade, acknowledgement},
                   "105"},
        Reordering{"AModificationsTradeBeforeItsAcknowledgement",
                   RequestKind::Modify,
                   {trade, acknowledgement, response},
                   "105"},
        Reordering{"AModificationsMessagesBackwards", RequestKind::Modify, {trade, response, acknowledgement}, "105"},
        Reordering{"ARefusedModificationsResponseBeforeItsAcknowledgement",
                   RequestKind::Modify,
                   {response, acknowledgement},
                   "99",
                   OrderDesk::Refuser::Exchange},
        Reordering{"AModificationRefusedByTheRiskSystemBeforeItsAcknowledgement",
                   RequestKind::Modify,
                   {response, acknowledgement},
                   "99",
                   OrderDesk::Refuser::RiskSystem},
        Reordering{"AModificationsResponseBeforeTheTradeThatRacedIt",
                   RequestKind::Modify,
                   {acknowledgement, response, trade},
                   "99",
                   std::nullopt,
                   30},
        Reordering{"ACancellationsResponseBeforeItsAcknowledgement", RequestKind::Cancel, {response, acknowledgement}},
        Reordering{"ACancellationsResponseBeforeTheTradeThatRacedIt",
                   RequestKind::Cancel,
                   {response, acknowledgement, trade},
                   "99",
                   std::nullopt,
                   30},
        Reordering{"ACancellationsAcknowledgementAfterTheTradeThatRacedIt",
                   RequestKind::Cancel,
                   {response, trade, acknowledgement},
                   "99",
                   std::nullopt,
                   30}),
    testing::PrintToStringParamName());

} // namespace
