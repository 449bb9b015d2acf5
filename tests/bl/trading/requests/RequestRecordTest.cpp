#include "bl/trading/orders/ExchangeManager.h"
#include "bl/trading/reports/Conversion.h"
#include "bl/trading/reports/ReportsBL.h"
#include "bl/trading/requests/RequestRecord.h"
#include "common/Environment.h"
#include "common/Segments.h"
#include "support/FreshEnvironment.h"
#include "support/ManualClock.h"
#include "support/Rewrite.h"
#include "support/SampleOrders.h"
#include "support/TradingFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>

#include <limits>

using namespace Constants;
using namespace std::chrono_literals;

namespace {

constexpr int highest = std::numeric_limits<int>::max();

QString storePath()
{
    return environment().storeDirectory + "/clientorders.json";
}

/// The key of a user id's entry in the store.
QString entryKey(const QString& userId)
{
    return QCryptographicHash::hash(userId.toUtf8(), QCryptographicHash::Sha256).toHex();
}

/// Puts in the store what `change` makes of its entries, as a damaged disk or another program would.
QByteArray rewriteEntries(const std::function<void(QJsonObject&)>& change)
{
    return rewrite(storePath(), [&change](const QByteArray& bytes) {
        QJsonObject entries = QJsonDocument::fromJson(bytes).object();
        change(entries);
        return QJsonDocument(entries).toJson();
    });
}

/// Each `RequestRecord` stands for one session: a re-login, or a restart with the same data folder, starts a new one
/// and lists again only what the broker's book holds.
class ClientOrderNumbering : public testing::Test {
protected:
    /// The first number of a new session whose book lists `listed`.
    static std::optional<int> firstOfASession(const QString& userId, int listed = 0)
    {
        return RequestRecord(userId).handOut(listed);
    }

