/*
 * Checks which instruments a session remembers as streaming, through the results of the start and
 * stop calls and the requests that the broker receives. A plain start replaces the remembered list
 * and a plain stop empties it, while an incremental start consults it without adding to it. The
 * tests wait for webIsIdle() before they count requests.
 */
#include "bl/trading/ticket/TicketQuote.h"
#include "bl/trading/watch/MWProcess.h"
#include "common/WireValues.h"
#include "support/SessionFixture.h"

using namespace MWProcess;

namespace {

// The text of alpha is the beginning of bravo's, so a plain substring search would take alpha for
// streaming while bravo alone is.
const QString alpha = "1=1$7=22";
const QString bravo = "1=1$7=223";

class Subscriptions : public SessionFixture {
protected:
    void stream() { user().iLoginMode = Constants::VAL_MODE_STREAMING; }
    bool add(const QString& pair) { return sendTouchLineStartRequest(session, pair, Scope::Incremental); }
};

} // namespace

TEST_F(Subscriptions, AnInstrumentThatTheWatchListStreamsIsNotStartedAgain)
{
    stream();
    sendTouchLineStartRequest(session, alpha + '|' + bravo);
    EXPECT_FALSE(add(alpha));
    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(broker.count(206), 1);

    // Takes alpha out of the remembered list and leaves bravo there, so bravo is still refused
    // below.
    sendTouchLineStopRequest(session, alpha, Scope::Incremental);
    EXPECT_TRUE(add(alpha));
    EXPECT_TRUE(add(alpha)) << "an incremental start is not remembered";
    EXPECT_FALSE(add(bravo));

    // This start names alpha alone and so drops bravo from the list.
    sendTouchLineStartRequest(session, alpha);
    EXPECT_TRUE(add(bravo));
    sendTouchLineStopRequest(session, alpha);
    EXPECT_TRUE(add(alpha));
}

TEST_F(Subscriptions, AClosingTicketSparesAnInstrumentThatHasJoinedTheWatchList)
{
    stream();
    TicketQuote ticket(session, Scrip::createScrip(alpha, "$"), {});
    ticket.viewActivate();
    sendTouchLineStartRequest(session, alpha + '|' + bravo);
    ticket.viewDeactivate();

    ASSERT_TRUE(webIsIdle());
    // The ticket's start and the watch list's start make two; closing the ticket adds none,
    // because alpha now belongs to the list.
    EXPECT_EQ(broker.count(206), 2);
}

TEST_F(Subscriptions, LiteModeAsksEveryTimeAndNeverStops)
{
    // Without stream() the session stays in lite mode. The start and the incremental start make
    // the two requests counted below; both stops return true but send nothing.
    sendTouchLineStartRequest(session, alpha);
    EXPECT_TRUE(add(alpha));
    EXPECT_TRUE(sendTouchLineStopRequest(session, alpha));
    EXPECT_TRUE(sendIndexStopRequest(session, 26000));

    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(broker.requests().size(), 2);
}

TEST_F(Subscriptions, EndWithTheSession)
{
    stream();
    sendTouchLineStartRequest(session, alpha);
    session.clear();
    EXPECT_FALSE(sendTouchLineStopRequest(session, alpha));

    logOn();
    stream();
    // Alpha was streaming before the clear, so true here shows that the old list did not survive
    // into the new session.
    EXPECT_TRUE(add(alpha));
}
