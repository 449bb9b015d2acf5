/*
 * Checks the question a user sees on logging out while requests are still unconfirmed. Each case
 * lists orders and position conversions, which become RequestLife objects created at different
 * clock times, and passes them oldest first to RequestTexts::logOutQuestion. The wording depends
 * on how many are open, on their kind and on the time of the oldest.
 */
#include "bl/trading/orders/RequestTexts.h"
#include "common/Segments.h"
#include "support/ManualClock.h"
#include "support/SampleOrders.h"

#include <gtest/gtest.h>

#include <memory>
#include <variant>
#include <vector>

using namespace std::chrono_literals;
using Constants::C_V_NSE_CASH;

namespace {

TEST(LogOutQuestion, TellsOfTheRequestsThatMayStillBeCarriedOut)
{
    ManualClock clock;
    const auto order = [](const QString& changes = {}) { return sampleOrder(C_V_NSE_CASH, "EQUITIES", changes); };
    const auto conversion = [] { return RequestLife::ConversionSent{.clientOrderId = 9, .side = 1, .quantity = 5}; };
    using Sent = std::variant<OrderPtr, RequestLife::ConversionSent>;
    const struct {
        std::vector<Sent> open;
        // A single request is described by its kind, and request=4 reads like a new order. Several
        // new orders are counted as orders, but once another kind is among them the wording falls
        // back to requests.
        QString question;
    } cases[]{
        {{}, "Do you want to logout?"},
        {{order()},
         "Your order to BUY 100 ALPHA sent at 10:07:03 is not confirmed yet and may still be placed. Do you want to "
         "logout?"},
        {{order("side=SELL, request=4")},
         "Your order to SELL 100 ALPHA sent at 10:07:03 is not confirmed yet and may still be placed. Do you want to "
         "logout?"},
        {{order("request=2, gateway=G1")},
         "Your modification of order G1 sent at 10:07:03 is not confirmed yet and may still be made. Do you want to "
         "logout?"},
        {{order("request=3, gateway=G1")},
         "Your cancellation of order G1 sent at 10:07:03 is not confirmed yet and may still be made. Do you want to "
         "logout?"},
        {{conversion()},
         "Your position conversion request sent at 10:07:03 is not confirmed yet and may still be carried out. Do you "
         "want to logout?"},
        {{order(), order("side=SELL")},
         "Your 2 orders sent since 10:07:03 are not confirmed yet and may still be placed. Do you want to logout?"},
        {{order(), conversion(), order("request=3, gateway=G1")},
         "Your 3 requests sent since 10:07:03 are not confirmed yet and may still be carried out. Do you want to "
         "logout?"},
    };
    for (const auto& [open, question] : cases) {
        // The clock is set back for each case, because the loop below moves it on and the expected
        // texts name 10:07:03.
        clock.setNow({QDate(2024, 3, 5), QTime(10, 7, 3)});
        std::vector<std::unique_ptr<RequestLife>> lives;
        QList<const RequestLife*> oldestFirst;
        for (const Sent& sent : open) {
            // The callbacks do nothing, since only the wording is under test and no request needs
            // to be followed up.
            const RequestLife::Turns turns{.overdue = [](RequestLife&) {}, .lookUp = [](RequestLife&) {}};
            if (const auto* sentOrder = std::get_if<OrderPtr>(&sent))
                lives.push_back(std::make_unique<RequestLife>(int(lives.size()), **sentOrder, turns));
            else
                lives.push_back(std::make_unique<RequestLife>(int(lives.size()),
                                                              std::get<RequestLife::ConversionSent>(sent), turns));
            // The raw pointers stay valid while lives grows: the vector moves the unique pointers,
            // not the objects they own.
            oldestFirst << lives.back().get();
            // A later request starts at another time, the second at 10:08:04, so a text that named
            // the newest instead of the oldest would fail.
            clock.setNow(clock.now().addSecs(61));
        }
        EXPECT_EQ(RequestTexts::logOutQuestion(oldestFirst), question);
    }
}

} // namespace