    ManualClock clock;
    FreshEnvironment fresh;
};

TEST_F(ClientOrderNumbering, OneUserIdIsNeverGivenANumberTwiceOnOneDay)
{
    RequestRecord first("TRADER");
    EXPECT_EQ(first.handOut(41), 42);
    EXPECT_EQ(first.handOut(41), 43);

    // Neither 42 nor 43 was listed by the broker in time.
    EXPECT_EQ(firstOfASession("TRADER", 41), 44);
    EXPECT_EQ(firstOfASession("TRADER"), 45);
    EXPECT_EQ(firstOfASession(" trader "), 46);
    // The book may know of orders from elsewhere.
    EXPECT_EQ(firstOfASession("TRADER", 90), 91);
    EXPECT_EQ(first.handOut(60), 92);
}

TEST_F(ClientOrderNumbering, AnotherUserIdOrANewDayStartsFromItsBook)
{
    EXPECT_EQ(firstOfASession("TRADER", 41), 42);
    EXPECT_EQ(firstOfASession("ASHA", 5), 6);
    EXPECT_EQ(firstOfASession("ASHA"), 7);

    clock.setNow(clock.now().addDays(1));
    EXPECT_EQ(firstOfASession("TRADER", 3), 4);
    EXPECT_EQ(firstOfASession("ASHA"), 1);
    EXPECT_EQ(firstOfASession("TRADER"), 5);
}

// The broker's day is not the device's date: a clock set on past midnight and back again is still on the broker's day.
TEST_F(ClientOrderNumbering, AClockSetOnPastMidnightAndBackAgainNeverGivesANumberTwice)
{
    const QDateTime today = clock.now();
    EXPECT_EQ(firstOfASession("TRADER"), 1);
    clock.setNow(today.addDays(1));
    // Another user id's number is a change of the store on the new day, which drops what is of no use any more.
    EXPECT_EQ(firstOfASession("ASHA"), 1);
    clock.setNow(today);
    EXPECT_EQ(firstOfASession("TRADER"), 2);

    clock.setNow(today.addDays(1));
    EXPECT_EQ(firstOfASession("TRADER"), 1);
    clock.setNow(today);
    EXPECT_EQ(firstOfASession("TRADER"), 3);
}

// A restart, and a login that read the broker's clock, which agreed with the device's; then the clock is set on past
// midnight. The broker is still on the day before.
TEST_F(ClientOrderNumbering, TheNumbersOfTheDayThatTheBrokersClockIsStillOnAreNotGivenAgain)
{
    clock.setNow({QDate(2024, 3, 5), QTime(21, 0)});
    EXPECT_EQ(firstOfASession("TRADER"), 1);
    iServerTimeReading = ServerTimeReading::at(clock.now().date(), clock.now().time(), clock.steady());
    clock.setNow(clock.now().addSecs(3 * 3600 + 1800));
    EXPECT_EQ(firstOfASession("TRADER"), 2);

    // That number was of the device's date. A login on the day after, whose clock agrees, starts again.
    clock.advance(48h);
    clock.setNow({QDate(2024, 3, 7), QTime(21, 0)});
    iServerTimeReading = ServerTimeReading::at(clock.now().date(), clock.now().time(), clock.steady());
    EXPECT_EQ(firstOfASession("TRADER"), 1);
}

TEST_F(ClientOrderNumbering, NoNumberIsGivenOnceTheHighestIsTaken)
{
    RequestRecord numbers("TRADER");
    EXPECT_EQ(numbers.handOut(highest - 1), highest);
    EXPECT_EQ(numbers.handOut(highest - 1), std::nullopt);
    EXPECT_EQ(numbers.refusal(), RequestRecord::noneLeft);
    EXPECT_EQ(firstOfASession("TRADER"), std::nullopt);
}

TEST_F(ClientOrderNumbering, TheStoreDoesNotNameTheUser)
{
    firstOfASession("TRADER");
    QFile file(storePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().toUpper().contains("TRADER"));
}

// A number that this device may have handed out before the damage is never handed out again, whichever user id it
// went to, and each user id hears of it once.
TEST_F(ClientOrderNumbering, AStoreThatCannotBeReadIsSetAsideAndTheNumbersGoOnFarAboveWhatItHeld)
{
    struct Case {
        const char* name;
        std::function<QByteArray(const QByteArray&)> damage;
        /// The next number of a book that lists 3.
        int next;
    };
    const int margin = RequestRecord::marginAfterSetAside;
    for (const Case& each : {
             Case{"garbage", [](const QByteArray&) { return QByteArray("<html>\xff\xfe</html>"); }, 3 + margin + 1},
             Case{"cut short", [](const QByteArray& bytes) { return bytes.chopped(3); }, 41 + margin + 1},
             Case{"empty", [](const QByteArray&) { return QByteArray(); }, 3 + margin + 1},
             Case{"not an object", [](const QByteArray&) { return QByteArray("[41, 5]"); }, 3 + margin + 1},
         }) {
        SCOPED_TRACE(each.name);
        const FreshEnvironment store;
        ASSERT_EQ(firstOfASession("TRADER", 40), 41);
        ASSERT_EQ(firstOfASession("ASHA", 4), 5);
        const QByteArray damaged = rewrite(storePath(), each.damage);

        int serial = 0;
        EXPECT_TRUE(RequestRecord("TRADER").load(serial).unreadable);
        EXPECT_FALSE(RequestRecord("TRADER").load(serial).unreadable) << "told twice";
        const QStringList aside = QDir(environment().storeDirectory).entryList({"clientorders.unreadable-*.json"});
        ASSERT_EQ(aside, QStringList{"clientorders.unreadable-" + clock.now().toString("yyyyMMdd-HHmmss") + ".json"});
        QFile setAside(environment().storeDirectory + "/" + aside.first());
        ASSERT_TRUE(setAside.open(QIODevice::ReadOnly));
        EXPECT_EQ(setAside.readAll(), damaged);

        RequestRecord trader("TRADER");
        EXPECT_EQ(trader.handOut(3), each.next);
        EXPECT_EQ(trader.handOut(3), each.next + 1);
        // Above the book, too, by the margin.
        EXPECT_EQ(firstOfASession("ASHA", each.next + 5), each.next + 5 + margin + 1);
        EXPECT_TRUE(RequestRecord("ASHA").load(serial).unreadable);
        EXPECT_EQ(serial, 0);
    }
}

// A value of the wrong type in the user id's entry is a damaged store: read as no entry, it would give out number 1.
// Another user id's entry goes on as it was.
TEST_F(ClientOrderNumbering, AnEntryOfTheWrongTypeIsSetAsideAndTheNumbersGoOnFarAboveWhatItHeld)
{
    struct Case {
        const char* name;
        std::function<void(QJsonObject& entry)> damage;
        /// The next number of a book that lists 3; nothing when none is left.
        std::optional<int> next;
    };
    const int margin = RequestRecord::marginAfterSetAside;
    const auto value = [](const char* key, QJsonValue value) {
        return [key, value](QJsonObject& entry) { entry[key] = value; };
    };
    for (const Case& each : {
             Case{"a number as text", value("highest", "41"), 41 + margin + 1},
             Case{"a fraction", value("highest", 41.5), 42 + margin + 1},
             Case{"the day as a number", value("day", 20240305), 41 + margin + 1},
             Case{"an exponent beyond any number", value("highest", 1e300), std::nullopt},
             Case{"earlier days as an array", value("earlier", QJsonArray{41}), 41 + margin + 1},
             Case{"requests as text", value("requestsByKey", "41"), 41 + margin + 1},
         }) {
        SCOPED_TRACE(each.name);
        const FreshEnvironment store;
        ASSERT_EQ(firstOfASession("TRADER", 40), 41);
        ASSERT_EQ(firstOfASession("ASHA", 4), 5);
        const QByteArray damaged = rewriteEntries([&each](QJsonObject& entries) {
            QJsonObject entry = entries.value(entryKey("TRADER")).toObject();
            each.damage(entry);
            entries[entryKey("TRADER")] = entry;
        });

        int serial = 0;
        EXPECT_TRUE(RequestRecord("TRADER").load(serial).unreadable);
        EXPECT_FALSE(RequestRecord("TRADER").load(serial).unreadable) << "told twice";
        const QStringList aside = QDir(environment().storeDirectory).entryList({"clientorders.unreadable-*.json"});
        ASSERT_EQ(aside.size(), 1);
        QFile setAside(environment().storeDirectory + "/" + aside.first());
        ASSERT_TRUE(setAside.open(QIODevice::ReadOnly));
        EXPECT_EQ(setAside.readAll(), damaged);

        RequestRecord trader("TRADER");
        EXPECT_EQ(trader.handOut(3), each.next);
        if (!each.next)
            EXPECT_EQ(trader.refusal(), RequestRecord::noneLeft);
        // The other user id's entry was not damaged: its numbers go on, and nobody tells it of anything.
        EXPECT_FALSE(RequestRecord("ASHA").load(serial).unreadable);
        EXPECT_EQ(firstOfASession("ASHA"), 6);
    }

    // An entry that is no object at all, found at a change rather than at a login.
    const FreshEnvironment store;
    ASSERT_EQ(firstOfASession("TRADER", 40), 41);
    rewriteEntries([](QJsonObject& entries) { entries[entryKey("TRADER")] = QJsonArray{41}; });
    EXPECT_EQ(firstOfASession("TRADER", 3), 3 + margin + 1);
    EXPECT_EQ(QDir(environment().storeDirectory).entryList({"clientorders.unreadable-*.json"}).size(), 1);
}

// The day's second setting-aside, for another user id's entry, must not take the first one's margin away from a user id
// that has not numbered past it yet.
TEST_F(ClientOrderNumbering, ASecondSettingAsideOnTheDayKeepsTheFirstOnesMargin)
{
    ASSERT_EQ(firstOfASession("TRADER", 40), 41);
    ASSERT_EQ(firstOfASession("ASHA", 4), 5);
    const auto damage = [](const char* userId) {
        rewriteEntries([userId](QJsonObject& entries) {
            QJsonObject entry = entries.value(entryKey(userId)).toObject();
            entry["highest"] = QString::number(entry.value("highest").toInt());
            entries[entryKey(userId)] = entry;
        });
    };
    int serial = 0;
    damage("TRADER");
    ASSERT_TRUE(RequestRecord("TRADER").load(serial).unreadable);
    clock.advance(2s);
    damage("ASHA");
    ASSERT_TRUE(RequestRecord("ASHA").load(serial).unreadable);
    EXPECT_EQ(QDir(environment().storeDirectory).entryList({"clientorders.unreadable-*.json"}).size(), 2);

    EXPECT_EQ(firstOfASession("TRADER", 3), 41 + RequestRecord::marginAfterSetAside + 1);
    EXPECT_FALSE(RequestRecord("TRADER").load(serial).unreadable) << "told twice";
}

// A client in New York trades on an exchange in Kolkata, 10.5 hours ahead: the device's midnight falls in the middle of
// the broker's session, and the broker's comes at half past one in the afternoon.
TEST_F(ClientOrderNumbering, TheDaysNumbersAreTheBrokersDayWhereverTheDeviceIs)
{
    const auto readBrokersClock = [this](std::chrono::minutes ahead) {
        const QDateTime brokers = clock.now().addSecs(std::chrono::seconds(ahead).count());
        iServerTimeReading = ServerTimeReading::at(brokers.date(), brokers.time(), clock.steady());
    };
    clock.setNow({QDate(2026, 12, 29), QTime(23, 50)});
    readBrokersClock(10h + 30min);
    EXPECT_EQ(firstOfASession("TRADER"), 1);
    clock.advance(20min);
    EXPECT_EQ(firstOfASession("TRADER"), 2) << "at the device's midnight";

    // The client flies to Kolkata: the device's clock is set on by the zones between, and a login reads the broker's.
    clock.setNow(clock.now().addSecs(10 * 3600 + 1800));
    readBrokersClock(0min);
    EXPECT_EQ(firstOfASession("TRADER"), 3);
    // And back: the device's clock is set back to New York's time, which is on the day before.
    clock.setNow(clock.now().addSecs(-(10 * 3600 + 1800)));
    readBrokersClock(10h + 30min);
    EXPECT_EQ(firstOfASession("TRADER"), 4);

    // The broker's midnight: 13:30 in New York.
    clock.advance(13h + 19min);
    EXPECT_EQ(firstOfASession("TRADER"), 5);
    clock.advance(2min);
    EXPECT_EQ(firstOfASession("TRADER"), 1);
}

class ClientOrderNumbersOfTheStore : public TradingFixture {
protected:
    void listAnOrderNumbered(int number)
    {
        store().processOrderDownloadResponse(
            QString("1=1|7=1001|31=ALPHA|32=EQ|28=G1|18=E1|10=%1|11=1|72=1|12=100|250=100|14=500|15=0|16=1|368=D|20=5|"
                    "254=60")
                .arg(number));
    }

