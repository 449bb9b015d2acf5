/*
 * Checks, word for word, the texts that tell a user of requests whose outcome is not known yet or
 * has come late. Each case lists the requests as orders or conversions, which a helper turns into
 * request records sent at fixed times on a manual clock. Pointers to those records, oldest first,
 * go to the function under test, and its answer is compared with the whole expected sentence. For
 * verdicts, each record is first made into a note, and the text is built from the notes. The
 * tables vary the kind and the number of requests, since these decide the noun, the verb and the
 * place the user is sent to.
 */
#include "bl/trading/requests/RequestTexts.h"
#include "common/Segments.h"
#include "support/ManualClock.h"
#include "support/SampleOrders.h"

#include <gtest/gtest.h>

#include <memory>
#include <variant>
#include <vector>

using namespace std::chrono_literals;
using Constants::C_V_NSE_CASH;

namespace {

using Sent = std::variant<OrderPtr, RequestLife::ConversionSent>;

// Without changes this is the order that the texts call "BUY 100 ALPHA". The changes are
// comma-separated name=value pairs: "side=SELL" turns the side, and a request value of 2, 3 or 4
// makes the texts speak of a modification, a cancellation or a square-off.
OrderPtr order(const QString& changes = {})
{
    return sampleOrder(C_V_NSE_CASH, "EQUITIES", changes);
}

// None of these values shows up in an expected text: a single conversion is worded only as a
// "position conversion request" with its time.
RequestLife::ConversionSent conversion()
{
    return {.clientOrderId = 9, .side = 1, .quantity = 5};
}

/// Requests sent a minute apart from 10:07:03 on, oldest first.
class SentRequests {
public:
    // Sets the clock itself, so one clock can serve all cases of a test: each case starts at
    // 10:07:03 again, however far the case before it moved the time.
    explicit SentRequests(ManualClock& clock, const std::vector<Sent>& open)
    {
        clock.setNow({QDate(2024, 3, 5), QTime(10, 7, 3)});
        for (const Sent& sent : open) {
            // get_if gives null when the variant holds the other kind, so the else branch can take
            // the conversion with std::get without a throw. Both branches number the request by
            // its place in the list, from 0.
            if (const auto* sentOrder = std::get_if<OrderPtr>(&sent))
                m_lives.push_back(std::make_unique<RequestLife>(int(m_lives.size()), **sentOrder, clock.now()));
            else
                m_lives.push_back(std::make_unique<RequestLife>(
                    int(m_lives.size()), std::get<RequestLife::ConversionSent>(sent), clock.now()));
            oldestFirst << m_lives.back().get();
            // Moves on by 61 seconds, not 60, so minutes and seconds both differ: three requests
            // are sent at 10:07:03, 10:08:04 and 10:09:05. A text that says "since 10:07:03" has
            // therefore taken the time of the oldest.
            clock.setNow(clock.now().addSecs(61));
        }
    }

