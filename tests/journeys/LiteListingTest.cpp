// In Lite mode only the broker's book can show that an order was placed. An order whose post the broker answered as
// taken, but which its book never lists, is told as not placed when the settling window closes, like any other, and it
// does not keep a later lost order from being told so.

#include "journeys/FaultFixture.h"

namespace {

/// What the web server answers the order's post with.
struct PostAnswer {
    const char* name;
    /// The acknowledgement's client order number, as an offset from the order's own; none for a bare "0".
    std::optional<int> acknowledged;
};

void PrintTo(const PostAnswer& answer, std::ostream* out)
{
    *out << answer.name;
}

/// A gateway number that the broker's book never lists.
const QString unbookedGatewayNo = "799999";

class ALiteOrderNeverListed : public FaultFixture, public testing::WithParamInterface<PostAnswer> {
protected:
    void answerThePost()
    {
        const std::optional<int> offset = GetParam().acknowledged;
        if (!offset) {
            heldRequest().answer("0");
            return;
        }
        const qint64 clientNo = heldRequest().number(10) + *offset;
        heldRequest().answer(standin::message(123, {{10, clientNo}, {23, 1}, {19, ""}, {28, unbookedGatewayNo}}));
    }

    qsizetype toldNotPlaced() const { return boxes.filter("was not placed").size(); }
};

INSTANTIATE_TEST_SUITE_P(Answers, ALiteOrderNeverListed,
                         testing::Values(PostAnswer{"Zero", std::nullopt}, PostAnswer{"Acknowledgement", 0},
                                         PostAnswer{"AcknowledgementOfAnotherOrder", 500}),
                         testing::PrintToStringParamName());

TEST_P(ALiteOrderNeverListed, IsToldNotPlacedAtTheWindowsEndAndSoIsALaterLostOrder)
{
    openDay();
    broker.loginAnswer.tail[standin::LoginAnswer::OrderRouting] = roads[2].bySocket;
    logIn(roads[2].mode);
    fillInATicket();
    holdBack(121, [this] { submit(); });
    answerThePost();
    readBoxes();
    ASSERT_EQ(broker.orders.orders().size(), 1);

    passTheSettlingWindow();
    readBoxes();
    EXPECT_EQ(toldNotPlaced(), 1) << boxes.join('\n').toStdString();
    EXPECT_EQ(orderBook().rows.size(), 1) << shownBooks().join('\n').toStdString();

    // The next order's post is held in silence, and the broker never books it.
    fillInATicket();
    holdBack(121, [this] { submit(); });
    passTheSettlingWindow();
    readBoxes();
    EXPECT_EQ(toldNotPlaced(), 2) << boxes.join('\n').toStdString();
    EXPECT_EQ(orderBook().rows.size(), 1) << shownBooks().join('\n').toStdString();
    EXPECT_EQ(broker.orders.orders().size(), 1);
}

} // namespace
