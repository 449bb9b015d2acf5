// A square-off or conversion of a position, or a change of an order, that the broker has not yet settled stands in the
// way of a second one: that is sent only when the user says Yes to a question that tells what is open and since when,
// and No, which Return answers, sends nothing. The positions panel shows what is open on a position meanwhile.

#include "bl/trading/orders/ExchangeManager.h"
#include "bl/trading/orders/OrderListManager.h"
#include "bl/trading/requests/RequestLife.h"
#include "bl/trading/watch/OrderLaunch.h"
#include "journeys/FaultFixture.h"
#include "ui/components/Alerts.h"
#include "ui/components/Confirmations.h"
#include "ui/components/DrawerList.h"
#include "ui/components/TextInput.h"
#include "ui/trading/reports/NetPositionG.h"

using namespace std::chrono_literals;

namespace {

/// When the first request goes out, in every journey here.
const QTime firstSent(10, 31, 5);
const QString askedAgain = " sent at 10:31:05 is not confirmed yet and may still be carried out. ";

enum class Answer { NoByReturn, Yes };

std::string nameOf(Answer answer)
{
    return answer == Answer::Yes ? "Yes" : "NoByReturn";
}

class SecondRequests : public FaultFixture {
protected:
    /// The day opens with the resting order's fill, a margin position of 10 ALPHA bought, and a delivery position of
    /// `delivery` bought.
    void logInWithPositions(const Road& road, const QString& group, qint64 delivery = 0)
    {
        openDay();
        if (delivery > 0)
            broker.orders.place(alpha, standin::Buy, delivery, 0, "D");
        broker.loginAnswer.tail[standin::LoginAnswer::OrderRouting] = road.bySocket;
        logIn(road.mode);
        m_panel = reveal<NetPositionG>(Holder::NetPositions);
        ASSERT_TRUE(m_panel);
        pick(named(m_panel, "ddlProductrType"), group);
        tapButton(m_panel, "Submit");
        ASSERT_TRUE(webIsIdle());
        ASSERT_EQ(m_panel->positions().size(), 1);
        clock.setNow(QDateTime(clock.now().date(), firstSent));
    }

    /// The lines under the position's figures.
    QStringList marks() const { return m_panel ? m_panel->marks().value(0) : QStringList{"no panel"}; }

    void selectThePosition()
    {
        reveal(Holder::NetPositions);
        finishAnimations();
        if (auto* list = m_panel->findChild<DrawerList*>(); list->openRow() != 0)
            tapRow(list, 0, QPoint(20, 10));
    }

    void pressSquareOff()
    {
        selectThePosition();
        tapButton(m_panel, "Square Off");
    }

    /// Squares the position off at the market in the ticket that Square Off has opened.
    void squareOffInTheTicket()
    {
        ASSERT_TRUE(eventually([this] { return ticket() != nullptr; }));
        enter({.type = "RL MKT"});
        submit();
    }

    void pressConvert(qint64 quantity)
    {
        selectThePosition();
        tapButton(m_panel, "Convert Net");
        typeInto(named<TextInput>(m_panel, "txtQty"), QString::number(quantity));
        tapButton(m_panel, "Convert");
    }

    /// Reads the message boxes that are open, without waiting for a post that the broker holds.
    void readOpenBoxes()
    {
        settle();
        FaultFixture::readOpenBoxes();
    }

    /// Lets time pass as far as `since` the first request was sent, reading the boxes that come meanwhile.
    void waitUntil(std::chrono::seconds since)
    {
        const auto passed = std::chrono::seconds(QTime(firstSent).secsTo(clock.now().time()));
        letTimePass(since - passed, [this] { readOpenBoxes(); });
    }

    /// Answers the open question. Gives whether it said `question`.
    testing::AssertionResult answer(Answer given, const QString& question)
    {
        const QString asked = popUpText(zuno);
        if (asked != question)
            return testing::AssertionFailure() << "asked \"" << asked.toStdString() << '"';
        if (given == Answer::Yes)
            tapButton(zuno, "Yes");
        else
            pressKey(zuno, Qt::Key_Return);
        settle();
        return testing::AssertionSuccess();
    }

    /// After the question, sends the second order request on Yes; on No, checks that nothing has opened. Then whether
    /// the broker has one order request, or two after a Yes.
    testing::AssertionResult goOn(Answer said, const std::function<void()>& sendAnother)
    {
        if (said == Answer::Yes) {
            sendAnother();
        } else {
            EXPECT_EQ(ticket(), nullptr);
            EXPECT_FALSE(topPopUp(zuno)) << popUpText(zuno).toStdString();
        }
        return reaches(121, said == Answer::Yes ? 2 : 1);
    }

