#pragma once

#include "common/bus/EventTarget.h"
#include "standin/Broker.h"
#include "support/Eventually.h"
#include "support/FreshEnvironment.h"
#include "support/ManualClock.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

/// A fresh world for one test: default settings in the Ulmar edition, deployed against a running stand-in broker,
/// empty stores, an empty bus, a clock that stands still, and a network that is available.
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

    ManualClock clock;
    FreshEnvironment freshEnvironment;
    RecordingHost host;
    EventTarget application;
    standin::Broker broker;
};
