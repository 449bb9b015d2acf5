/*
 * Drives logging out while the broker still holds orders that it has not answered. An order's
 * request is parked in `m_held`, so the terminal has sent something that it cannot yet call
 * placed, and the test may hand the request to the broker's desk later. One test checks the
 * question asked before leaving; the other checks that client order numbers keep rising across
 * logouts and a restart.
 */
#include "support/ui/TradingTerminal.h"

namespace {

constexpr auto question = "Do you want to logout?";

class LoggingOut : public TradingTerminal {
protected:
    /// Sends an order to buy ALPHA that the broker keeps without a word, and gives its client order number. The broker
    /// books it when `bookHeldOrder` is called with its place among those held.
    int sendAnOrderThatIsHeld(int quantity)
    {
        // This must be set up before the order is submitted, since it catches only the next 121
        // request. The copy kept here is what `bookHeldOrder` hands over.
        broker.next(121).run([this](const standin::Request& request) { m_held << request; });
        openTicket("ALPHA");
        enter({.quantity = QString::number(quantity), .price = "85.05"});
        sentAt = clock.now().toString("HH:mm:ss");
        submitAndConfirm();
        EXPECT_TRUE(received(121));
        EXPECT_TRUE(dismissMessages().contains("New Order request sent"));
        return broker.last(121).number(10);
    }

    void bookHeldOrder(qsizetype place) { broker.handToDesk(m_held.at(place)); }

    void logOut()
    {
        chooseFromMenu("Log Out");
        tapButton(zuno, "Yes");
        ASSERT_TRUE(atLoginScreen());
    }

    QString sentAt;

private:
    QList<standin::Request> m_held;
};

TEST_F(LoggingOut, AsksWhetherToLeaveAnOrderThatMayStillBePlaced)
{
    const std::pair<const char*, std::function<void()>> ways[]{
        {"the menu", [this] { chooseFromMenu("Log Out"); }},
        {"Escape", [this] { pressKey(zuno, Qt::Key_Escape); }},
        {"closing the window", [this] { zuno->close(); }},
    };
    logIn();
    for (const auto& [way, ask] : ways) {
        ask();
        EXPECT_TRUE(shows(question)) << way;
        tapButton(zuno, "No");
    }

    sendAnOrderThatIsHeld(25);
    const QString warning =
        "Your order to BUY 25 ALPHA sent at " + sentAt + " is not confirmed yet and may still be placed. " + question;
    for (const auto& [way, ask] : ways) {
        ask();
        EXPECT_TRUE(shows(warning)) << way;
        tapButton(zuno, "No");
        ASSERT_TRUE(atMarketWatch()) << way;
        EXPECT_TRUE(session().isLoggedOn());
        EXPECT_EQ(orderBook().rows.size(), 1u);
    }

    // The next order overwrites `sentAt`, but the warning for several orders names the time of the
    // earliest.
    const QString first = sentAt;
    sendAnOrderThatIsHeld(30);
    chooseFromMenu("Log Out");
    EXPECT_TRUE(
        shows("Your 2 orders sent since " + first + " are not confirmed yet and may still be placed. " + question));
    tapButton(zuno, "Yes");
    ASSERT_TRUE(atLoginScreen());
}

TEST_F(LoggingOut, AnOrderThatWasSentIsNeverOutnumberedByTheNextOne)
{
    logIn();
    const int first = sendAnOrderThatIsHeld(25);
    logOut();

    logIn();
    const int second = sendAnOrderThatIsHeld(30);
    EXPECT_GT(second, first);
    logOut();

    restart();
    logIn();
    const int third = sendAnOrderThatIsHeld(40);
    EXPECT_GT(third, second);

    // Booked late, the orders of the earlier sessions settle no request of this one.
    for (const qsizetype earlier : {0, 1})
        bookHeldOrder(earlier);
    dismissMessages();
    ASSERT_EQ(orderBook().rows.size(), 3u);
    EXPECT_EQ(orderBook().row("").quantity, "40");
    EXPECT_EQ(orderBook().row("").status, "CLIENT XMITTED");

    // Places count across sessions, because `m_held` belongs to the test and outlives the restart:
    // 0 is the order for 25, 1 the one for 30, and 2 the one for 40.
    bookHeldOrder(2);
    dismissMessages();
    EXPECT_EQ(shownBooks(), brokersBooks());
    EXPECT_EQ(broker.orders.orders().size(), 3u);
}

} // namespace
