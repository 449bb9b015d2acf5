#include "common/WireValues.h"
#include "communication/Communicator.h"
#include "standin/Deployment.h"
#include "support/BusRecorder.h"
#include "support/Fixture.h"
#include "support/WebOutcome.h"

using namespace Constants;
using namespace std::chrono_literals;
using standin::Channel;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Channels : public Fixture {
protected:
    // With multiOC false the plan leads to the interactive socket alone. Both endpoints share one
    // callback, so connections is the sum over both sockets and over every reconnect.
    ChannelPlan streaming(bool multiOC)
    {
        const Callback<> onConnect{&application, [this] { ++connections; }};
        return {.mode = VAL_MODE_STREAMING,
                .multiOC = multiOC,
                .reinitiate = true,
                .interactive = {standin::host, broker.port(Channel::Interactive), onConnect},
                .broadcast = {standin::host, broker.port(Channel::Broadcast), onConnect}};
    }

    bool socketsAre(int interactive, int broadcast)
    {
        // One end may notice a connect or a close before the other, so the broker's count and the
        // Communicator's own flag must both fit before a test goes on.
        return eventually([&] {
            return broker.sockets(Channel::Interactive).size() == interactive
                   && broker.sockets(Channel::Broadcast).size() == broadcast
                   && comm->isInteractiveConnected() == (interactive > 0)
                   && comm->isBroadcastConnected() == (broadcast > 0);
        });
    }

    /// The channel on which a broadcast request reaches the broker.
    std::optional<Channel> broadcastRoute()
    {
        // Without this an earlier 206 could pass for the new one and give its old channel.
        broker.forgetRequests();
        comm->sendBroadcastRequest("64=206");
        // An empty result equals no channel, so a request that never arrives fails the comparison
        // in the test.
        return received(206) ? std::optional(broker.last(206).channel) : std::nullopt;
    }

    std::unique_ptr<Communicator> comm = std::make_unique<Communicator>(broker.webServerUrl());
    BusRecorder failures{-102, -103};
    WebOutcome outcome;
    int connections = 0;
};

TEST_F(Channels, WebRequestsAreEncipheredAndQueriesAreNot)
{
    broker.every(-39).answer("Help$http://127.0.0.1/|");
    comm->sendHTTPRequest("64=-39", outcome.onSuccess);
    comm->sendQuery("?BrokerCode=10001", outcome.onSuccess);
    // Destroyed before the answers are awaited: both callbacks must still be called.
    comm.reset();

    ASSERT_TRUE(outcome.arrives(2));
    // The two requests run side by side, so their order is left open. The query was given no
    // answer here and hears the status as text.
    EXPECT_THAT(outcome.answers, testing::UnorderedElementsAre("Help$http://127.0.0.1/|", "404"));
    EXPECT_TRUE(broker.last(-39).enciphered);
    EXPECT_EQ(broker.last("AJAXDataFetcherZuno.aspx").value("BrokerCode"), "10001");
}

TEST_F(Channels, WithoutANetworkOnlyLiteBroadcastRequestsLeave)
{
    setNetworkAvailable(false);
    comm->initiateSocketCH({.mode = VAL_MODE_LITE});
    comm->sendHTTPRequest("64=-39", outcome.onSuccess, outcome.onFailure);
    comm->sendHTTPRequest("64=108");
    comm->sendQuery("?a=1", outcome.onSuccess, outcome.onFailure);
    EXPECT_FALSE(comm->sendInteractiveRequest("64=121"));
    comm->sendBroadcastRequest("64=206");
    // Nothing is waited for before this check, so the reports came during the calls themselves:
    // the ones with callbacks got -102 through onSuccess, and the bus heard it once.
    EXPECT_THAT(outcome.answers, ElementsAre("-102", "-102"));
    EXPECT_THAT(failures.messages, ElementsAre("64=-102"));

    // Waiting first gives a request that should have been held back the time to arrive and be
    // counted.
    ASSERT_TRUE(webIsIdle());
    ASSERT_EQ(broker.requests().size(), 1);
    EXPECT_EQ(broker.requests().first().code(), 206);
}

