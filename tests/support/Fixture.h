#pragma once

#include "common/bus/EventTarget.h"
#include "standin/Broker.h"
#include "support/Eventually.h"
#include "support/FreshEnvironment.h"
#include "support/ManualClock.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <optional>

/// A fresh world for one test: default settings in the Ulmar edition, deployed against a running stand-in broker,
/// empty stores, an empty bus, a clock that stands still, and a network that is available. The broker's clock is the
/// device's until a test sets it apart.
class Fixture : public testing::Test {
public:
    Q_DISABLE_COPY_MOVE(Fixture)

protected:
    Fixture();
    ~Fixture() override;

    /// Sets the monitor's verdict and announces it on `application`. The fixture's monitor sends no probes, so moving
    /// the clock never changes it.
    void setNetworkAvailable(bool available) { setNetworkAvailable(available, application); }
    static void setNetworkAvailable(bool available, EventTarget& target);

    /// Applies deployment settings that point at `broker`.
    void deploy() const;
    /// Waits until the broker has received `count` requests of a topic in all.
    [[nodiscard]] bool received(const standin::Topic& topic, int count = 1) const;
    /// Waits until every HTTP exchange has ended and its outcome has been delivered.
    [[nodiscard]] static bool webIsIdle();

    /// Sets the broker's clock apart from the device's: it reads `brokersTime` now, and runs on with the steady time.
    /// From then on `clock.advance` moves both clocks, and `clock.setNow`, a user setting the device's clock on or back
    /// or to another zone, moves only the device's.
    void setBrokersClock(const QDateTime& brokersTime);
    /// The broker's clock is the device's again, as at first.
    void resetBrokersClock() { m_brokersStart.reset(); }
    QDateTime brokersNow() const;

    ManualClock clock;
    FreshEnvironment freshEnvironment;
    RecordingHost host;
    EventTarget application;

private:
    /// Where the broker's clock stood at the steady time 0, while it is apart from the device's. It comes before
    /// `broker`, whose desks read the clock as they are made.
    std::optional<QDateTime> m_brokersStart;

protected:
    standin::Broker broker{[this] { return brokersNow(); }};
};
