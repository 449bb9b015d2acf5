/*
 * Checks that Http::send takes a body of exactly the limit, and that a longer one ends the
 * exchange with status 0 and no body.
 */
#include "communication/HttpExchange.h"
#include "standin/WebLink.h"
#include "support/Fixture.h"

namespace {

using HttpExchange = Fixture;

TEST_F(HttpExchange, AnAnswerPastTheLimitFailsWithoutWaitingForItsEnd)
{
    constexpr qsizetype limit = Http::answerLimit;
    const struct {
        qsizetype declared, sent;
        int status;
    } cases[] = {
        {limit, limit, 200},
        {limit + 1, limit + 1, 0},
        // The rest never comes, so only giving up at the limit ends the exchange.
        {4 * limit, limit + (qsizetype(1) << 20), 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        // The row is captured by reference, which holds because the loop waits for the outcome
        // before it moves on.
        broker.next("Book.aspx").run([&row](const standin::Request& request) {
            request.web->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(row.declared) + "\r\n\r\n");
            request.web->write(QByteArray(row.sent, 'a'));
        });
        std::optional<Http::Outcome> outcome;
        Http::send({.url = broker.url("Book.aspx")}, [&](const Http::Outcome& arrived) { outcome = arrived; });
        ASSERT_TRUE(eventually([&] { return outcome.has_value(); }));
        EXPECT_EQ(outcome->status, row.status);
        // A failed exchange hands over none of the bytes it had already taken in.
        EXPECT_EQ(outcome->body.size(), row.status ? limit : 0);
    }
}

} // namespace
