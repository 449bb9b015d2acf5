// A position conversion meets every fault, in both modes. Whatever comes of it, the user who does what the boxes say
// ends with one conversion at the broker, and the panel shows the positions that the broker holds.

#include "bl/trading/orders/OrderListManager.h"
#include "bl/trading/requests/RequestLife.h"
#include "journeys/ConversionFixture.h"
#include "ui/components/Alerts.h"

using namespace std::chrono_literals;

namespace {

class FaultsUnderAConversion : public ConversionFixture, public testing::WithParamInterface<std::tuple<Mode, Fault>> {
protected:
    void sendAConversion()
    {
        logInWithAPosition(std::get<Mode>(GetParam()));
        holdBack(250, [this] { convert(); });
    }

    void strike() { FaultFixture::strike(std::get<Fault>(GetParam())); }

    /// Ends the fault, lets the positions settle where the outcome was not known, and has the user do what the boxes
    /// and the panel say: convert again after "failed", or where the panel does not show the conversion.
    void recoverAndGoOn()
    {
        ASSERT_NO_FATAL_FAILURE(recover());
        // Where the request had no proper answer in time and the session goes on, the user hears that the outcome is
        // not known, unless a look-up has already shown the conversion made, which takes the notice down.
        const bool toldUnknown = !boxes.filter(checkThePositions).isEmpty();
        if (!wasAnswered() && !hasNewPanel()) {
            EXPECT_TRUE(toldUnknown || session().requests.open().isEmpty()) << boxes.join('\n').toStdString();
        }
        if (toldUnknown && !hasNewPanel()) {
            passTheSettlingWindow();
            readBoxes();
        }
        // A new session shows no positions until the user asks for them.
        if (hasNewPanel())
            ASSERT_NO_FATAL_FAILURE(showDeliveryPositions());
        else
            reveal(Holder::NetPositions);
        EXPECT_EQ(shownPositions(), brokersPositions()) << boxes.join('\n').toStdString();
        // A conversion that the panel marks as open, as one carried over from the session that ended, may still be
        // carried out: the user waits for its window to close before converting again.
        if (!m_panel->marks().value(0).isEmpty()) {
            passTheSettlingWindow();
            readBoxes();
            EXPECT_TRUE(m_panel->marks().value(0).isEmpty());
        }

        const bool showsTheConversion = shownPositions().value(0).startsWith(QString("ALPHA D %1 ").arg(held - moved));
        if (boxes.contains(failedToSend) || !showsTheConversion) {
            convert();
            readBoxes();
            EXPECT_TRUE(!boxes.isEmpty() && boxes.last() == conversionSent) << boxes.join('\n').toStdString();
        }
        EXPECT_EQ(conversionsAtTheBroker(), 1) << boxes.join('\n').toStdString();
        EXPECT_TRUE(eventually([this] { return shownPositions() == brokersPositions(); }))
            << shownPositions().join('\n').toStdString();
    }
};

std::string cellName(const testing::TestParamInfo<FaultsUnderAConversion::ParamType>& cell)
{
    return (std::get<Mode>(cell.param) == Mode::Lite ? "Lite_" : "Streaming_")
           + testing::PrintToString(std::get<Fault>(cell.param));
}

INSTANTIATE_TEST_SUITE_P(Every, FaultsUnderAConversion,
                         testing::Combine(testing::Values(Mode::Lite, Mode::Streaming), testing::ValuesIn(everyFault)),
                         cellName);

TEST_P(FaultsUnderAConversion, ItIsSent)
{
    sendAConversion();
    strike();
    recoverAndGoOn();
}

TEST_P(FaultsUnderAConversion, ItIsConverted)
{
    sendAConversion();
    actWithoutAnswering();
    strike();
    // The look-up that goes with a notice shows the conversion at once, unless the server is down.
    const bool toldAtOnce = !boxes.filter(checkThePositions).isEmpty() && !hasNewPanel();
    if (toldAtOnce && std::get<Fault>(GetParam()) != Fault::ServerRestarted) {
        EXPECT_EQ(shownPositions(), brokersPositions());
    }
    recoverAndGoOn();
    EXPECT_FALSE(boxes.contains(failedToSend)) << "a conversion that the broker made was called failed\n"
                                               << boxes.join('\n').toStdString();
}

class AConversion : public ConversionFixture, public testing::WithParamInterface<Mode> {};
INSTANTIATE_TEST_SUITE_P(Modes, AConversion, testing::Values(Mode::Lite, Mode::Streaming),
                         [](const auto& cell) { return cell.param == Mode::Lite ? "Lite" : "Streaming"; });

TEST_P(AConversion, WithNoAnswerIsToldAfterTheBoundOfAnOrderAndThePositionsAreLookedUp)
{
    logInWithAPosition(GetParam());
    holdBack(250, [this] { convert(); });
    actWithoutAnswering();
    // A post is still open then, so the boxes are read as they come.
    clock.advance(RequestLife::answerTimeLimit - 1s);
    settle();
    EXPECT_FALSE(topPopUp(zuno)) << popUpText(zuno).toStdString();

    const auto asked = broker.count(-21);
    clock.advance(1s);
    EXPECT_TRUE(acknowledge("Your position conversion request has had no answer for 30 seconds. " + checkThePositions));
    EXPECT_TRUE(eventually([&] { return broker.count(-21) > asked; }));
    EXPECT_TRUE(eventually([this] { return shownPositions() == brokersPositions(); }))
        << shownPositions().join('\n').toStdString();
    EXPECT_EQ(conversionsAtTheBroker(), 1);
}

class ASlowConversion : public ConversionFixture,
                        public testing::WithParamInterface<std::tuple<Mode, std::chrono::seconds>> {};
INSTANTIATE_TEST_SUITE_P(Modes, ASlowConversion,
                         testing::Combine(testing::Values(Mode::Lite, Mode::Streaming), testing::Values(35s, 90s)),
                         [](const auto& cell) {
                             return (std::get<Mode>(cell.param) == Mode::Lite ? "Lite_" : "Streaming_")
                                    + std::to_string(std::get<std::chrono::seconds>(cell.param).count()) + "s";
                         });

TEST_P(ASlowConversion, MadeAfterTheNoticeIsShownAsTheBrokerHoldsIt)
{
    const auto [mode, late] = GetParam();
    logInWithAPosition(mode);
    holdBack(250, [this] { convert(); });
    // A post is still open meanwhile, so the boxes are read as they come.
    letTimePass(RequestLife::answerTimeLimit);
    EXPECT_TRUE(acknowledge("Your position conversion request has had no answer for 30 seconds. " + checkThePositions));
    letTimePass(late - RequestLife::answerTimeLimit, [this] {
        while (dynamic_cast<Alerts*>(topPopUp(zuno))) {
            boxes << popUpText(zuno);
            tapButton(zuno, "OK");
        }
    });
    broker.handToDesk(heldRequest());
    readBoxes();
    EXPECT_FALSE(boxes.contains(failedToSend)) << boxes.join('\n').toStdString();
    EXPECT_TRUE(eventually([this] { return shownPositions() == brokersPositions(); }))
        << shownPositions().join('\n').toStdString();
    EXPECT_EQ(conversionsAtTheBroker(), 1);
}

using AStreamingConversion = ConversionFixture;

TEST_F(AStreamingConversion, AcknowledgedAtOnceAndMadeAt60sIsShownAsTheBrokerHoldsIt)
{
    logInWithAPosition(Mode::Streaming);
    holdBack(250, [this] { convert(); });
    heldRequest().answer(standin::message(251, {{10, heldRequest().value(10)}, {19, ""}}));
    letTimePass(RequestLife::answerTimeLimit);
    EXPECT_TRUE(acknowledge("Your position conversion request has had no answer for 30 seconds. " + checkThePositions));
    letTimePass(25s, [this] { readOpenBoxes(); });
    // The broker converts at 55 s, and its response is lost; the look-up at 60 s shows it.
    actWithoutAnswering();
    EXPECT_NE(shownPositions(), brokersPositions());
    letTimePass(5s, [this] { readOpenBoxes(); });
    EXPECT_TRUE(eventually([this] { return shownPositions() == brokersPositions(); }))
        << shownPositions().join('\n').toStdString();
    EXPECT_TRUE(session().requests.open().isEmpty());
    EXPECT_EQ(conversionsAtTheBroker(), 1);
    EXPECT_FALSE(boxes.contains(failedToSend));
}

class ARefusedConversion : public ConversionFixture, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Answers, ARefusedConversion, testing::Values(251, 252),
                         [](const auto& cell) { return cell.param == 251 ? "Acknowledgement" : "Response"; });

