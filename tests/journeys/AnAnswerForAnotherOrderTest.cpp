// In Lite mode the post of an order is answered by its acknowledgement. A web server that answers the post of a new
// order with the acknowledgement of an earlier order, which its client order number and gateway number name, has said
// nothing of the new one: the new order's outcome is unknown, its row is marked, and the user is told.

#include "bl/trading/requests/RequestKeeper.h"
#include "bl/trading/requests/RequestLife.h"
#include "journeys/FaultFixture.h"
#include "standin/Fields.h"

using namespace std::chrono_literals;

namespace {

class AnAnswerForAnotherOrder : public FaultFixture {};

TEST_F(AnAnswerForAnotherOrder, LeavesTheNewOrderUnknownAndMarked)
{
    broker.loginAnswer.tail[standin::LoginAnswer::OrderRouting] = "Y";
    logIn(Mode::Lite);
    const QString first = buy("ALPHA", 25, "85.05");
    ASSERT_FALSE(first.isEmpty());
    const QString firstClientOrder = broker.last(121).value(10);
    ASSERT_FALSE(firstClientOrder.isEmpty());
    tapButton(reveal(Holder::OrderBook), "Refresh");
    ASSERT_TRUE(webIsIdle());
    const QString firstStatus = orderBook().row(first).status;

    // The web server answers the second order's post with the first order's acknowledgement, and books nothing.
    QString secondClientOrder;
    broker.next(121).run([&](const standin::Request& request) {
        secondClientOrder = request.value(10);
        request.answer(standin::message(123, {{10, firstClientOrder}, {23, "1"}, {28, first}}));
    });
    openTicket("ALPHA");
    enter({.quantity = "25", .price = "85.10"});
    submitAndConfirm();
    readBoxes();
    ASSERT_EQ(broker.count(121), 2);
    ASSERT_NE(secondClientOrder, firstClientOrder);
    EXPECT_EQ(broker.orders.orders().size(), 1U);

    letTimePass(RequestLife::answerTimeLimit + 5s, [this] { readBoxes(); });
    QStringList statuses;
    for (const BookRow& row : orderBook().rows)
        statuses << row.status;
    EXPECT_TRUE(showsUnconfirmed()) << "the new order's row is not marked: " << statuses.join(", ").toStdString();
    EXPECT_FALSE(boxes.filter("Kindly check the order book").isEmpty()) << boxes.join('\n').toStdString();
    const QList<const RequestLife*> open = session().requests.open();
    EXPECT_EQ(open.size(), 1) << "the other order's acknowledgement was taken as the new order's";
    EXPECT_EQ(orderBook().row(first).status, firstStatus);
}

} // namespace
