#include "common/Settings.h"
#include "communication/Communicator.h"
#include "support/Fixture.h"

using namespace Constants;
using namespace std::chrono_literals;
using standin::probe;

namespace {

class Reachability : public Fixture {
protected:
    Reachability()
    {
        application.addEventListener(CustomEvent::NETWORK_AVAILABLE, &application, [this] { events += u'+'; });
        application.addEventListener(CustomEvent::NETWORK_NOT_AVAILABLE, &application, [this] { events += u'-'; });
    }

    /// The events so far, once `delay` has passed and the probe under way has ended.
    QString eventsAfter(std::chrono::seconds delay)
    {
        // The clock moves first so that a probe due in the interval starts; waiting for the web to
        // fall idle then lets its outcome reach `events`.
        clock.advance(delay);
        EXPECT_TRUE(webIsIdle());
        return events;
    }

    QString events;
};

TEST_F(Reachability, OnlyTheFirstTwoFailuresAreSilentAndALossTakesTwoMissesInARow)
{
    // Probes at 0, 1 and 2 seconds fail, and the third gives the first '-'. Until a success, a
    // further failure adds another '-'.
    broker.stop();
    Communicator::startHttpMonitor(application);
    EXPECT_EQ(eventsAfter(0s), "");
    EXPECT_EQ(eventsAfter(1s), "");
    EXPECT_EQ(eventsAfter(1s), "-");
    EXPECT_EQ(eventsAfter(1s), "--");

    ASSERT_TRUE(broker.start());
    EXPECT_EQ(eventsAfter(1s), "--+");
    broker.stop();
    // After a success the probes are five seconds apart. This single miss stays silent, and the
    // success that follows it clears the count, so the next loss again needs two misses.
    EXPECT_EQ(eventsAfter(5s), "--+");
    ASSERT_TRUE(broker.start());
    EXPECT_EQ(eventsAfter(5s), "--+");
    broker.stop();
    EXPECT_EQ(eventsAfter(5s), "--+");
    EXPECT_TRUE(Communicator::getHttpConnectivity());
    EXPECT_EQ(eventsAfter(5s), "--+-");
    EXPECT_FALSE(Communicator::getHttpConnectivity());
}

TEST_F(Reachability, AnyStatusIsAnAnswerButSilenceIsNot)
{
    // The first probe gets no answer and has failed by ten seconds; the one a second later gets
    // 503, which counts as reachable.
    broker.next(probe).withhold();
    broker.every(probe).status(503);
    Communicator::startHttpMonitor(application);
    ASSERT_TRUE(received(probe));
    EXPECT_EQ(eventsAfter(10s), "");
    EXPECT_FALSE(Communicator::getHttpConnectivity());
    EXPECT_EQ(eventsAfter(1s), "+");
}

TEST_F(Reachability, ProbesTheAddressAsItStandsAndIsAvailableWithoutOne)
{
    C_V_HTTP_MONITOR_URL.clear();
    C_S_WEBSERVER_URL.clear();
    Communicator::startHttpMonitor(application);
    // With no address to probe, the event is there before the clock has moved.
    EXPECT_EQ(events, "+");

    for (QString* setting : {&C_S_WEBSERVER_URL, &C_S_BROKER_URL, &C_V_HTTP_MONITOR_URL}) {
        // The number of probes so far makes a fresh path for this round. Settings from earlier
        // rounds keep their addresses, so the loop also shows precedence: the broker address wins
        // over the web server's, and the monitor's own wins over both.
        const QString page = QString::number(broker.count(probe));
        *setting = broker.url(page);
        EXPECT_EQ(eventsAfter(5s), "+");
        EXPECT_EQ(broker.last(probe).target, '/' + page);
    }
}

TEST_F(Reachability, AReplacedMonitorIsStopped)
{
    Communicator::startHttpMonitor(application);
    Communicator::startHttpMonitor(application);
    EXPECT_EQ(eventsAfter(0s), "+");
    // Probes sent while the two monitors started are dropped, so a count of one shows that a
    // single timer is still running.
    broker.forgetRequests();
    EXPECT_EQ(eventsAfter(5s), "+");
    EXPECT_EQ(broker.count(probe), 1);
}

} // namespace
