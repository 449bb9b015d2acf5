/*
 * Compares the exact request texts that the account functions send, and checks when they refuse to
 * send. Each function builds its text from its arguments and the session, sends it through the web
 * layer and reports by callback. The broker keeps the texts it received, so a test has to wait for
 * the answers or for the web to fall idle before reading them.
 */
#include "bl/user/AccountRequests.h"
#include "support/SessionFixture.h"
#include "support/WebOutcome.h"

using namespace AccountRequests;

namespace {

using AccountRequestTexts = SessionFixture;

TEST_F(AccountRequestTexts, CarryTheirFieldsInOrder)
{
    WebOutcome outcome;
    EXPECT_TRUE(GetSecondLevelAuthResponse(session, "U", "M", "a=1", outcome.onSuccess));
    EXPECT_TRUE(GetSecondLevelSyncResponse(session, "U", "M", "1", "2", outcome.onSuccess));
    EXPECT_TRUE(GetChangePTNResponse(session, "3", "4", outcome.onSuccess));
    GetRegenerateCipherResponse(session, "U", "M", outcome.onSuccess);
    SendChangePasswordReqeust(session, "o|d", "n=w", outcome.onSuccess);
    ASSERT_TRUE(outcome.arrives(5));

    // An equals sign inside a typed value is sent as it stands; a bar is what gets a value
    // refused.
    EXPECT_EQ(broker.last(-31).text, "64=-31|67=U|396=M|4=TOKEN|-107=a=1|-109=true");
    EXPECT_EQ(broker.last(-32).text, "64=-32|67=U|396=M|-107=1|-108=2");
    EXPECT_EQ(broker.last(-35).text, "64=-35|67=TRADER|396=HO|4=TOKEN|-110=3|-111=4");
    EXPECT_EQ(broker.last(-38).text, "64=-38|67=U|396=M");
    // The first four fields are skipped. In passwords the bar and the equals sign, which would
    // break the record, are replaced by the control characters 021 and 022 (octal).
    EXPECT_EQ(broker.last(271).text.section('|', 4),
              "67=TRADER|68=o\021d|69=n\022w|4=TOKEN|51=4|391=TRADER-50224100703|322=|396=HO|400=6|");
}

TEST_F(AccountRequestTexts, ATypedValueCannotAddFields)
{
    const QString forged = "1|67=OTHER";
    EXPECT_FALSE(GetSecondLevelAuthResponse(session, "U", "M", forged, {}));
    EXPECT_FALSE(GetSecondLevelSyncResponse(session, "U", "M", forged, "2", {}));
    EXPECT_FALSE(GetSecondLevelSyncResponse(session, "U", "M", "1", forged, {}));
    EXPECT_FALSE(GetChangePTNResponse(session, forged, "2", {}));
    EXPECT_FALSE(GetChangePTNResponse(session, "1", forged, {}));

    // Waiting for idle comes first, since a request sent by mistake could otherwise arrive after
    // the check.
    ASSERT_TRUE(webIsIdle());
    EXPECT_TRUE(broker.requests().isEmpty());
}

TEST_F(AccountRequestTexts, BeforeALoginOnlyTheSecondFactorCanBeSent)
{
    session.clear();
    WebOutcome outcome;
    SendChangePasswordReqeust(session, "old", "new", outcome.onSuccess, outcome.onFailure);
    // Returning true says only that the typed values are acceptable; the missing login is reported
    // through onFailure.
    EXPECT_TRUE(GetChangePTNResponse(session, "1", "2", outcome.onSuccess, outcome.onFailure));
    EXPECT_EQ(outcome.failures, 2);

    EXPECT_TRUE(GetSecondLevelAuthResponse(session, "U", "M", "1", outcome.onSuccess));
    ASSERT_TRUE(received(-31));
    // Without a login the token field is kept but left empty.
    EXPECT_EQ(broker.last(-31).text, "64=-31|67=U|396=M|4=|-107=1|-109=true");
}

} // namespace
