#include "bl/trading/requests/RequestLife.h"
#include "journeys/EndedSessionFixture.h"
#include "support/Abroad.h"

#include <QFile>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

using namespace Zones;

const QDate lastDay(2026, 12, 29);

/// A session whose held order is kept in the store, and comes back NOT CONFIRMED after a restart.
class AHeldOrderKept : public AnEndedSession {
protected:
    /// Closes the program, and starts it again and logs in 30 s later; meanwhile the device's clock may be set on.
    void restartAndLogIn(const Road& road, std::chrono::minutes clockSetOn = {})
    {
        ASSERT_NO_FATAL_FAILURE(end(Ending::TheUserClosesTheWindow));
        restart();
        letTimePass(30s, [this] { readOpenBoxes(); });
        clock.setNow(clock.now().addSecs(std::chrono::seconds(clockSetOn).count()));
        logInBy(road);
        readOpenBoxes();
    }

    /// The held order is shown NOT CONFIRMED. An order sent now, while the broker has not listed it, has the number
    /// `next`; the broker books the held one, and by the end of its window the books are the broker's, each of its
    /// orders with a number of its own, and nothing says that one was not placed.
    void expectTheHeldOrderPlacedBesideTheNext(int next)
    {
        EXPECT_TRUE(boxes.filter("never confirmed").isEmpty()) << boxes.join('\n').toStdString();
        ASSERT_EQ(orderBook().row("").status, QStringLiteral("NOT CONFIRMED"))
            << "the row of the order that the broker holds has gone";
        const size_t booked = broker.orders.orders().size();

        const auto sent = int(broker.count(121));
        openTicket("ALPHA");
        enter({.quantity = "10", .price = "85.10"});
        submitAndConfirm();
        ASSERT_TRUE(received(121, sent + 1));
        readOpenBoxes();
        EXPECT_EQ(broker.last(121).number(10), next);
        bookHeldOrder();
        passUntil(RequestLife::lookUpTimes.at(1));
        ASSERT_EQ(broker.orders.orders().size(), booked + 2) << "orders at the broker";
        QList<qint64> numbers;
        for (const standin::Order& order : broker.orders.orders())
            numbers << order.clientNo;
        std::ranges::sort(numbers);
        EXPECT_EQ(std::ranges::adjacent_find(numbers), numbers.end()) << "a number was used twice";
        EXPECT_FALSE(showsUnconfirmed());

        passUntil(RequestLife::settlingWindow + 1min);
        EXPECT_EQ(shownBooks(), brokersBooks());
        EXPECT_TRUE(boxes.filter("not placed").isEmpty()) << boxes.join('\n').toStdString();
        EXPECT_TRUE(boxes.filter("never confirmed").isEmpty()) << boxes.join('\n').toStdString();
        EXPECT_EQ(broker.orders.orders().size(), booked + 2);
    }
};

class AClientAbroad : public AHeldOrderKept, public testing::WithParamInterface<std::tuple<Road, Abroad>> {
protected:
    void SetUp() override
    {
        const Abroad& abroad = std::get<Abroad>(GetParam());
        clock.setNow(abroad.sentAt);
        setBrokersClock(abroad.sentAt.addSecs(std::chrono::seconds(abroad.brokerAhead).count()));
        AnEndedSession::SetUp();
    }
};
INSTANTIATE_TEST_SUITE_P(
    Every, AClientAbroad,
    testing::Combine(
        testing::ValuesIn(roads),
        testing::Values(
            Abroad{"InNewYorkAtItsMidnight", {lastDay, QTime(23, 59, 30)}, kolkataFromNewYork},
            Abroad{"InNewYorkRestartedPastItsMidnight", {lastDay, QTime(23, 59, 30)}, kolkataFromNewYork, true},
            // The device's midnight comes before the broker's.
            Abroad{"InTokyoRestartedPastItsMidnight", {lastDay, QTime(23, 59, 30)}, kolkataFromTokyo, true},
            Abroad{"FromLosAngelesToKolkata",
                   {lastDay, QTime(20, 10)},
                   kolkataFromLosAngeles,
                   true,
                   kolkataFromLosAngeles},
            Abroad{"FromDubaiToKolkata", {lastDay, QTime(23, 59, 30)}, kolkataFromDubai, true, kolkataFromDubai},
            Abroad{"FromKolkataToLosAngeles", {lastDay.addDays(1), QTime(9, 40)}, 0min, true, -kolkataFromLosAngeles})),
    CellName());

// The device's midnight, or a new zone, falls in the middle of the broker's day: the order that the broker holds stays
// NOT CONFIRMED until the broker books it, and the next order has a number of its own.
TEST_P(AClientAbroad, SeesTheHeldOrderPlacedAndGivesTheNextOrderANumberOfItsOwn)
{
    const auto& [road, abroad] = GetParam();
    logInBy(road);
    ASSERT_NO_FATAL_FAILURE(sendAnOrderThatIsHeld());
    passUntil(10s);
    if (abroad.restarts)
        ASSERT_NO_FATAL_FAILURE(restartAndLogIn(road, abroad.flown));
    else
        passUntil(70s);
    ASSERT_NE(clock.now().date(), sentAt.date()) << "the device's date has not changed";
    ASSERT_EQ(brokersNow().date(), sentAt.addSecs(std::chrono::seconds(abroad.brokerAhead).count()).date());
    expectTheHeldOrderPlacedBesideTheNext(2);
}

/// What becomes of the store file while the program runs.
struct Loss {
    const char* name;
    /// Takes the store file away, or puts back `before`.
    void (*strike)(const QByteArray& before);
};

void PrintTo(const Loss& loss, std::ostream* out)
{
    *out << loss.name;
}

QString storePath()
{
    return environment().storeDirectory + "/clientorders.json";
}

class AStoreLost : public AHeldOrderKept, public testing::WithParamInterface<std::tuple<Road, Loss>> {};
INSTANTIATE_TEST_SUITE_P(
    Every, AStoreLost,
    testing::Combine(testing::ValuesIn(roads),
                     testing::Values(Loss{"TakenAway", [](const QByteArray&) { QFile::remove(storePath()); }},
                                     Loss{"AnOlderCopyPutBack",
                                          [](const QByteArray& before) {
                                              QFile file(storePath());
                                              ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                                              file.write(before);
                                          }})),
    CellName());

// The store file is taken away, or an older copy put back, while the broker holds an order: the next change of the
// store puts the order and its number back, so that a restart shows it NOT CONFIRMED and numbers on above it.
TEST_P(AStoreLost, WhileRunningGetsBackTheHeldOrderAtTheNextChange)
{
    const auto& [road, loss] = GetParam();
    logInBy(road);
    buy("ALPHA", 5, "85.00");
    QFile store(storePath());
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    const QByteArray before = store.readAll();
    store.close();
    ASSERT_NO_FATAL_FAILURE(sendAnOrderThatIsHeld());
    ASSERT_EQ(broker.last(121).number(10), 2);
    loss.strike(before);
    // Its answer is overdue: its stage changes in the store.
    passUntil(RequestLife::answerTimeLimit + 5s);
    ASSERT_NO_FATAL_FAILURE(restartAndLogIn(road));
    expectTheHeldOrderPlacedBesideTheNext(3);
}

} // namespace
