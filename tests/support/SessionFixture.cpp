#include "support/SessionFixture.h"

#include "bl/user/LoginFlow.h"
#include "common/Segments.h"
#include "common/WireValues.h"
#include "communication/Communicator.h"

using namespace Constants;

SessionFixture::SessionFixture()
{
    for (const auto type : {CustomEvent::NETWORK_AVAILABLE, CustomEvent::NETWORK_NOT_AVAILABLE}) {
        application.addEventListener(type, &session,
                                     [this](const CustomEvent& event) { session.application.dispatchEvent(event); });
    }
    logOn();
}

void SessionFixture::logOn()
{
    session.clear();
    session.user = makeOwned<User>("TRADER", "secret", "", "HO", "", VAL_MODE_LITE, C_S_LOGIN_VEVAZU_REFRESH, true);

    User& trader = user();
    trader.bLogonSuccess = true;
    trader.sOCToken = "TOKEN";
    trader.sUserCode = "UC1";
    trader.sGroupCode = "GC1";
    for (int segment = C_V_NSE_CASH; segment <= C_V_BSECDX_SPOT; ++segment) {
        if (const int mapped = Utilities::getMappedMarketSegmentId(segment); mapped != -1)
            trader.iExchangeAllowed << mapped;
    }
    trader.iLoginAllowed = trader.iExchangeAllowed;

    UserInfo& servers = trader.oUserInfo;
    servers.sOCProfileDBConString = "PROFILE";
    servers.sOCTransactionDBConString = "TRANSACTION";
    servers.sVMConString = "MANAGER";
    servers.sVFConString = "FEED";
    servers.sOCMsmqpath = "QUEUE";
    servers.sRMSMsmqpath = "RMSQUEUE";

    session.comm().initiateSocketCH({.mode = VAL_MODE_LITE});
}

void SessionFixture::logIn(Mode mode, const QString& account)
{
    LoginFlow flow(session, LoginFlow::Purpose::Login);
    std::optional<QString> problem;
    const auto note = [&problem](const QString& text) { problem = text; };
    QObject::connect(&flow, &LoginFlow::refused, note);
    QObject::connect(&flow, &LoginFlow::failed, note);
    QObject::connect(&flow, &LoginFlow::fellBackToLite, note);
    QObject::connect(&flow, &LoginFlow::secondFactorNeeded, &flow, &LoginFlow::confirmSecondFactor);
    QObject::connect(&flow, &LoginFlow::done, [&problem] { problem = problem.value_or(QString()); });

    flow.start({.memberId = standin::memberId,
                .userId = account,
                .password = broker.accounts[account].password,
                .streaming = mode == Mode::Streaming});
    ASSERT_TRUE(eventually([&] { return problem.has_value(); }));
    ASSERT_EQ(problem->toStdString(), "");
    ASSERT_TRUE(webIsIdle());
    broker.forgetRequests();
}

void SessionFixture::deliver(const QString& message)
{
    DataManager::addResponse(message);
    DataManager::handleResponse();
}
