// A slow server holds every order's post. The terminal's other requests, and its next orders, go around them.

#include "bl/trading/requests/RequestLife.h"
#include "common/Settings.h"
#include "support/ui/TradingTerminal.h"
#include "ui/components/Alerts.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::IsSupersetOf;

namespace {

constexpr int orderRequest = 121;
constexpr int bookDownload = -23;

class SlowPosts : public TradingTerminal, public testing::WithParamInterface<std::tuple<Road, int>> {
protected:
    /// Dismisses the message boxes that are open, without waiting for the posts that the broker holds.
    void readOpenBoxes()
    {
        while (dynamic_cast<Alerts*>(topPopUp(zuno))) {
            boxes << popUpText(zuno);
            tapButton(zuno, "OK");
        }
    }

    QStringList boxes;
};

INSTANTIATE_TEST_SUITE_P(Held, SlowPosts,
                         testing::Combine(testing::Values(Road{"Posted", Mode::Streaming, "N"},
                                                          Road{"InLiteMode", Mode::Lite, "Y"}),
                                          testing::Values(8, 40)),
                         [](const testing::TestParamInfo<SlowPosts::ParamType>& cell) {
                             return testing::PrintToString(std::get<Road>(cell.param)) + '_'
                                    + std::to_string(std::get<int>(cell.param));
                         });

TEST_P(SlowPosts, EveryPostReachesTheBrokerAndTheLookUpsGoAtTheirTimes)
{
    const auto& [road, orders] = GetParam();
    broker.loginAnswer.tail[standin::LoginAnswer::OrderRouting] = road.bySocket;
    logIn(road.mode);
    broker.every(orderRequest).withhold();

    for (int order = 1; order <= orders; ++order) {
        openTicket("ALPHA");
        enter({.quantity = QString::number(order), .price = "99"});
        submitAndConfirm();
        readOpenBoxes();
    }
    ASSERT_TRUE(received(orderRequest, orders));
    EXPECT_EQ(boxes.filter("New Order request sent").size(), orders);

    // The book is looked up as each outcome turns unknown, and then at its times, while every post is still held.
    QList<std::chrono::seconds> lookUps;
    auto since = 0s;
    qsizetype downloads = broker.count(bookDownload);
    letTimePass(150s, [&] {
        since += 5s;
        readOpenBoxes();
        if (const qsizetype now = broker.count(bookDownload); now > downloads)
            lookUps << since;
        downloads = broker.count(bookDownload);
    });
    EXPECT_THAT(lookUps,
                IsSupersetOf({RequestLife::answerTimeLimit, RequestLife::lookUpTimes[0], RequestLife::lookUpTimes[1]}));
    EXPECT_TRUE(showsUnconfirmed());

    // The slow server books them all at last, after the terminal has stopped waiting for their answers.
    broker.release();
    letTimePass(RequestLife::settlingWindow - since, [this] { readOpenBoxes(); });
    passTheSettlingWindow();
    readOpenBoxes();

    EXPECT_EQ(broker.orders.orders().size(), std::size_t(orders));
    EXPECT_EQ(orderBook().rows.size(), orders);
    EXPECT_FALSE(showsUnconfirmed());
    EXPECT_EQ(shownBooks(), brokersBooks());
    for (const QString& wrong : {Constants::MsgServerNotFound, Constants::MsgFailToSendOrderReq}) {
        EXPECT_FALSE(boxes.contains(wrong)) << boxes.join('\n').toStdString();
    }
    EXPECT_TRUE(boxes.filter("was not placed").isEmpty()) << boxes.join('\n').toStdString();
}

} // namespace
