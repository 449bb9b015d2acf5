#include "bl/trading/orders/BookModel.h"
#include "standin/WebLink.h"
#include "support/ui/TradingTerminal.h"
#include "ui/components/Alerts.h"
#include "ui/components/RowList.h"

namespace {

/// An order on its way to a broker that holds it for a while, in a book that has an older order.
class TheNewestOrder : public TradingTerminal, public testing::WithParamInterface<Road> {
protected:
    void SetUp() override
    {
        TradingTerminal::SetUp();
        broker.loginAnswer.tail[standin::LoginAnswer::OrderRouting] = GetParam().bySocket;
        restingOrder = broker.orders.place(alpha, standin::Buy, 100, alpha.quote.last - 100);
        logIn(GetParam().mode);
    }

    /// Sends an order to buy 25 ALPHA, which the broker keeps to itself until `bookHeldOrder`, and from then on notes
    /// the quantity of the top row at every change of the order book.
    void sendAnOrderThatIsHeld()
    {
        broker.next(121).run([this](const standin::Request& request) { m_held = request; });
        openTicket("ALPHA");
        enter({.quantity = "25", .price = "85.05"});
        submitAndConfirm();
        ASSERT_TRUE(eventually([this] { return m_held.web || m_held.socket; }));
        // A posted order keeps the web busy, so the boxes are read as they stand.
        while (dynamic_cast<Alerts*>(topPopUp(zuno)))
            tapButton(zuno, "OK");

        const RowList* list = orderBook().list;
        const auto noteTop = [this, list] {
            const auto& renderer = dynamic_cast<const BookRenderer&>(*list->itemDelegate());
            const auto& model = dynamic_cast<const BookModel&>(*list->model());
            topRows << (model.rowCount() > 0 ? renderer.rowOf(*model.at(0)).quantity : QString());
        };
        QObject::connect(list->model(), &BookModel::rowsInserted, &m_watcher, noteTop);
        QObject::connect(list->model(), &BookModel::rowsRemoved, &m_watcher, noteTop);
        QObject::connect(list->model(), &BookModel::rowsMoved, &m_watcher, noteTop);
        QObject::connect(list->model(), &BookModel::dataChanged, &m_watcher, noteTop);
    }

    void bookHeldOrder() { broker.handToDesk(m_held); }

    QString restingOrder;
    /// The quantity of the top row after each change of the book.
    QStringList topRows;

private:
    standin::Request m_held;
    QObject m_watcher;
};

INSTANTIATE_TEST_SUITE_P(Every, TheNewestOrder, testing::ValuesIn(roads), testing::PrintToStringParamName());

TEST_P(TheNewestOrder, StandsOnTopOfTheOrderBookFromItsSendingToItsBooking)
{
    ASSERT_EQ(orderBook().rows.size(), 1);
    sendAnOrderThatIsHeld();
    ASSERT_FALSE(HasFatalFailure());

    const ShownBook sent = orderBook();
    ASSERT_EQ(sent.rows.size(), 2);
    EXPECT_EQ(sent.rows[0].quantity, "25");
    EXPECT_EQ(sent.rows[0].orderNo, "");
    EXPECT_EQ(sent.placeOf(restingOrder), 1);

    bookHeldOrder();
    const auto& orders = broker.orders.orders();
    ASSERT_EQ(orders.size(), 2u);
    const QString booked = orders.back().gatewayNo;
    ASSERT_TRUE(eventually([&] { return orderBook().row(booked).status == "PENDING"; }))
        << orderBook().row(booked).status.toStdString();
    dismissMessages();

    const ShownBook shown = orderBook();
    ASSERT_EQ(shown.rows.size(), 2);
    EXPECT_EQ(shown.placeOf(booked), 0);
    EXPECT_EQ(shown.placeOf(restingOrder), 1);
    EXPECT_FALSE(topRows.isEmpty());
    EXPECT_EQ(topRows, QStringList(topRows.size(), "25")) << topRows.join(' ').toStdString();
}

} // namespace
