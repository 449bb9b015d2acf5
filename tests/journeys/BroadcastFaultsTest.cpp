// What goes wrong with the broadcast socket alone, in a session, while orders and quotes go on. What must hold
// afterwards is in `FaultFixture::recover`: the books equal the broker's, quotes come again, and nothing spins.

#include "journeys/FaultFixture.h"

using namespace std::chrono_literals;
using standin::Channel;

namespace {

enum class BroadcastFault {
    Dropped,
    ServerRestarted,
    LoginWithheld,
    LoginGarbage,
    LoginRefused,
    /// The web server, asked whether it is there before the sockets are opened again, fails.
    WebServerFailsAfterIt,
    CorruptFrame,
};

void PrintTo(BroadcastFault fault, std::ostream* out)
{
    constexpr std::array names{"Dropped",      "ServerRestarted",       "LoginWithheld", "LoginGarbage",
                               "LoginRefused", "WebServerFailsAfterIt", "CorruptFrame"};
    *out << names.at(std::size_t(fault));
}

class BroadcastFaults : public FaultFixture, public testing::WithParamInterface<BroadcastFault> {
protected:
    void SetUp() override
    {
        FaultFixture::SetUp();
        openDay();
        logIn();
    }

    /// Brings the fault about, and trades some of the resting order. The broker leaves the interactive socket alone.
    void strike()
    {
        ASSERT_FALSE(broker.sockets(Channel::Broadcast).isEmpty());
        switch (GetParam()) {
        case BroadcastFault::Dropped:
            broker.closeSockets(Channel::Broadcast);
            awaitLoss();
            break;
        case BroadcastFault::ServerRestarted:
            broker.refuse(Channel::Broadcast);
            broker.closeSockets(Channel::Broadcast);
            awaitLoss();
            readBoxes();
            ASSERT_TRUE(broker.start());
            break;
        case BroadcastFault::LoginWithheld:
            ASSERT_TRUE(holdTheNextLogin());
            outwaitTheLogin();
            break;
        case BroadcastFault::LoginGarbage:
            ASSERT_TRUE(holdTheNextLogin());
            m_login.socket->write("HTTP/1.1 200 OK\r\n\r\n<html>\xff\xfe</html>");
            outwaitTheLogin();
            break;
        case BroadcastFault::LoginRefused:
            ASSERT_TRUE(holdTheNextLogin());
            m_login.answer(standin::message(102, {{70, 10005}, {19, "Invalid session."}}));
            awaitLoss();
            break;
        case BroadcastFault::WebServerFailsAfterIt:
            broker.next(-19).answer("-101");
            broker.closeSockets(Channel::Broadcast);
            awaitLoss();
            break;
        case BroadcastFault::CorruptFrame:
            corruptAFrame();
            break;
        }
        broker.orders.fill(restingOrder, 7);
        readBoxes();
    }

    /// Sends an order on the interactive socket, which the broker holds.
    void sendAnOrder()
    {
        openTicket("ALPHA");
        enter({.quantity = "25", .price = "99"});
        holdBack(121, [this] {
            submitAndConfirm();
            ++ordersConfirmed;
        });
    }

private:
    /// Drops the broadcast socket, and keeps the login on the new one from its desk.
    [[nodiscard]] bool holdTheNextLogin()
    {
        broker.next(101).run([this](const standin::Request& request) { m_login = request; });
        broker.closeSockets(Channel::Broadcast);
        return eventually([this] { return m_login.socket != nullptr; }) && m_login.channel == Channel::Broadcast;
    }

    /// Long enough for the terminal to give up waiting for a login answer.
    void outwaitTheLogin() { clock.advance(30s); }

    void corruptAFrame()
    {
        const standin::Instrument& watched = *broker.accounts["TRADER"].watchLists.first().instruments.first();
        for (standin::SocketLink* socket : broker.sockets(Channel::Broadcast)) {
            QByteArray frame = socket->frame({standin::message(109, {{19, "This must never be read"}})});
            for (qsizetype at = frame.size() / 2; at < frame.size(); ++at)
                frame[at] = char(~frame.at(at));
            socket->write(frame);
        }
        broker.market.setPrice(broker.market.instrument(watched.symbol, watched.segment), watched.quote.last + 25);
    }

    void awaitLoss()
    {
        EXPECT_TRUE(eventually([this] { return !marketWatch() || !session().user->bBroadcastPortConnect; }));
    }

    standin::Request m_login;
};
INSTANTIATE_TEST_SUITE_P(Every, BroadcastFaults,
                         testing::Values(BroadcastFault::Dropped, BroadcastFault::ServerRestarted,
                                         BroadcastFault::LoginWithheld, BroadcastFault::LoginGarbage,
                                         BroadcastFault::LoginRefused, BroadcastFault::WebServerFailsAfterIt,
                                         BroadcastFault::CorruptFrame),
                         testing::PrintToStringParamName());

TEST_P(BroadcastFaults, TheDayGoesOnThroughIt)
{
    strike();
    recover();
}

// The broker takes the order only after the fault, and answers on whatever socket the terminal has then.
TEST_P(BroadcastFaults, AnOrderOnItsWayIsTakenAfterIt)
{
    sendAnOrder();
    strike();
    actWithoutAnswering();
    recover();
    EXPECT_EQ(broker.orders.orders().size(), 2);
}

using BroadcastFaultsOnBothSockets = BroadcastFaults;
INSTANTIATE_TEST_SUITE_P(Every, BroadcastFaultsOnBothSockets,
                         testing::Values(BroadcastFault::Dropped, BroadcastFault::ServerRestarted,
                                         BroadcastFault::LoginWithheld, BroadcastFault::LoginGarbage,
                                         BroadcastFault::LoginRefused, BroadcastFault::WebServerFailsAfterIt),
                         testing::PrintToStringParamName());

// On each of these the terminal lets the interactive socket go as well, so the order's answer can no longer come. The
// user must be told so, also when the session ends of it.
TEST_P(BroadcastFaultsOnBothSockets, AnOrderOnItsWayThatNeverArrivesIsWarnedOf)
{
    sendAnOrder();
    strike();
    recover();
    EXPECT_EQ(broker.orders.orders().size(), 1);
    // Where the session ends of it, the box that ends it tells of the order.
    const bool warned = !boxes.filter("before your order request was confirmed").isEmpty()
                        || !boxes.filter("is not confirmed yet and may still be placed").isEmpty();
    EXPECT_TRUE(warned) << boxes.join('\n').toStdString();
}

} // namespace