TEST_F(Channels, BroadcastRequestsFallBackToTheInteractiveSocket)
{
    comm->initiateSocketCH(streaming(true));
    ASSERT_TRUE(socketsAre(1, 1));
    // Being told that the network is gone does not stop a broadcast request while a socket is
    // open.
    setNetworkAvailable(false);
    EXPECT_EQ(broadcastRoute(), Channel::Broadcast);

    broker.closeSockets(Channel::Broadcast);
    ASSERT_TRUE(socketsAre(1, 0));
    EXPECT_EQ(broadcastRoute(), Channel::Interactive);
    EXPECT_THAT(failures.messages, IsEmpty());
}

TEST_F(Channels, AnAbortedBroadcastConnectLeavesItsRequestsOnTheInteractiveSocket)
{
    comm->initiateSocketCH(streaming(true));
    // Follows the start with no wait between, so the broadcast socket is given up while it is
    // still connecting.
    comm->abortBroadcastConnect();
    ASSERT_TRUE(socketsAre(1, 0));
    EXPECT_EQ(broadcastRoute(), Channel::Interactive);
    // A minute on the test clock lets a retry or a late timer show itself. The count of 1 is the
    // interactive socket's.
    clock.advance(1min);
    EXPECT_EQ(connections, 1);
    EXPECT_THAT(failures.messages, IsEmpty());
}

TEST_F(Channels, EachSocketHasItsOwnSessionKey)
{
    comm->initiateSocketCH(streaming(true));
    ASSERT_TRUE(socketsAre(1, 1));
    broker.sockets(Channel::Interactive).first()->logIn("A1", "interactive-key1");
    broker.sockets(Channel::Broadcast).first()->logIn("A1", "broadcast-key-22");
    // The broker's end of a socket and the Communicator must hold the same key for that channel,
    // so each pair of calls uses the same text.
    comm->setInteractiveLogin(true, "interactive-key1");
    comm->setBroadCastLogin(true, "broadcast-key-22");

    BusRecorder bus{122, 209};
    broker.push("64=122");
    broker.push("64=209", Channel::Broadcast);
    // Were one key used for both sockets, one of the two messages could not be read and the count
    // would stop at 1.
    EXPECT_TRUE(eventually([&] { return bus.messages.size() == 2; }));
}

TEST_F(Channels, ALostSocketIsSignalledAndSendsOnItFail)
{
    const QSignalSpy losses(comm.get(), &Communicator::socketLost);
    comm->initiateSocketCH(streaming(false));
    ASSERT_TRUE(socketsAre(1, 0));
    EXPECT_TRUE(comm->sendInteractiveRequest("64=255"));
    comm->setInteractiveLogin(true, "interactive-key1");

    broker.stop();
    ASSERT_TRUE(socketsAre(0, 0));
    EXPECT_EQ(losses.size(), 1);
    // The loss itself is told by the signal alone; -103 appears on the bus only when a later send
    // finds no socket.
    EXPECT_THAT(failures.messages, IsEmpty());
    EXPECT_FALSE(comm->sendInteractiveRequest("64=121"));
    EXPECT_THAT(failures.messages, ElementsAre("64=-103"));

    ASSERT_TRUE(broker.start());
    // The plan is built again after the restart, so that it takes the ports the broker has now.
    comm->initiateSocketCH(streaming(false));
    ASSERT_TRUE(socketsAre(1, 0));
    EXPECT_EQ(broadcastRoute(), Channel::Interactive);
}

