#include "bl/trading/requests/RequestLife.h"
#include "bl/trading/requests/RequestRecord.h"
#include "common/Environment.h"
#include "journeys/EndedSessionFixture.h"
#include "support/Rewrite.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace std::chrono_literals;

namespace {

/// How long after its sending the broker books the held order: before the answer is given up on, or after the first
/// look-up of the book.
struct Booking {
    const char* name;
    std::chrono::seconds at;
};

void PrintTo(const Booking& booking, std::ostream* out)
{
    *out << booking.name;
}

QString unconfirmed(const QDateTime& sentAt)
{
    return "Your order to BUY 25 ALPHA sent at " + sentAt.toString("HH:mm:ss")
           + " is not confirmed yet and may still be placed.";
}

class ARestart : public AnEndedSession, public testing::WithParamInterface<std::tuple<Road, Ending, Booking>> {};
INSTANTIATE_TEST_SUITE_P(Every, ARestart,
                         testing::Combine(testing::ValuesIn(roads),
                                          testing::Values(Ending::TheUserLogsOut, Ending::TheUserClosesTheWindow,
                                                          Ending::TheSessionExpires),
                                          testing::Values(Booking{"BookedAt20s", 20s}, Booking{"BookedAt90s", 90s})),
                         CellName());

TEST_P(ARestart, CarriesAnOrderThatTheBrokerBooksLaterIntoTheNextRun)
{
    const auto& [road, ending, booking] = GetParam();
    logInBy(road);
    sendAnOrderThatIsHeld();
    ASSERT_FALSE(HasFatalFailure());
    end(ending);
    ASSERT_FALSE(HasFatalFailure());
    if (ending == Ending::TheSessionExpires) {
        EXPECT_EQ(boxes.filter(unconfirmed(sentAt) + " The order book will show it when you log in again.").size(), 1)
            << boxes.join('\n').toStdString();
    } else {
        EXPECT_EQ(questions, QStringList{unconfirmed(sentAt) + " Do you want to logout?"});
    }

    restart();
    logInBy(road);
    readOpenBoxes();
    EXPECT_EQ(orderBook().rows.size(), 1) << "the row of the order that the broker holds is not back";
    EXPECT_EQ(orderBook().row("").status, QStringLiteral("NOT CONFIRMED"));

    passUntil(booking.at);
    const auto bookedAt = booking.at;
    expectOneOrderOnceBooked(
        *std::ranges::find_if(RequestLife::lookUpTimes, [bookedAt](auto time) { return time > bookedAt; }));
}

class ARestartWithinTheWindow : public AnEndedSession, public testing::WithParamInterface<Road> {};
INSTANTIATE_TEST_SUITE_P(Every, ARestartWithinTheWindow, testing::ValuesIn(roads), testing::PrintToStringParamName());

TEST_P(ARestartWithinTheWindow, TellsOnceAtTheWindowsEndOfAnOrderNeverBooked)
{
    const QString notPlaced = "Your order to BUY 25 ALPHA was not placed";
    logInBy(GetParam());
    sendAnOrderThatIsHeld();
    ASSERT_FALSE(HasFatalFailure());
    passUntil(30s);
    end(Ending::TheUserClosesTheWindow);
    ASSERT_FALSE(HasFatalFailure());
    restart();
    passUntil(2min);

    logInBy(GetParam());
    readOpenBoxes();
    EXPECT_EQ(orderBook().rows.size(), 1) << "the row of the order that the broker may hold is not back";
    EXPECT_EQ(orderBook().row("").status, QStringLiteral("NOT CONFIRMED"));
    // The window goes on from the 30 seconds that the first run followed the order: the 90 until the login took it
    // over again do not count.
    const auto windowsEnd = RequestLife::settlingWindow + 90s;
    passUntil(windowsEnd - 5s);
    EXPECT_TRUE(boxes.filter(notPlaced).isEmpty()) << boxes.join('\n').toStdString();
    passUntil(windowsEnd + 5s);
    EXPECT_EQ(boxes.filter(notPlaced).size(), 1) << boxes.join('\n').toStdString();
    EXPECT_TRUE(orderBook().rows.isEmpty());
    passUntil(windowsEnd + 3min);
    EXPECT_EQ(boxes.filter(notPlaced).size(), 1) << boxes.join('\n').toStdString();
    EXPECT_TRUE(broker.orders.orders().empty());
}

/// How the store of client order numbers and requests is damaged while the program is closed, and the number that the
/// next order carries: far above every number that can still be read from it.
struct Damage {
    const char* name;
    QByteArray (*of)(const QByteArray& bytes);
    int nextNumber;
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

constexpr int margin = RequestRecord::marginAfterSetAside;
const std::array damages{
    Damage{"Garbage", [](const QByteArray&) { return QByteArray("\x1f\x8b\x08\x00 not a store"); }, margin + 1},
    // What it held is still there to read, but for its end.
    Damage{"CutShort", [](const QByteArray& bytes) { return bytes.chopped(3); }, 1 + margin + 1},
    Damage{"Empty", [](const QByteArray&) { return QByteArray(); }, margin + 1},
    // Read as no entry, these gave out number 1 again.
    Damage{"ANumberAsText",
           [](const QByteArray& bytes) { return QByteArray(bytes).replace("\"highest\": 1", "\"highest\": \"1\""); },
           1 + margin + 1},
    Damage{"TheEntryAsAnArray",
           [](const QByteArray& bytes) {
               QJsonObject entries = QJsonDocument::fromJson(bytes).object();
               for (auto each = entries.begin(); each != entries.end(); ++each) {
                   if (each.key() != "setAside")
                       each.value() = QJsonArray{1};
               }
               return QJsonDocument(entries).toJson();
           },
           margin + 1},
};

class ADamagedStore : public AnEndedSession, public testing::WithParamInterface<std::tuple<Road, Damage>> {};
INSTANTIATE_TEST_SUITE_P(Every, ADamagedStore, testing::Combine(testing::ValuesIn(roads), testing::ValuesIn(damages)),
                         CellName());

TEST_P(ADamagedStore, IsSetAsideAndToldAndNoNumberThatItMayHaveHeldIsUsedAgain)
{
    const auto& [road, damage] = GetParam();
    logInBy(road);
    sendAnOrderThatIsHeld();
    ASSERT_FALSE(HasFatalFailure());
    end(Ending::TheUserClosesTheWindow);
    ASSERT_FALSE(HasFatalFailure());
    // While the program is not running.
    stop();
    const QDir folder(environment().storeDirectory);
    const QByteArray damaged = rewrite(folder.filePath("clientorders.json"), damage.of);

    start();
    boxes.clear();
    logInReadingEveryBox(road);
    EXPECT_EQ(boxes.filter(RequestRecord::unreadable).size(), 1) << boxes.join('\n').toStdString();
    // What it held, the order that the broker holds among it, is kept as it was.
    const QStringList aside = folder.entryList({"clientorders.unreadable-*.json"});
    ASSERT_EQ(aside.size(), 1);
    QFile setAside(folder.filePath(aside.first()));
    ASSERT_TRUE(setAside.open(QIODevice::ReadOnly));
    EXPECT_EQ(setAside.readAll(), damaged);

    openTicket("ALPHA");
    enter({.quantity = "10", .price = "85.05"});
    submitAndConfirm();
    boxes += dismissMessages();
    EXPECT_TRUE(boxes.contains("New Order request sent")) << boxes.join('\n').toStdString();
    EXPECT_EQ(broker.last(121).number(10), damage.nextNumber);

    // The broker books the first order, numbered 1: the new order's row is not taken for it.
    bookHeldOrder();
    letTimePass(RequestLife::settlingWindow + 1min, [this] { readOpenBoxes(); });
    // Lite mode hears of no order that it did not send.
    if (road.mode == Mode::Lite)
        tapButton(reveal(Holder::OrderBook), "Refresh");
    ASSERT_TRUE(webIsIdle());
    boxes += dismissMessages();
    ASSERT_EQ(broker.orders.orders().size(), 2u);
    EXPECT_EQ(shownBooks(), brokersBooks());
    EXPECT_FALSE(showsUnconfirmed());
    EXPECT_TRUE(boxes.filter("not placed").isEmpty()) << boxes.join('\n').toStdString();
    EXPECT_EQ(boxes.filter(RequestRecord::unreadable).size(), 1) << boxes.join('\n').toStdString();
}

} // namespace