TEST_P(ARefusedConversion, WhoseAnswerCarriesAnErrorLosesItsMarkAndShowsThePositionUnmoved)
{
    logInWithAPosition(Mode::Streaming);
    holdBack(250, [this] { convert(); });
    const QString number = heldRequest().value(10);
    if (GetParam() == 252)
        heldRequest().answer(standin::message(251, {{10, number}, {19, ""}}));
    heldRequest().answer(standin::message(GetParam(), {{10, number}, {19, "No such position to convert"}}));
    readBoxes();
    EXPECT_TRUE(boxes.contains("No such position to convert")) << boxes.join('\n').toStdString();
    EXPECT_TRUE(session().requests.open().isEmpty());
    EXPECT_TRUE(m_panel->marks().value(0).isEmpty());
    EXPECT_EQ(shownPositions(), brokersPositions());
    EXPECT_EQ(conversionsAtTheBroker(), 0);
}

using ALiteConversion = ConversionFixture;

TEST_F(ALiteConversion, AnsweredByAnErrorPageShowsTheBrokersPositionsWithNoFailedBox)
{
    logInWithAPosition(Mode::Lite);
    holdBack(250, [this] { convert(); });
    actWithoutAnswering();
    const auto asked = broker.count(-21);
    heldRequest().answerRaw(502, "<html><body><h1>502 Bad Gateway</h1></body></html>");
    readBoxes();
    // The look-up shows the conversion made, which settles it, and so takes its notice down.
    EXPECT_GT(broker.count(-21), asked);
    EXPECT_EQ(shownPositions(), brokersPositions());
    EXPECT_TRUE(session().requests.open().isEmpty());
    EXPECT_FALSE(boxes.contains(failedToSend));

    passTheSettlingWindow();
    readBoxes();
    EXPECT_FALSE(boxes.contains(failedToSend));
    EXPECT_EQ(shownPositions(), brokersPositions());
    EXPECT_EQ(conversionsAtTheBroker(), 1);
}

} // namespace
