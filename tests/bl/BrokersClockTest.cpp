#include "support/Fixture.h"

using namespace std::chrono_literals;

namespace {

class BrokersClock : public Fixture {
protected:
    QString loginAnswer() { return broker.loginAnswer.text(broker.accounts["TRADER"], 10000, "Logged in."); }
};

TEST_F(BrokersClock, IsTheDevicesUntilSetApartAndThenRunsOnlyWithTheSteadyTime)
{
    // The steady time is not 0 when the clocks part.
    clock.advance(5min);
    clock.setNow({QDate(2026, 12, 28), QTime(23, 58)});
    EXPECT_EQ(brokersNow(), clock.now());
    EXPECT_THAT(loginAnswer().toStdString(), testing::HasSubstr("^^2026@12@28@23@58@0@000^^"));

    // A broker already in its next day; then the user sets the device's clock back.
    const QDateTime brokersTime{QDate(2026, 12, 29), QTime(0, 1, 30)};
    setBrokersClock(brokersTime);
    clock.setNow(clock.now().addSecs(-3 * 3600));
    EXPECT_EQ(brokersNow(), brokersTime);

    clock.advance(90s);
    EXPECT_EQ(brokersNow(), brokersTime.addSecs(90));
    EXPECT_THAT(loginAnswer().toStdString(), testing::HasSubstr("^^2026@12@29@0@3@0@000^^"));
    const QString order = broker.orders.place(broker.market.instrument("ALPHA"), standin::Buy, 10, 10000);
    EXPECT_EQ(broker.orders.order(order).time, brokersTime.addSecs(90));

    resetBrokersClock();
    EXPECT_EQ(brokersNow(), clock.now());
}

} // namespace