    /// Whether the broker has received so many requests of this code, and no more, once what was sent has come.
    testing::AssertionResult reaches(int code, qsizetype count)
    {
        // A held post keeps the web busy, so what is under way is awaited by the count itself.
        const bool arrived = eventually([&] { return broker.count(code) >= count; });
        settle();
        if (arrived && broker.count(code) == count)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << broker.count(code) << " received";
    }

    /// The net quantity of the broker's position in this product.
    qint64 brokersNet(const QString& product) const
    {
        for (const standin::Position& position : broker.positions.all(standin::usualClient)) {
            if (position.instrument == &alpha && position.product == product)
                return position.net().quantity;
        }
        return 0;
    }

    /// Whether the panel shows the broker's position; asked again first, unless `unasked`.
    bool showsTheBrokersPosition(const QString& product, bool unasked = false)
    {
        if (!unasked)
            tapButton(reveal(Holder::NetPositions), "Submit");
        return webIsIdle() && m_panel->positions().size() == 1
               && m_panel->positions().first().net.quantity() == brokersNet(product);
    }

    QPointer<NetPositionG> m_panel;
};

class ASquareOffTwice : public SecondRequests,
                        public testing::WithParamInterface<std::tuple<Road, std::chrono::seconds, Answer>> {};

INSTANTIATE_TEST_SUITE_P(Roads, ASquareOffTwice,
                         testing::Combine(testing::ValuesIn(roads), testing::Values(10s, 31s),
                                          testing::Values(Answer::NoByReturn, Answer::Yes)),
                         [](const auto& cell) {
                             return std::string(std::get<Road>(cell.param).name) + "_At"
                                    + std::to_string(std::get<std::chrono::seconds>(cell.param).count()) + "s_"
                                    + nameOf(std::get<Answer>(cell.param));
                         });

TEST_P(ASquareOffTwice, IsSentAgainOnlyOnYes)
{
    const auto& [road, at, said] = GetParam();
    logInWithPositions(road, "MARGIN / INTRADAY");
    pressSquareOff();
    holdBack(121, [this] { squareOffInTheTicket(); });
    EXPECT_EQ(marks(), QStringList{"SQUARE-OFF NOT CONFIRMED: SELL 10"});

    waitUntil(at);
    EXPECT_EQ(marks(), QStringList{"SQUARE-OFF NOT CONFIRMED: SELL 10"});
    pressSquareOff();
    ASSERT_TRUE(answer(said, "A square-off of this position (SELL 10)" + askedAgain + "Do you want to send another?"));
    EXPECT_TRUE(goOn(said, [this] {
        // The ticket does not ask again about what the user has just said Yes to.
        squareOffInTheTicket();
        EXPECT_TRUE(acknowledge("Square off Order request sent"));
    }));

    broker.handToDesk(heldRequest());
    readBoxes();
    EXPECT_TRUE(eventually([this] { return marks().isEmpty(); })) << marks().join('\n').toStdString();
    EXPECT_EQ(broker.count(121), said == Answer::Yes ? 2 : 1);
    EXPECT_EQ(brokersNet("M"), said == Answer::Yes ? -10 : 0);
    // The figures under a mark that has gone are the broker's, even in Lite mode, which hears of no trade.
    EXPECT_TRUE(showsTheBrokersPosition("M", true));
    EXPECT_TRUE(showsTheBrokersPosition("M"));
}

/// The panel must never show a position as open, with no mark on it, once the broker has squared it off: the user
/// would square it off again.
class ASettledSquareOff : public SecondRequests, public testing::WithParamInterface<Road> {
protected:
    qint64 shownNet() const
    {
        return m_panel->positions().isEmpty() ? -1 : m_panel->positions().first().net.quantity();
    }
};

INSTANTIATE_TEST_SUITE_P(Roads, ASettledSquareOff, testing::ValuesIn(roads),
                         [](const auto& cell) { return std::string(cell.param.name); });

TEST_F(ASettledSquareOff, WhoseWordIsLostWithTheSocketShowsThePositionAsTheBrokerHoldsIt)
{
    logInWithPositions(roads[0], "MARGIN / INTRADAY");
    pressSquareOff();
    holdBack(121, [this] { squareOffInTheTicket(); });
    broker.orders.loseMessagesOfNextRequest();
    broker.handToDesk(heldRequest());
    broker.closeSockets(standin::Channel::Interactive);
    broker.closeSockets(standin::Channel::Broadcast);
    ASSERT_TRUE(eventually([this] { return !session().user->bIntractivePortConnect; }));
    letTimePass(10s, [this] { readOpenBoxes(); });
    ASSERT_TRUE(eventually([this] { return session().user->bIntractivePortConnect; }));
    // The look-up that follows the reconnection finds the square-off executed.
    letTimePass(RequestLife::lookUpTimes.front(), [this] { readOpenBoxes(); });
    EXPECT_EQ(brokersNet("M"), 0);
    EXPECT_TRUE(marks().isEmpty()) << marks().join('\n').toStdString();
    EXPECT_TRUE(eventually([this] { return shownNet() == 0; })) << shownNet();
}

TEST_P(ASettledSquareOff, ThatWasNotPlacedAndIsBookedAt310sIsToldAndShown)
{
    logInWithPositions(GetParam(), "MARGIN / INTRADAY");
    pressSquareOff();
    holdBack(121, [this] { squareOffInTheTicket(); });
    waitUntil(RequestLife::settlingWindow + 5s);
    EXPECT_EQ(boxes.filter("not placed").size(), 1) << boxes.join('\n').toStdString();
    EXPECT_TRUE(marks().isEmpty()) << marks().join('\n').toStdString();

    broker.handToDesk(heldRequest());
    settle();
    if (!session().user->isStreaming())
        tapButton(reveal(Holder::OrderBook), "Refresh");
    ASSERT_TRUE(webIsIdle());
    readOpenBoxes();
    EXPECT_EQ(boxes.filter("placed after all").size(), 1) << boxes.join('\n').toStdString();
    EXPECT_EQ(brokersNet("M"), 0);
    EXPECT_TRUE(eventually([this] { return shownNet() == 0; })) << shownNet();
}

using ATicketOfASquareOff = SecondRequests;

TEST_F(ATicketOfASquareOff, AsksAtSubmissionAboutOneSentWhileItWasOpen)
{
    logInWithPositions(roads[0], "MARGIN / INTRADAY");
    pressSquareOff();
    ASSERT_TRUE(eventually([this] { return ticket() != nullptr; }));
    enter({.type = "RL MKT"});
    // As if another screen had sent one meanwhile: the ticket has not asked about it.
    holdBack(121, [this] {
        const OrderLaunch launch =
            OrderLaunch::prepare(session(), m_panel->positions().first().oScrip, "SELL", SquareOff{.ProductType = "M"});
        ASSERT_TRUE(launch.order);
        launch.order->setQuantity(10);
        launch.order->setPrice("0");
        launch.order->setValidity("DAY");
        launch.order->setClientOrderId(session().requests.nextClientOrderNumber().value());
        ASSERT_EQ(ExchangeManager::sendOrderRequest(session(), *launch.order), ExchangeManager::SendResult::Sent);
    });
    const QString question = "A square-off of this position (SELL 10)" + askedAgain + "Do you want to send another?";

    tapButton(ticket(), "Submit");
    ASSERT_TRUE(answer(Answer::NoByReturn, question));
    ASSERT_NE(ticket(), nullptr);
    EXPECT_FALSE(dynamic_cast<ConfirmationAlerts*>(topPopUp(zuno))) << popUpText(zuno).toStdString();
    EXPECT_TRUE(reaches(121, 1));

    // No leaves the ticket as it was, and the next Submit asks again; Yes leads to the usual confirmation.
    tapButton(ticket(), "Submit");
    ASSERT_TRUE(answer(Answer::Yes, question));
    ASSERT_TRUE(shows("Do you want to submit the order?"));
    confirm();
    EXPECT_TRUE(acknowledge("Square off Order request sent"));
    EXPECT_TRUE(reaches(121, 2));
}

class AConversionTwice : public SecondRequests,
                         public testing::WithParamInterface<std::tuple<Mode, std::chrono::seconds, Answer>> {
protected:
    static constexpr qint64 held = 100;
    static constexpr qint64 moved = 40;
};

INSTANTIATE_TEST_SUITE_P(Modes, AConversionTwice,
                         testing::Combine(testing::Values(Mode::Streaming, Mode::Lite), testing::Values(35s, 90s),
                                          testing::Values(Answer::NoByReturn, Answer::Yes)),
                         [](const auto& cell) {
                             return std::string(std::get<Mode>(cell.param) == Mode::Lite ? "Lite" : "Streaming")
                                    + "_ConvertedAt"
                                    + std::to_string(std::get<std::chrono::seconds>(cell.param).count()) + "s_"
                                    + nameOf(std::get<Answer>(cell.param));
                         });

TEST_P(AConversionTwice, RetriedAfterTheNoticeIsSentOnlyOnYes)
{
    const auto& [mode, late, said] = GetParam();
    logInWithPositions(mode == Mode::Lite ? roads[2] : roads[0], "DELIVERY / CARRYFORWARD", held);
    holdBack(250, [this] { pressConvert(moved); });
    EXPECT_EQ(marks(), QStringList{"CONVERSION NOT CONFIRMED: 40 TO MARGIN"});

    waitUntil(RequestLife::answerTimeLimit);
    EXPECT_EQ(boxes.filter("Kindly check the net positions.").size(), 1) << boxes.join('\n').toStdString();
    EXPECT_EQ(marks(), QStringList{"CONVERSION NOT CONFIRMED: 40 TO MARGIN"});
    pressConvert(moved);
    ASSERT_TRUE(
        answer(said, "A conversion of this position (40 TO MARGIN)" + askedAgain + "Do you want to send another?"));
    readOpenBoxes();
    EXPECT_TRUE(reaches(250, said == Answer::Yes ? 2 : 1));

    waitUntil(late);
    broker.handToDesk(heldRequest());
    readBoxes();
    EXPECT_TRUE(eventually([this] { return marks().isEmpty(); })) << marks().join('\n').toStdString();
    EXPECT_EQ(brokersNet("D"), said == Answer::Yes ? held - 2 * moved : held - moved);
    EXPECT_TRUE(showsTheBrokersPosition("D"));
}

struct Change;
void PrintTo(const Change& change, std::ostream* out);

struct Change {
    const char* name;
    /// The first change, held by the broker, and the second.
    bool firstModifies;
    bool thenModifies;
    const char* question;
};

const std::array changes{
    Change{"AModificationTwice", true, true, "Do you want to send another?"},
    Change{"ACancellationAfterAModification", true, false, "Do you want to send a cancellation all the same?"},
};

void PrintTo(const Change& change, std::ostream* out)
{
    *out << change.name;
}

class AChangeTwice : public SecondRequests, public testing::WithParamInterface<std::tuple<Change, Road, Answer>> {
protected:
    void pressChange(bool modifies)
    {
        openDetails(restingOrder);
        tapButton(zuno, modifies ? "Modify" : "Cancel");
    }

