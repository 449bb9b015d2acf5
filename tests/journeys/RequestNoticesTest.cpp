#include "bl/trading/requests/RequestLife.h"
#include "support/ui/TradingTerminal.h"
#include "ui/components/Alerts.h"

#include <QLabel>

using namespace std::chrono_literals;

namespace {

const QString unanswered = "Your order request has had no answer for 30 seconds. Kindly check the order book.";

/// What the user is told of an order whose answer is slow, on each road that an order takes.
class SlowAnswers : public TradingTerminal {
protected:
    struct Road {
        const char* name;
        Mode mode;
        /// "Y" by socket, "N" by post.
        const char* routing;
    };

    /// The texts of the open message boxes, oldest first.
    QStringList openBoxes() const
    {
        QStringList texts;
        for (PopUp* popUp : zuno->popUpLayer().popUps()) {
            if (auto* box = dynamic_cast<Alerts*>(popUp))
                texts << box->findChild<QLabel*>("txtaMessage")->text();
        }
        return texts;
    }

    /// Sends an order that the broker keeps to itself until `handToDesk`, and reads the boxes that come at once.
    void sendHeldOrder()
    {
        broker.next(121).run([this](const standin::Request& request) { held = request; });
        openTicket("ALPHA");
        enter({.quantity = "25", .price = "100"});
        submitAndConfirm();
        ASSERT_TRUE(eventually([this] { return held.has_value(); }));
        while (dynamic_cast<Alerts*>(topPopUp(zuno)))
            tapButton(zuno, "OK");
    }

    std::optional<standin::Request> held;
};

TEST_F(SlowAnswers, TheNoticeOfAnOrderBookedAt35SecondsGoesWhenItsAnswerComes)
{
    const auto roads = {Road{"by socket", Mode::Streaming, "Y"}, Road{"by post", Mode::Streaming, "N"},
                        Road{"in Lite mode", Mode::Lite, "Y"}};
    bool first = true;
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        if (!std::exchange(first, false))
            restart();
        broker.loginAnswer.tail[standin::LoginAnswer::OrderRouting] = road.routing;
        logIn(road.mode);
        held.reset();
        sendHeldOrder();

        letTimePass(RequestLife::answerTimeLimit);
        EXPECT_EQ(openBoxes(), QStringList{unanswered});
        letTimePass(5s);
        broker.handToDesk(*held);

        // The answer is on the screen, and the notice is not under it.
        const QString order = broker.orders.orders().back().gatewayNo;
        ASSERT_TRUE(becomes(order, "PENDING"));
        if (road.mode == Mode::Streaming) {
            ASSERT_TRUE(eventually([this] { return openBoxes().size() == 1; })) << openBoxes().join('\n').toStdString();
            EXPECT_TRUE(openBoxes().first().contains("25@100.00 DAY Confirmed")) << openBoxes().first().toStdString();
        } else {
            ASSERT_TRUE(eventually([this] { return openBoxes().isEmpty(); })) << openBoxes().join('\n').toStdString();
        }
        EXPECT_FALSE(showsUnconfirmed());
        dismissMessages();
    }
}

} // namespace