    // These pointers do not own anything and are valid only as long as this object lives.
    QList<const RequestLife*> oldestFirst;

private:
    // Held by pointer so that growth of the vector moves only the owners; the addresses already
    // given to oldestFirst stay good.
    std::vector<std::unique_ptr<RequestLife>> m_lives;
};

TEST(LogOutQuestion, TellsOfTheRequestsThatMayStillBeCarriedOut)
{
    ManualClock clock;
    // One request is described in full, while several are only counted, with the oldest one's
    // time. Orders alone "may still be placed", a change to an order "may still be made", and a
    // mix becomes "requests" that "may still be carried out". With nothing open, only the bare
    // question is left.
    const struct {
        std::vector<Sent> open;
        QString question;
    } cases[]{
        {{}, "Do you want to logout?"},
        {{order()},
         "Your order to BUY 100 ALPHA sent at 10:07:03 is not confirmed yet and may still be placed. Do you want to "
         "logout?"},
        {{order("side=SELL, request=4")},
         "Your square-off order to SELL 100 ALPHA sent at 10:07:03 is not confirmed yet and may still be placed. Do "
         "you "
         "want to logout?"},
        {{order("request=2, gateway=G1")},
         "Your modification of order G1 sent at 10:07:03 is not confirmed yet and may still be made. Do you want to "
         "logout?"},
        {{order("request=3, gateway=G1")},
         "Your cancellation of order G1 sent at 10:07:03 is not confirmed yet and may still be made. Do you want to "
         "logout?"},
        {{conversion()},
         "Your position conversion request sent at 10:07:03 is not confirmed yet and may still be carried out. Do you "
         "want to logout?"},
        {{order(), order("side=SELL")},
         "Your 2 orders sent since 10:07:03 are not confirmed yet and may still be placed. Do you want to logout?"},
        {{order(), conversion(), order("request=3, gateway=G1")},
         "Your 3 requests sent since 10:07:03 are not confirmed yet and may still be carried out. Do you want to "
         "logout?"},
    };
    for (const auto& [open, question] : cases)
        EXPECT_EQ(RequestTexts::logOutQuestion(SentRequests(clock, open).oldestFirst), question);
}

TEST(LeftOpen, SaysThatTheRequestsMayStillBeCarriedOutAndWhereTheNextLoginShowsThem)
{
    ManualClock clock;
    // The place named follows from the kinds in the list: the order book for orders and changes to
    // them, the net positions for conversions, and both for a mix. With nothing open the notice is
    // empty, unlike the log-out question, which always asks something.
    const struct {
        std::vector<Sent> open;
        QString notice;
    } cases[]{
        {{}, ""},
        {{order()},
         "Your order to BUY 100 ALPHA sent at 10:07:03 is not confirmed yet and may still be placed. The order book "
         "will show it when you log in again."},
        {{order("request=2, gateway=G1")},
         "Your modification of order G1 sent at 10:07:03 is not confirmed yet and may still be made. The order book "
         "will show it when you log in again."},
        {{conversion()},
         "Your position conversion request sent at 10:07:03 is not confirmed yet and may still be carried out. The "
         "net positions will show it when you log in again."},
        {{order(), order("side=SELL")},
         "Your 2 orders sent since 10:07:03 are not confirmed yet and may still be placed. The order book will show "
         "them when you log in again."},
        {{order(), conversion()},
         "Your 2 requests sent since 10:07:03 are not confirmed yet and may still be carried out. The order book and "
         "the net positions will show them when you log in again."},
    };
    // Called without a second argument, so this also pins down the default: the next login is
    // expected to show the requests.
    for (const auto& [open, notice] : cases)
        EXPECT_EQ(RequestTexts::leftOpen(SentRequests(clock, open).oldestFirst), notice);
}

TEST(LeftOpen, PromisesTheNextLoginNothingThatItCannotShow)
{
    ManualClock clock;
    using RequestTexts::NextLogin;
    // Both values of NextLogin replace the promise with a reason and send the user to the broker's
    // own books. "Its" and "it" must turn into "their" and "them" for more than one request, and
    // "has" follows the books: "net positions have".
    const struct {
        std::vector<Sent> open;
        NextLogin next;
        QString notice;
    } cases[]{
        {{order()},
         NextLogin::NotKept,
         "Your order to BUY 100 ALPHA sent at 10:07:03 is not confirmed yet and may still be placed. This device could "
         "not keep a record of it, so the next login may not show it. The broker's order book has its outcome."},
        {{order(), conversion()},
         NextLogin::NotKept,
         "Your 2 requests sent since 10:07:03 are not confirmed yet and may still be carried out. This device could "
         "not keep a record of them, so the next login may not show them. The broker's order book and net positions "
         "have their outcome."},
        {{order()},
         NextLogin::AnotherDay,
         "Your order to BUY 100 ALPHA sent at 10:07:03 is not confirmed yet and may still be placed. Its trading day "
         "has ended, so the next login will not show it. The broker's order book of that day has its outcome."},
        {{conversion(), conversion()},
         NextLogin::AnotherDay,
         "Your 2 requests sent since 10:07:03 are not confirmed yet and may still be carried out. Their trading day "
         "has ended, so the next login will not show them. The broker's net positions of that day have their "
         "outcome."},
    };
    for (const auto& [open, next, notice] : cases)
        EXPECT_EQ(RequestTexts::leftOpen(SentRequests(clock, open).oldestFirst, next), notice);
}

// The verdicts on orders call a square-off a square-off order, as the log-out question does, and orders of both kinds
// orders.
TEST(Verdicts, NameASquareOffAsTheLogOutQuestionDoes)
{
    using Notice = QString (*)(const QList<RequestTexts::Note>&);
    const QString squareOff = "side=SELL, request=4";
    // Each notice is tried with one square-off, two of them, and a square-off beside a plain
    // order. Only a list made up wholly of square-offs keeps the narrower name; the mixed pair is
    // called "2 orders". Unlike the log-out question, a verdict on several orders names each one
    // in brackets, in the order sent.
    const struct {
        Notice notice;
        std::vector<Sent> sent;
        QString text;
    } cases[] = {
        {RequestTexts::notPlaced,
         {order(squareOff)},
         "Your square-off order to SELL 100 ALPHA was not placed: the broker's order book did not list it in the 5 "
         "minutes after it was sent. Kindly check the order book before you send it again."},
        {RequestTexts::notPlaced,
         {order(squareOff), order(squareOff)},
         "Your 2 square-off orders (SELL 100 ALPHA and SELL 100 ALPHA) were not placed: the broker's order book did "
         "not list them in the 5 minutes after they were sent. Kindly check the order book before you send them "
         "again."},
        {RequestTexts::notPlaced,
         {order(), order(squareOff)},
         "Your 2 orders (BUY 100 ALPHA and SELL 100 ALPHA) were not placed: the broker's order book did not list them "
         "in the 5 minutes after they were sent. Kindly check the order book before you send them again."},
        {RequestTexts::placedAfterAll,
         {order(squareOff)},
         "Your square-off order to SELL 100 ALPHA has been placed after all: the broker's order book now lists it. "
         "Kindly check the order book."},
        {RequestTexts::placedAfterAll,
         {order(squareOff), order(squareOff)},
         "Your 2 square-off orders (SELL 100 ALPHA and SELL 100 ALPHA) have been placed after all: the broker's order "
         "book now lists them. Kindly check the order book."},
        {RequestTexts::placedAfterAll,
         {order(), order(squareOff)},
         "Your 2 orders (BUY 100 ALPHA and SELL 100 ALPHA) have been placed after all: the broker's order book now "
         "lists them. Kindly check the order book."},
    };
    ManualClock clock;
    for (const auto& [notice, sent, text] : cases) {
        QList<RequestTexts::Note> notes;
        // The loop's range is a member of a temporary, which keeps the whole SentRequests alive
        // until the loop ends. Returning the list from a function instead could leave the pointers
        // dangling.
        for (const RequestLife* life : SentRequests(clock, sent).oldestFirst)
            notes << RequestTexts::noteOf(*life);
        // The requests are gone by now, so a note has to carry what the text needs without
        // reaching back to its RequestLife.
        EXPECT_EQ(notice(notes), text);
    }
}

} // namespace