    void sendChange(bool modifies, const QString& price)
    {
        if (modifies) {
            ASSERT_TRUE(eventually([this] { return ticket() != nullptr; }));
            enter({.price = price});
            submit();
        } else {
            ASSERT_TRUE(shows("Do you want to submit cancel order ? "));
            confirm();
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Roads, AChangeTwice,
                         testing::Combine(testing::ValuesIn(changes), testing::ValuesIn(roads),
                                          testing::Values(Answer::NoByReturn, Answer::Yes)),
                         [](const auto& cell) {
                             return std::string(std::get<Change>(cell.param).name) + "_"
                                    + std::string(std::get<Road>(cell.param).name) + "_"
                                    + nameOf(std::get<Answer>(cell.param));
                         });

TEST_P(AChangeTwice, IsSentOnlyOnYes)
{
    const auto& [change, road, said] = GetParam();
    const bool firstModifies = change.firstModifies;
    logInWithPositions(road, "MARGIN / INTRADAY");
    pressChange(firstModifies);
    holdBack(121, [this, firstModifies] { sendChange(firstModifies, "100.25"); });
    readOpenBoxes();
    // Lite mode hears nothing of the change on its way, so its row says "OMS Modify Xmitted" from the sending, and
    // offers no change, until a look-up shows the broker's values beside the mark.
    if (road.mode == Mode::Lite) {
        EXPECT_TRUE(becomes(restingOrder, "OMS Modify Xmitted"));
        letTimePass(RequestLife::answerTimeLimit, [this] { readOpenBoxes(); });
    }

    pressChange(change.thenModifies);
    const QString first = change.firstModifies ? "A modification" : "A cancellation";
    ASSERT_TRUE(answer(said, first + " of order " + restingOrder + askedAgain + change.question));
    EXPECT_TRUE(goOn(said, [this, thenModifies = change.thenModifies] {
        sendChange(thenModifies, "100.00");
        readOpenBoxes();
    }));

    broker.handToDesk(heldRequest());
    readBoxes();
    passTheSettlingWindow();
    readBoxes();
    if (!session().user->isStreaming())
        tapButton(reveal(Holder::OrderBook), "Refresh");
    EXPECT_TRUE(eventually([this] { return shownBooks() == brokersBooks(); }))
        << shownBooks().join('\n').toStdString() << "\nbroker:\n"
        << brokersBooks().join('\n').toStdString();
}

} // namespace
