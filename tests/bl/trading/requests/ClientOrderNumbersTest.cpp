/*
 * Checks that client order numbers are not repeated for a user within a day, even across sessions.
 * ClientOrderNumbers combines the highest number listed by the broker with those it has stored,
 * and next hands out one above the larger. The first tests use that class alone with a clock set
 * by hand; the later ones go through the order store, ExchangeManager and Conversion. Once the
 * numbers run out, nothing may be sent.
 */
#include "bl/trading/orders/ExchangeManager.h"
#include "bl/trading/reports/Conversion.h"
#include "bl/trading/requests/ClientOrderNumbers.h"
#include "common/Environment.h"
#include "common/Segments.h"
#include "support/FreshEnvironment.h"
#include "support/ManualClock.h"
#include "support/SampleOrders.h"
#include "support/TradingFixture.h"

#include <limits>

using namespace Constants;

namespace {

// One above this would overflow an int, so it is the last number that can be given.
constexpr int highest = std::numeric_limits<int>::max();

/// Each `ClientOrderNumbers` stands for one session: a re-login, or a restart with the same data folder, starts a new
/// one and lists again only what the broker's book holds.
class ClientOrderNumbering : public testing::Test {
protected:
    /// The first number of a new session whose book lists `listed`.
    std::optional<int> firstOfASession(const QString& userId, int listed = 0)
    {
        // The object is new for each call, so a number remembered from an earlier call must come
        // from the store.
        ClientOrderNumbers numbers;
        numbers.noteListed(listed);
        return numbers.next(userId);
    }

    ManualClock clock;
    FreshEnvironment fresh;
};

TEST_F(ClientOrderNumbering, OneUserIdIsNeverGivenANumberTwiceOnOneDay)
{
    ClientOrderNumbers first;
    first.noteListed(41);
    EXPECT_EQ(first.next("TRADER"), 42);
    EXPECT_EQ(first.next("TRADER"), 43);

    // Neither 42 nor 43 was listed by the broker in time.
    EXPECT_EQ(firstOfASession("TRADER", 41), 44);
    EXPECT_EQ(firstOfASession("TRADER"), 45);
    // Case and surrounding blanks do not make another user, so the count goes on.
    EXPECT_EQ(firstOfASession(" trader "), 46);
    // The book may know of orders from elsewhere.
    EXPECT_EQ(firstOfASession("TRADER", 90), 91);
    first.noteListed(60);
    // The older session still continues after 91, given to a later one, since next takes account
    // of the store and not just its own count.
    EXPECT_EQ(first.next("TRADER"), 92);
}

TEST_F(ClientOrderNumbering, AnotherUserIdOrANewDayStartsFromItsBook)
{
    EXPECT_EQ(firstOfASession("TRADER", 41), 42);
    EXPECT_EQ(firstOfASession("ASHA", 5), 6);
    EXPECT_EQ(firstOfASession("ASHA"), 7);

    // The new day discards yesterday's 42 for TRADER: a book listing 3 leads to 4, and an empty
    // one to 1.
    clock.setNow(clock.now().addDays(1));
    EXPECT_EQ(firstOfASession("TRADER", 3), 4);
    EXPECT_EQ(firstOfASession("ASHA"), 1);
    EXPECT_EQ(firstOfASession("TRADER"), 5);
}

TEST_F(ClientOrderNumbering, NoNumberIsGivenOnceTheHighestIsTaken)
{
    ClientOrderNumbers numbers;
    numbers.noteListed(highest - 1);
    EXPECT_EQ(numbers.next("TRADER"), highest);
    EXPECT_EQ(numbers.next("TRADER"), std::nullopt);
    // A new session with an empty book does not start again at 1, as the highest number is
    // remembered as taken.
    EXPECT_EQ(firstOfASession("TRADER"), std::nullopt);
}

TEST_F(ClientOrderNumbering, TheStoreDoesNotNameTheUser)
{
    firstOfASession("TRADER");
    QFile file(environment().storeDirectory + "/clientorders.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Upper case on both sides also finds the name when it was stored in another case.
    EXPECT_FALSE(file.readAll().toUpper().contains("TRADER"));
}

class ClientOrderNumbersOfTheStore : public TradingFixture {
protected:
    // Field 10 carries the client order number; the rest describes one order that stays the same
    // between calls.
    void listAnOrderNumbered(int number)
    {
        store().processOrderDownloadResponse(
            QString("1=1|7=1001|31=ALPHA|32=EQ|28=G1|18=E1|10=%1|11=1|72=1|12=100|250=100|14=500|15=0|16=1|368=D|20=5|"
                    "254=60")
                .arg(number));
    }
};

TEST_F(ClientOrderNumbersOfTheStore, ARelogInDoesNotReuseTheNumberOfAnUnlistedOrder)
{
    listAnOrderNumbered(7);
    // Reading this number also takes it, so 8 is used up although no order with it is ever listed.
    EXPECT_EQ(store().getMaxClientOrderNo(), 8);
    logOn();
    session.oOrderList = makeOwnedListener<OrderListManager>(session);
    listAnOrderNumbered(7);
    // The book again lists only 7, which alone would give 8; the 9 comes from what was stored
    // before the login.
    EXPECT_EQ(store().getMaxClientOrderNo(), 9);
}

TEST_F(ClientOrderNumbersOfTheStore, NeitherAnOrderNorAConversionLeavesWithoutANumberOfItsOwn)
{
    listAnOrderNumbered(highest);
    EXPECT_EQ(ExchangeManager::SubmitOrder(session, *sampleOrder(C_V_NSE_CASH)).text(),
              "1|" + ClientOrderNumbers::noneLeft);

    const NetPosition position =
        NetPosition::readAll(QString("X$$1001$ALPHA$EQ$%1$100$0$0$100$0$0$100$0$0$0$0$XX$100$M$25|").arg(C_V_NSE_CASH))
            .first();
    int settled = 0;
    // The callback must run even though nothing is sent, or a caller waiting for the end of the
    // conversion would hang.
    Conversion(position, Conversion::Part::Net).submit(session, 7, {&session, [&settled] { ++settled; }});
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(host.popups, QStringList{ClientOrderNumbers::noneLeft});

    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(broker.count(121) + broker.count(250), 0);
    // The row is the listed order, so the refused one has left no trace in the book.
    EXPECT_EQ(orderBook().rowCount(), 1);
}

} // namespace
