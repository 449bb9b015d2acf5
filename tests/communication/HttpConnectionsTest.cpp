/*
 * Checks how HttpHandler shares out its connections when the server is slow. Posts and look-ups
 * have separate limits: a post beyond its limit is refused at once, while a look-up waits for its
 * turn. The broker holds requests without answering, and the test clock is moved by hand, so the
 * time given to each request can be checked to the second.
 */
#include "communication/HttpExchange.h"
#include "communication/HttpHandler.h"
#include "standin/WebLink.h"
#include "support/Fixture.h"
#include "support/WebOutcome.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

namespace {

constexpr int orderRequest = 121;
constexpr int bookDownload = -23;

/// A slow server: it takes the requests of a topic and holds them, answering none.
class HttpConnections : public Fixture {
protected:
    void holdEvery(const standin::Topic& topic)
    {
        // Keeps each request, so that a test can answer it later and free its connection.
        broker.every(topic).run([this](const standin::Request& request) { held << request; });
    }

    void postOrder(int number) { channel.post("64=121|12=" + QString::number(number), record, 120s); }

    HttpHandler channel{broker.webServerUrl()};
    QList<standin::Request> held;
    QList<PostOutcome> posts;
    const PostCallback record{&broker, [this](const PostOutcome& outcome) { posts << outcome; }};
    WebOutcome lookUps;
};

TEST_F(HttpConnections, PostsHeldByASlowServerHoldBackNeitherALookUpNorTheNextPost)
{
    for (const int holding : {8, 40}) {
        SCOPED_TRACE(holding);
        // The second round starts its counts from nothing, as the waits below compare totals.
        broker.forgetRequests();
        posts.clear();
        holdEvery(orderRequest);
        for (int number = 1; number <= holding; ++number)
            postOrder(number);
        ASSERT_TRUE(received(orderRequest, holding));

        broker.next(bookDownload).answer("0|the book");
        channel.sendHTTPRequest("64=-23", lookUps.onSuccess, lookUps.onFailure, u"POST");
        ASSERT_TRUE(lookUps.arrives());
        EXPECT_THAT(lookUps.answers, ElementsAre("0|the book"));
        lookUps.answers.clear();

        // This answer applies to one request only, so the new post overtakes those still held.
        broker.next(orderRequest).answer("0");
        postOrder(holding + 1);
        ASSERT_TRUE(eventually([&] { return posts.size() == 1; }));
        EXPECT_EQ(posts.first().text, "0");

        // Every held post was given its own time from its leaving, all of it.
        clock.advance(119s);
        settle();
        // The one outcome is the answered post; after 119 of 120 seconds no held post has ended.
        EXPECT_THAT(posts, SizeIs(1));
        clock.advance(1s);
        ASSERT_TRUE(webIsIdle());
        // The answered post comes first and the held ones follow, which makes 8 + 1 = 9 in the
        // first round.
        ASSERT_THAT(posts, SizeIs(holding + 1));
        EXPECT_THAT(posts.sliced(1), Each(Field(&PostOutcome::kind, PostOutcome::Kind::NoAnswer)));
        broker.restore(orderRequest);
    }
}

TEST_F(HttpConnections, APostThatFindsNoFreeConnectionIsNotSentAndHearsSoAtOnce)
{
    holdEvery(orderRequest);
    for (int number = 1; number <= Http::postConnections; ++number)
        postOrder(number);
    ASSERT_TRUE(received(orderRequest, Http::postConnections));

    postOrder(0);
    // Checked without any wait, so the refusal came during the call to post.
    ASSERT_THAT(posts, SizeIs(1));
    EXPECT_EQ(posts.first().kind, PostOutcome::Kind::NotSent);
    // Gives a request that had left after all the time to reach the broker and be counted.
    settle();
    EXPECT_EQ(broker.count(orderRequest), Http::postConnections);

    // One that ends frees its connection for the next.
    held.first().answer("0");
    ASSERT_TRUE(eventually([&] { return posts.size() == 2; }));
    broker.next(orderRequest).answer("0");
    postOrder(Http::postConnections + 1);
    ASSERT_TRUE(eventually([&] { return posts.size() == 3; }));
    EXPECT_EQ(posts.last().kind, PostOutcome::Kind::Answer);
    // One more post than this was tried; the refused one is the difference, so it was not sent
    // later when a connection came free.
    EXPECT_EQ(broker.count(orderRequest), Http::postConnections + 1);
}

TEST_F(HttpConnections, ALookUpThatWaitsItsTurnIsGivenItsWholeTimeOnceItLeaves)
{
    holdEvery(bookDownload);
    // Runs once more than there are connections, so exactly one look-up has to wait.
    for (int sent = 0; sent <= Http::lookupConnections; ++sent)
        channel.sendHTTPRequest("64=-23", lookUps.onSuccess, lookUps.onFailure, u"POST");
    ASSERT_TRUE(received(bookDownload, Http::lookupConnections));
    settle();
    EXPECT_EQ(broker.count(bookDownload), Http::lookupConnections);

    // Ends the first look-ups, and only then does the waiting one leave. Had its time run since
    // the call, it would fail here too instead of 30 seconds later.
    clock.advance(30s);
    ASSERT_TRUE(lookUps.arrives(Http::lookupConnections));
    ASSERT_TRUE(received(bookDownload, Http::lookupConnections + 1));
    clock.advance(29s);
    settle();
    EXPECT_EQ(lookUps.failures, Http::lookupConnections);
    clock.advance(1s);
    ASSERT_TRUE(lookUps.arrives(Http::lookupConnections + 1));
    EXPECT_EQ(lookUps.failures, Http::lookupConnections + 1);
}

} // namespace