TEST_F(Channels, AListenerMayFallBackToLiteWhenTheSocketIsRefused)
{
    broker.refuse(Channel::Interactive);
    broker.refuse(Channel::Broadcast);
    // Calls back into the Communicator from within its own failure report, so a new plan replaces
    // the one that is just failing.
    failures.onMessage = [&](const QString&) { comm->initiateSocketCH({.mode = VAL_MODE_LITE, .reinitiate = true}); };
    ChannelPlan plan = streaming(true);
    plan.broadcast.onError = outcome.onFailure;
    comm->initiateSocketCH(plan);

    // The broadcast refusal reaches the endpoint's onError and the other report the bus. They may
    // come in either order, so both are awaited.
    ASSERT_TRUE(eventually([&] { return outcome.failures > 0 && !failures.messages.isEmpty(); }));
    EXPECT_EQ(broadcastRoute(), Channel::Web);
    EXPECT_THAT(failures.messages, ElementsAre("64=-103"));
}

TEST_F(Channels, ReinitiatingReplacesAndClosesOnlyTheInteractiveSocket)
{
    comm->initiateSocketCH(streaming(true));
    ASSERT_TRUE(socketsAre(1, 1));
    // Becomes null when the broker's end of the old socket is deleted, which tells the replaced
    // socket from the new one even though the count is 1 before and after.
    const QPointer<standin::SocketLink> replaced = broker.sockets(Channel::Interactive).first();

    comm->initiateSocketCH(streaming(true));
    ASSERT_TRUE(eventually([&] { return !replaced; }));
    ASSERT_TRUE(socketsAre(1, 1));
    // Two connects for the first plan and one for the second: 2 + 1 = 3. A replaced broadcast
    // socket would make it 4.
    EXPECT_EQ(connections, 3);
}

TEST_F(Channels, AfterCloseSocketRequestsVanishButLiteGoesOn)
{
    comm->initiateSocketCH(streaming(true));
    ASSERT_TRUE(socketsAre(1, 1));
    comm->closeSocket();
    EXPECT_FALSE(comm->sendInteractiveRequest("64=121"));
    comm->sendBroadcastRequest("64=206");
    ASSERT_TRUE(socketsAre(0, 0));
    // Unlike after a lost socket, a send after closeSocket is dropped without -103.
    EXPECT_THAT(failures.messages, IsEmpty());
    EXPECT_TRUE(broker.requests().isEmpty());

    comm->initiateSocketCH({.mode = VAL_MODE_LITE});
    // In lite mode there is no socket to close, and the web route stays open.
    comm->closeSocket();
    EXPECT_EQ(broadcastRoute(), Channel::Web);
}

TEST_F(Channels, ClosingLetsRequestsOutButNothingOfTheSessionBackIn)
{
    broker.every(108).answer("-100");
    broker.every(101).answer("-100");
    comm->initiateSocketCH({.mode = VAL_MODE_LITE});
    comm->sendInteractiveRequest("64=101");
    comm->initiateSocketCH(streaming(true));
    comm->sendHTTPRequest("64=108", outcome.onSuccess, outcome.onFailure);
    // Both web requests are still unanswered at this point and the sockets are still connecting.
    comm->closeConnection();

    ASSERT_TRUE(webIsIdle());
    clock.advance(1min);
    // Both requests reach the broker, but their "-100" answers, which would otherwise count as an
    // expired session, are heard by nobody.
    EXPECT_EQ(broker.requests().size(), 2);
    EXPECT_THAT(outcome.answers, IsEmpty());
    EXPECT_THAT(failures.messages, IsEmpty());
    // None of the three counts can be negative, so a sum of 0 means that each is 0.
    EXPECT_EQ(host.expiries + outcome.failures + connections, 0);
}

TEST_F(Channels, AListenerMayDestroyTheCommunicator)
{
    BusRecorder logoff{109};
    logoff.onMessage = [&](const QString&) { comm.reset(); };
    comm->initiateSocketCH(streaming(false));
    ASSERT_TRUE(socketsAre(1, 0));
    broker.push("64=109");
    // The second message may arrive in the same read as the first. By then the listener has
    // destroyed the Communicator, so it must not be delivered.
    broker.push("64=109");
    ASSERT_TRUE(eventually([&] { return broker.sockets(Channel::Interactive).isEmpty(); }));
    EXPECT_EQ(logoff.messages.size(), 1);
}

} // namespace
