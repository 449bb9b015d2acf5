#include "common/Settings.h"
#include "communication/SocketHandler.h"
#include "standin/Deployment.h"
#include "support/BusRecorder.h"
#include "support/Fixture.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using standin::Channel;
using standin::message;
using testing::ElementsAre;

namespace {

const QString sessionKey = u"Session-Key-0369"_s;

class SocketChannel : public Fixture {
protected:
    bool connects()
    {
        channel.connect();
        // Both ends have to be up, since the client may report its connection before the broker
        // lists the socket that server() takes.
        return eventually([&] { return connections == 1 && !broker.sockets(Channel::Interactive).isEmpty(); });
    }

    bool send(const QString& text) { return channel.sendRequest(channel.doCompressionEncryption(text)); }
    standin::SocketLink& server() { return *broker.sockets(Channel::Interactive).first(); }

    // The counters are declared before the channel, so they are initialised before its callbacks
    // can touch them and outlive it on destruction.
    int connections = 0;
    int errors = 0;
    SocketHandler channel{standin::host,
                          broker.port(Channel::Interactive),
                          {&application, [this] { connections += channel.isConnected(); }},
                          {&application, [this] { ++errors; }}};
    QSignalSpy losses{&channel, &SocketHandler::lost};
};

/// Enciphered, compressed, and the largest piece that the stream is cut into (0: not cut).
class SocketStream : public SocketChannel, public testing::WithParamInterface<std::tuple<bool, bool, int>> {};

TEST_P(SocketStream, MessagesDoNotDependOnWhereTheStreamIsCut)
{
    const auto [enciphered, compressed, largestPiece] = GetParam();
    Constants::bEncryption = enciphered;
    Constants::bCompression = compressed;
    // The broker has to use the same mode as the client, or neither could read the other's frames.
    broker.wire.frameMode = {enciphered, compressed};
    broker.wire.largestPiece = largestPiece;

    // The list crosses the change of key: two messages go out before the session key is in force
    // and four after it. The text in several scripts has characters of two to four UTF-8 bytes,
    // which a cut can split.
    const QStringList pushed{
        message(907, {{19, "before the login"}}),
        message(102, {{70, 10000}, {394, sessionKey}}),
        message(209, {{7, 22}, {8, 10150}}),
        message(907, {{19, u"₹ é 株 😀"_s}}),
        message(209, {{7, 23}, {19, QString(120, u'x')}}),
        message(209, {{7, 24}}),
    };
    broker.serve(255, [&](const standin::Request& request) {
        request.answer(pushed[0]);
        request.answer(pushed[1]);
        // The login answer still goes out under the old key, and what follows uses the session
        // key. Swapping these lines would leave the client unable to read the message that brings
        // it the key.
        request.socket->logIn("A1", sessionKey);
        request.answer(pushed[2]);
        // Two messages, pushed[3] and pushed[4], share one frame and must still arrive separately
        // and in order.
        request.socket->write(request.socket->frame(pushed.mid(3, 2)));
        request.answer(pushed[5]);
    });
    BusRecorder bus{102, 209, 907};
    bus.onMessage = [&](const QString& text) {
        // The key is changed inside the delivery of the login answer. Frames behind it may already
        // have been received, so the channel must not decode them before this handler returns.
        if (text == pushed[1]) {
            channel.setLoginDetails(true, sessionKey);
            send(u"64=206|19=é^^-100=web only"_s);
        }
    };

    ASSERT_TRUE(connects());
    ASSERT_TRUE(send("64=255|67=A1"));
    EXPECT_TRUE(eventually([&] { return bus.messages.size() >= pushed.size(); }));
    EXPECT_EQ(bus.messages, pushed);
    ASSERT_TRUE(received(206));
    // The part from ^^ onwards is meant for the web channel and is cut off before the text goes to
    // the socket.
    EXPECT_EQ(broker.last(206).text, u"64=206|19=é"_s);
}

// Two by two by four values make 16 runs. A largest piece of 1 separates all the bytes, so
// markers, lengths and characters are split as well.
INSTANTIATE_TEST_SUITE_P(AllModes, SocketStream,
                         testing::Combine(testing::Bool(), testing::Bool(), testing::Values(0, 1, 7, 150)));

TEST_F(SocketChannel, ACorruptFrameCostsOnlyItselfAndTheLastWordsBeforeACloseArrive)
{
    BusRecorder bus{124};
    ASSERT_TRUE(connects());
    channel.setLoginDetails(true, sessionKey);
    server().logIn("A1", sessionKey);
    server().send("64=124|25=1");
    // The length of 8 matches "corrupt!", so the reader can find the next frame although this one
    // cannot be decoded. The literal is split because the hex escape would otherwise swallow the
    // digits after it.
    server().write("\x07"
                   "00008corrupt!");
    server().send("64=124|25=2");
    server().close();

    ASSERT_TRUE(eventually([&] { return !channel.isConnected(); }));
    EXPECT_THAT(bus.messages, ElementsAre("64=124|25=1", "64=124|25=2"));
    // After a login, a close by the server is one loss and no error.
    EXPECT_EQ(losses.size(), 1);
    EXPECT_EQ(errors, 0);
    EXPECT_FALSE(send("64=121"));
}

TEST_F(SocketChannel, ABacklogIsReadInPortionsWithTheEventLoopRunningBetweenThem)
{
    constexpr int count = 8000;
    BusRecorder bus{209};
    int inThisTurn = 0;
    int mostInOneTurn = 0;
    bus.onMessage = [&](const QString&) {
        // The first message of a turn queues a reset, which can run only when control returns to
        // the event loop. Until then the counter shows how many messages were delivered without a
        // break.
        if (inThisTurn++ == 0)
            QMetaObject::invokeMethod(
                &channel, [&] { inThisTurn = 0; }, Qt::QueuedConnection);
        mostInOneTurn = std::max(mostInOneTurn, inThisTurn);
    };
    ASSERT_TRUE(connects());
    const QByteArray frame = server().frame({message(209, {{7, 22}, {8, 10150}})});
    server().write(frame.repeated(count));
    // The close follows directly on the backlog, so the channel has to deliver what is still
    // unread before it reports itself as disconnected.
    server().close();

    ASSERT_TRUE(eventually([&] { return !channel.isConnected(); }));
    EXPECT_EQ(bus.messages.size(), count);
    // A portion is at most 64 KiB, plus one frame that an earlier portion may have begun. With
    // frames of 100 bytes the bound would be 65636 bytes, or 656 messages in a turn.
    EXPECT_LE(mostInOneTurn * frame.size(), 64 * 1024 + frame.size());
}

TEST_F(SocketChannel, ACloseByTheServerBeforeLoginIsSilent)
{
    ASSERT_TRUE(connects());
    broker.closeSockets(Channel::Interactive);
    ASSERT_TRUE(eventually([&] { return !channel.isConnected(); }));
    // A minute passes so that a delayed report would show up too.
    clock.advance(1min);
    EXPECT_EQ(losses.size() + errors, 0);
}

TEST_F(SocketChannel, NothingIsDeliveredOrReportedAfterOurOwnClose)
{
    BusRecorder bus{109, 209};
    // The second message may already be in the receive buffer when the first one closes the
    // channel, and it must be dropped.
    bus.onMessage = [&](const QString&) { channel.close(); };
    ASSERT_TRUE(connects());
    server().send("64=109");
    server().send("64=209");
    ASSERT_TRUE(eventually([&] { return broker.sockets(Channel::Interactive).isEmpty(); }));
    EXPECT_THAT(bus.messages, ElementsAre("64=109"));
    EXPECT_EQ(losses.size() + errors, 0);
}

TEST_F(SocketChannel, ARefusedConnectIsOneError)
{
    broker.refuse(Channel::Interactive);
    channel.connect();
    ASSERT_TRUE(eventually([&] { return errors > 0; }));
    // The connect time-out falls within this minute and must not add a second error to the
    // refusal.
    clock.advance(1min);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(connections, 0);
}

TEST_F(SocketChannel, AConnectIsGivenUpAfterTenSeconds)
{
    channel.connect();
    clock.advance(9s);
    EXPECT_EQ(errors, 0);
    clock.advance(1s);
    EXPECT_EQ(errors, 1);
    // The broker is listening, so the turns after the time-out show that an attempt once given up
    // does not connect late.
    settle();
    settle();
    EXPECT_EQ(connections, 0);
}

/// The descriptor of this process's one TCP socket that is connected to `port` on this machine, or -1.
int socketConnectedTo(quint16 port)
{
    int found = -1;
    for (int descriptor = 0; descriptor < 1024; ++descriptor) {
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        int type = 0;
        socklen_t typeSize = sizeof type;
        // SO_TYPE fails for descriptors that are not sockets, which filters them out. The broker's
        // accepted end is in this process too, but its peer port is the client's, so it does not
        // match.
        if (getsockopt(descriptor, SOL_SOCKET, SO_TYPE, &type, &typeSize) == 0 && type == SOCK_STREAM
            && getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) == 0 && peer.sin_family == AF_INET
            && ntohs(peer.sin_port) == port) {
            EXPECT_EQ(found, -1) << "two sockets are connected to the port";
            found = descriptor;
        }
    }
    return found;
}

