#include "bl/trading/orders/OrderListManager.h"
#include "bl/trading/reports/ReportsBL.h"
#include "common/MessageCodes.h"
#include "common/WireValues.h"
#include "common/bus/DataManager.h"
#include "communication/Communicator.h"
#include "support/SessionFixture.h"

using namespace Constants;

namespace {

const QStringList notSent{"Failed to send request."};
const QStringList notKnown{
    "The server did not confirm whether it received your position conversion request. Kindly check the net positions."};

// Keeps the messages in order of arrival, so a test can compare both their content and their
// number.
struct Responses : ResponseListener {
    void processMessage(const QString& message) override { messages << message; }
    QStringList messages;
};

class Reports : public SessionFixture {
protected:
    // The result tells whether the request could leave, not whether the broker accepted it; a
    // refused conversion still returns true.
    bool convert()
    {
        const ScripPtr scrip = Scrip::createScrip("1=1|7=22|31=ALPHA|32=EQ", "|");
        return ReportsBL::sentPositionConversionRequest(session, {.scrip = scrip, .side = 1, .quantity = 5});
    }
};

} // namespace

TEST_F(Reports, WithoutAUserOnlyThePublicOnesAreAskedFor)
{
    session.clear();
    broker.next(-34).answer("details");
    QString answer;
    int failures = 0;
    const SuccessCallback onSuccess{&session, [&](const QString& text) { answer = text; }};
    const FailureCallback onFailure{&session, [&] { ++failures; }};

    // Stock needs a user, so the failure callback has already run when this call returns, before
    // any waiting.
    ReportsBL::getStockView(session, onSuccess, onFailure);
    EXPECT_EQ(failures, 1);
    ReportsBL::getMemberShipDetails(session, onSuccess, onFailure);

    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(answer, "details");
    // The one request is the membership one, which shows that the stock view never reached the
    // broker.
    EXPECT_EQ(broker.requests().size(), 1);
}

TEST_F(Reports, OnlyZeroConfirmsALiteConversionAndOnlyAWholeNumberRefusesIt)
{
    // The request book is handed to this order list for the user before the first conversion is
    // sent.
    session.oOrderList = makeOwnedListener<OrderListManager>(session);
    session.requests.takeOver(user().sUserId, *session.oOrderList);
    const QString lookUp = "64=" + QString::number(C_V_POSITIONS_UNSETTLED);
    // The body counts only with status 200: a 0 with status 302 leaves the outcome unknown, as
    // does a 1 with 999. Unknown outcomes publish the look-up message and show a popup, while -100
    // only ends the session.
    const struct {
        QString answer;
        int status = 200;
        QStringList responses{};
        QStringList popups{};
        int expiries = 0;
    } cases[] = {
        {"0", 200, {"64=252"}},
        {"1", 200, {}, notSent},
        {"", 200, {lookUp}, notKnown},
        {"<html>Error</html>", 200, {lookUp}, notKnown},
        {"-101", 200, {lookUp}, notKnown},
        {"0", 302, {lookUp}, notKnown},
        {"", 600, {lookUp}, notKnown},
        {"1", 999, {lookUp}, notKnown},
        {"-100", 200, {}, {}, 1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.answer.toStdString() << ' ' << expected.status);
        Responses responses;
        DataManager::subscribe(&responses, 252);
        DataManager::subscribe(&responses, C_V_POSITIONS_UNSETTLED);
        // Popups are cleared for each case but expiries are not, so the case that expires the
        // session has to stay last.
        host.popups.clear();
        // The broker's reply is set before convert is called, as the request may arrive at once.
        broker.next(250).run([&expected](const standin::Request& request) {
            request.answerRaw(expected.status, expected.answer.toUtf8());
        });

        EXPECT_TRUE(convert());
        ASSERT_TRUE(webIsIdle());
        EXPECT_EQ(responses.messages, expected.responses);
        EXPECT_EQ(host.popups, expected.popups);
        EXPECT_EQ(host.expiries, expected.expiries);
    }
}

TEST_F(Reports, ALiteConversionThatIsLostIsToldAsNotKnownAndOneThatCannotLeaveAsFailed)
{
    session.oOrderList = makeOwnedListener<OrderListManager>(session);
    session.requests.takeOver(user().sUserId, *session.oOrderList);
    // The request arrives but gets no answer, so the broker may have carried it out and the popup
    // must not say that it failed.
    broker.next(250).drop();
    EXPECT_TRUE(convert());
    ASSERT_TRUE(webIsIdle());
    // The exchange empties the list while reading it, so the next check sees only newer popups.
    EXPECT_EQ(std::exchange(host.popups, {}), notKnown);

    setNetworkAvailable(false);
    EXPECT_FALSE(convert());
    EXPECT_EQ(host.popups, notSent);
    // Still the first request: without a network the second never left, which is why calling it
    // failed is correct.
    EXPECT_EQ(broker.count(250), 1);
}

TEST_F(Reports, AStreamingConversionNeedsASocketThatIsLoggedInAndOpen)
{
    using standin::Channel;
    user().iLoginMode = VAL_MODE_STREAMING;
    session.Comm->initiateSocketCH({.mode = VAL_MODE_STREAMING,
                                    .reinitiate = true,
                                    .interactive = {"127.0.0.1", broker.port(Channel::Interactive)}});
    ASSERT_TRUE(eventually([&] { return session.Comm->isInteractiveConnected(); }));
    // The socket is open but the login flag is not set yet, so the conversion is refused.
    EXPECT_FALSE(convert());
    EXPECT_EQ(std::exchange(host.popups, {}), notSent);

    user().bIntractivePortConnect = true;
    EXPECT_TRUE(convert());
    ASSERT_TRUE(received(250));
    EXPECT_EQ(broker.last(250).channel, Channel::Interactive);

    broker.closeSockets(Channel::Interactive);
    // The flag stays set here, so the refusal that follows comes from the closed socket alone.
    ASSERT_TRUE(eventually([&] { return !session.Comm->isInteractiveConnected(); }));
    EXPECT_FALSE(convert());
    EXPECT_EQ(host.popups, notSent);
}
