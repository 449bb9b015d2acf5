#include "support/TradingFixture.h"

#include "common/Settings.h"
#include "common/WireValues.h"
#include "communication/Communicator.h"
#include "support/BusRecorder.h"

using namespace Constants;
using standin::Channel;

namespace {

/// No server has a message of this code.
constexpr int echo = 9999;

} // namespace

TradingFixture::TradingFixture()
{
    session.oOrderList = makeOwnedListener<OrderListManager>(session);
    isIntialOrdDN = false;
    session.requests.takeOver(user().sUserId, store());
    broker.serve(echo, [](const standin::Request& request) { request.answer(standin::message(echo)); });
}

void TradingFixture::startStreaming()
{
    const QString key = "sixteen letters.";
    user().iLoginMode = VAL_MODE_STREAMING;
    session.Comm->initiateSocketCH({.mode = VAL_MODE_STREAMING,
                                    .reinitiate = true,
                                    .interactive = {"127.0.0.1", broker.port(Channel::Interactive)}});
    ASSERT_TRUE(eventually(
        [this] { return session.Comm->isInteractiveConnected() && !broker.sockets(Channel::Interactive).isEmpty(); }));

    broker.sockets(Channel::Interactive).last()->logIn(user().sUserId, key);
    session.Comm->setInteractiveLogin(true, key);
    user().bIntractivePortConnect = true;
    store().subscribe();
}

bool TradingFixture::trafficSettles()
{
    if (!webIsIdle())
        return false;
    if (user().isStreaming()) {
        // A socket keeps order both ways, so the echo comes back behind all that was under way.
        const BusRecorder bus{echo};
        session.Comm->sendInteractiveRequest(standin::message(echo));
        if (!eventually([&bus] { return !bus.messages.isEmpty(); }))
            return false;
    }
    return webIsIdle();
}
