// Two modifications of one resting order: the broker holds the first without a word, and the user, told that its
// outcome is unknown, sends a second on Yes, which the broker makes and answers at once. That answer speaks of the
// second only: the first stays open, and its row marked, until the broker's book or its own answer settles it.

#include "bl/trading/requests/RequestKeeper.h"
#include "bl/trading/requests/RequestLife.h"
#include "journeys/FaultFixture.h"
#include "ui/components/Alerts.h"

using namespace std::chrono_literals;

namespace {

class TwoModifications : public FaultFixture, public testing::WithParamInterface<Road> {
protected:
    void logInBy(const Road& road)
    {
        openDay();
        broker.loginAnswer.tail[standin::LoginAnswer::OrderRouting] = road.bySocket;
        logIn(road.mode);
    }

    /// Reads the message boxes that are open, without waiting for a post that the broker holds.
    void readOpenBoxes()
    {
        settle();
        FaultFixture::readOpenBoxes();
    }

    /// Lets time pass as far as `since` the first modification was sent, reading the boxes as they come.
    void waitUntil(std::chrono::seconds since)
    {
        letTimePass(since - m_passed, [this] { readOpenBoxes(); });
        m_passed = since;
    }

    /// The serials of the requests whose outcome is open.
    QList<int> openSerials() const
    {
        QList<int> serials;
        for (const RequestLife* life : session().requests.open())
            serials << life->serial();
        return serials;
    }

private:
    std::chrono::seconds m_passed{0};
};

INSTANTIATE_TEST_SUITE_P(Roads, TwoModifications, testing::ValuesIn(roads),
                         [](const auto& cell) { return std::string(cell.param.name); });

TEST_P(TwoModifications, TheSecondsAnswerLeavesTheFirstOpenAndMarked)
{
    logInBy(GetParam());
    openDetails(restingOrder);
    changeHeldBack(true);
    readOpenBoxes();
    waitUntil(RequestLife::answerTimeLimit + 5s);
    ASSERT_EQ(orderBook().row(restingOrder).status, "MODIFY NOT CONFIRMED");
    const QList<int> first = openSerials();
    ASSERT_EQ(first.size(), 1);

    // The user reads the mark and the notice, and sends the price it wants after all, answering the question Yes.
    openDetails(restingOrder);
    tapButton(zuno, "Modify");
    ASSERT_TRUE(eventually([this] { return popUpText(zuno).endsWith("Do you want to send another?"); }))
        << popUpText(zuno).toStdString();
    tapButton(zuno, "Yes");
    ASSERT_TRUE(eventually([this] { return ticket() != nullptr; }));
    enter({.price = "100.00"});
    submit();
    ASSERT_TRUE(eventually([this] { return broker.count(121) == 2; }));
    ASSERT_TRUE(eventually([this] { return orderBook().row(restingOrder).price == "100.00"; }))
        << orderBook().row(restingOrder).price.toStdString();
    readOpenBoxes();

    // The broker still holds the first, which it may yet make.
    EXPECT_EQ(openSerials(), first) << "the answer to the second modification settled the first";
    waitUntil(65s);
    EXPECT_EQ(openSerials(), first);
    EXPECT_EQ(orderBook().row(restingOrder).status, "MODIFY NOT CONFIRMED")
        << "no mark while the broker holds a modification unanswered";

    // And so it does.
    waitUntil(90s);
    broker.handToDesk(heldRequest());
    readBoxes();
    EXPECT_EQ(broker.count(121), 2);
    if (!session().user->isStreaming())
        tapButton(reveal(Holder::OrderBook), "Refresh");
    EXPECT_TRUE(eventually([this] { return shownBooks() == brokersBooks(); }))
        << shownBooks().join('\n').toStdString() << "\nbroker:\n"
        << brokersBooks().join('\n').toStdString();
    EXPECT_TRUE(eventually([this] { return !showsUnconfirmed(); }));
}

} // namespace