TEST_F(SocketChannel, AConnectedSocketGivesUpOnASilentPeerWithinAMinute)
{
    ASSERT_TRUE(connects());
    const int descriptor = socketConnectedTo(broker.port(Channel::Interactive));
    ASSERT_GE(descriptor, 0);
    const auto option = [descriptor](int level, int name) {
        int value = -1;
        socklen_t size = sizeof value;
        EXPECT_EQ(getsockopt(descriptor, level, name, &value, &size), 0);
        return value;
    };
    EXPECT_EQ(option(SOL_SOCKET, SO_KEEPALIVE), 1);
    // An idle connection is dropped after 30 + 3 * 10 = 60 seconds without an answer. The user
    // timeout, in milliseconds, sets the same limit for sent data that stays unacknowledged, a
    // case that the keep-alive probes do not cover.
    EXPECT_EQ(option(IPPROTO_TCP, TCP_KEEPIDLE), 30);
    EXPECT_EQ(option(IPPROTO_TCP, TCP_KEEPINTVL), 10);
    EXPECT_EQ(option(IPPROTO_TCP, TCP_KEEPCNT), 3);
    EXPECT_EQ(option(IPPROTO_TCP, TCP_USER_TIMEOUT), 60'000);
}

TEST_F(SocketChannel, AMessageThatCannotBeFramedFailsTheSend)
{
    ASSERT_TRUE(connects());
    // Nine characters are too few for a key, so framing fails and nothing is sent, yet the
    // connection stays up.
    channel.setLoginDetails(true, "short key");
    EXPECT_FALSE(send("64=121"));
    EXPECT_TRUE(channel.isConnected());
}

} // namespace
