#include "bl/user/MessageManager.h"
#include "communication/Communicator.h"
#include "support/SessionFixture.h"

namespace {

using SessionRoots = SessionFixture;

TEST_F(SessionRoots, EntitlementsAreThoseOfTheCurrentUser)
{
    user().iExchangeAllowed = {8};
    user().iLoginAllowed = {8};
    EXPECT_TRUE(session.validateExchangeAllowed(8));
    EXPECT_FALSE(session.validateExchangeAllowed(3));
    EXPECT_TRUE(session.validateLoginAllowed(3));
    EXPECT_FALSE(session.validateLoginAllowed(8));

    session.clear();
    EXPECT_FALSE(session.validateExchangeAllowed(8));
    EXPECT_FALSE(session.validateLoginAllowed(3));
}

TEST_F(SessionRoots, EveryNewListOfPendingAlertsIsAnnouncedAtTheRoot)
{
    QList<qsizetype> sizes;
    session.root.addEventListener(CustomEvent::PENDING_ALERTS_DATA_CHANGED, &session,
                                  [&] { sizes << session.aPendingAlerts().size(); });
    session.setPendingAlerts({});
    session.setPendingAlerts({{.AlertNumber = "7"}});
    EXPECT_EQ(sizes, (QList<qsizetype>{0, 1}));
}

TEST_F(SessionRoots, ALogoutInsideAHandlerLeavesNothingForTheNextUser)
{
    session.MessageMgr = makeOwnedListener<MessageManager>(session);
    session.setPendingAlerts({{.AlertNumber = "7"}});
    session.root.addEventListener(CustomEventBL::MARKET_STATUS_CHANGE, &session, [this] { session.clear(); });

    DataManager::addResponse("64=110|1=1|38=1$85=1");
    deliver("64=907|451=2|325=Too late");

    EXPECT_FALSE(session.isLoggedOn());
    EXPECT_TRUE(session.hMarketStatus.isEmpty());
    EXPECT_TRUE(session.alMarketStatus.isEmpty());
    EXPECT_TRUE(session.aPendingAlerts().isEmpty());
    EXPECT_EQ(host.notices, QStringList());
}

TEST_F(SessionRoots, AnAnswerToAnEndedSessionIsDiscarded)
{
    QStringList answers;
    const SuccessCallback note(&session, [&](const QString& answer) { answers << answer; });
    broker.next(-900).answer("old");
    broker.next(-901).answer("new");

    session.comm().sendHTTPRequest("64=-900", note);
    logOn();
    session.comm().sendHTTPRequest("64=-901", note);

    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(answers, QStringList{"new"});
}

} // namespace