    const NetPosition position =
        NetPosition::readAll(QString("X$$1001$ALPHA$EQ$%1$100$0$0$100$0$0$100$0$0$0$0$XX$100$M$25|").arg(C_V_NSE_CASH))
            .first();
};

TEST_F(ClientOrderNumbersOfTheStore, ARelogInDoesNotReuseTheNumberOfAnUnlistedOrder)
{
    listAnOrderNumbered(7);
    EXPECT_EQ(session.requests.nextClientOrderNumber(), 8);
    logOn();
    session.oOrderList = makeOwnedListener<OrderListManager>(session);
    listAnOrderNumbered(7);
    session.requests.takeOver(user().sUserId, store());
    EXPECT_EQ(session.requests.nextClientOrderNumber(), 9);
}

TEST_F(ClientOrderNumbersOfTheStore, NeitherAnOrderNorAConversionLeavesWithoutANumberOfItsOwn)
{
    listAnOrderNumbered(highest);
    EXPECT_EQ(ExchangeManager::SubmitOrder(session, *sampleOrder(C_V_NSE_CASH)).text(), "1|" + RequestRecord::noneLeft);

    int settled = 0;
    Conversion(position, Conversion::Part::Net).submit(session, 7, {&session, [&settled] { ++settled; }});
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(host.popups, QStringList{RequestRecord::noneLeft});

    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(broker.count(121) + broker.count(250), 0);
    EXPECT_EQ(orderBook().rowCount(), 1);
}

// Another terminal holds the lock only for one read and one write, so one that is held longer than the short wait, or
// a folder that cannot be written, means that the store cannot be had: nothing leaves that it does not hold.
TEST_F(ClientOrderNumbersOfTheStore, NothingLeavesWhileTheStoreCannotBeHad)
{
    struct Fault {
        const char* name;
        std::function<void(std::optional<QLockFile>&)> strike;
    };
    const QString directory = environment().storeDirectory;
    const auto unwritable = [directory](std::optional<QLockFile>&) {
        ASSERT_TRUE(QFile::setPermissions(directory, QFile::ReadOwner | QFile::ExeOwner));
        // Rights that override the folder's own, as a superuser's do, leave it writable; then the folder that the
        // store is to be in is one that cannot be made.
        if (QFile file(directory + "/a file"); file.open(QIODevice::WriteOnly))
            environment().storeDirectory = file.fileName() + "/store";
    };
    const auto held = [](std::optional<QLockFile>& lock) {
        lock.emplace(storePath() + ".lock");
        ASSERT_TRUE(lock->tryLock(0));
    };
    struct Step {
        const char* name;
        /// Whether the number is handed out before the fault.
        bool numberedFirst;
        bool isConversion;
    };
    for (const Fault& fault : {Fault{"a held lock", held}, Fault{"a read-only folder", unwritable}}) {
        for (const Step& step : {Step{"an order", false, false}, Step{"a conversion", false, true},
                                 Step{"a numbered order", true, false}, Step{"a numbered conversion", true, true}}) {
            SCOPED_TRACE(std::string(fault.name) + ", " + step.name);
            host.popups.clear();
            std::optional<int> number;
            if (step.numberedFirst) {
                number = session.requests.nextClientOrderNumber();
                ASSERT_TRUE(number);
            }
            std::optional<QLockFile> lock;
            fault.strike(lock);

            QStringList told;
            if (step.isConversion && step.numberedFirst) {
                bool left = true;
                const bool sent = ReportsBL::sentPositionConversionRequest(
                    session,
                    {.scrip = position.oScrip, .side = 1, .quantity = 7, .fromProduct = "M", .clientOrderNo = *number},
                    {&session, [&left](bool outcome) { left = outcome; }});
                EXPECT_FALSE(sent || left);
            } else if (step.isConversion) {
                int settled = 0;
                Conversion(position, Conversion::Part::Net).submit(session, 7, {&session, [&settled] { ++settled; }});
                EXPECT_EQ(settled, 1);
            } else if (step.numberedFirst) {
                const OrderPtr order = sampleOrder(C_V_NSE_CASH, "EQUITIES", QString("number=%1").arg(*number));
                if (ExchangeManager::sendOrderRequest(session, *order) == ExchangeManager::SendResult::NotKept)
                    told << RequestRecord::notKept;
            } else {
                told << ExchangeManager::SubmitOrder(session, *sampleOrder(C_V_NSE_CASH)).firstMessage();
                EXPECT_EQ(session.requests.numberRefusal(), RequestRecord::notKept);
            }
            told += host.popups;
            EXPECT_EQ(told, QStringList{RequestRecord::notKept});

            ASSERT_TRUE(webIsIdle());
            EXPECT_EQ(broker.count(121) + broker.count(250), 0);
            EXPECT_EQ(orderBook().rowCount(), 0) << "a row is left of a request that never left";
            EXPECT_TRUE(session.requests.open().isEmpty());
            lock.reset();
            ASSERT_TRUE(QFile::setPermissions(directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            environment().storeDirectory = directory;
            QFile::remove(directory + "/a file");
        }
    }
}

} // namespace
