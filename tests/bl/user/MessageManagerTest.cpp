/*
 * Feeds raw server messages to a MessageManager and checks the participant ids, market rows and
 * notices that come of them. The manager is a listener owned by the session, and the fixture's
 * host collects what it would show.
 */
#include "bl/user/MessageManager.h"
#include "common/Settings.h"
#include "support/SessionFixture.h"

#include <utility>

namespace {

class ServerNotices : public SessionFixture {
protected:
    ServerNotices() { session.MessageMgr = makeOwnedListener<MessageManager>(session); }

    // Taking the notices empties the list. An empty result means nothing was shown, and a doubled
    // notice would appear as two lines.
    QString shownFor(const QString& fields)
    {
        deliver("63=CV3.0|64=907|" + fields);
        return std::exchange(host.notices, {}).join(u'\n');
    }
};

TEST_F(ServerNotices, ParticipantIdsChangeOnlyWhereSent)
{
    // Of a repeated field the last one counts, so 402 gives EQ1. The second message has only 404,
    // cut at its second '=', and leaves the other ids alone.
    deliver("64=164|402=first|402=EQ1|403=FO1|404=0|");
    deliver("64=164|404=1=x");
    EXPECT_EQ(user().sNSEEQParticipantID, "EQ1");
    EXPECT_EQ(user().sNSEDERVParticipantID, "FO1");
    EXPECT_EQ(user().sBSEPartType, "1");
}

TEST_F(ServerNotices, MarketStatusReachesTheRows)
{
    deliver("63=CV3.0|64=110|65=50|66=09:15:00|1=1|38=1$85=1|");
    EXPECT_EQ(session.alMarketStatus, (QList<MarketStatusRow>{{"NSE EQUITY", "Normal", "Open"}}));
}

TEST_F(ServerNotices, AlertsAndAdminMessagesAreWorded)
{
    const char* const fixed = "Alert for ALPHA EQ for Last Traded Price >= 250.5 is triggered";
    // A '#' at the end of 325 means that 19 continues it: "ALP#" and "HA EQ" make ALPHA EQ.
    // Without it 19 is ignored for an alert. A "%2" in the name must survive the filling in of the
    // text.
    const std::pair<const char*, const char*> cases[] = {
        {"451=33|325=x@1@22@1@x@ALPHA EQ@0@0@24@250.5|19=ignored", fixed},
        {"451=33|325=x@1@22@1@x@ALP#|19=HA EQ@0@0@24@250.5#", fixed},
        {"451=33|325=x@1@22@9@x@%2@1@3@12@5", "Alert for %2 for Bid Price < Previous Close is triggered"},
        {"451=33|325=x@1@22@0@x@ALPHA@0@0@24@1", ""},
        {"451=33|325=x@1@22@no@x@ALPHA@0@0@24@1", ""},
        {"451=33|325=x@1", ""},
        {"451=2|325=Old|325= Margin |19=a=b/~^c", "Admin Message Subject:  Margin  Message: a=b/~^c"},
        {"451=9|325=Holiday", "Admin Message Subject: Holiday Message: "},
        {"451=6|325=Holiday", ""},
        {"451=23|325=Holiday", ""},
        {"325=Holiday", ""},
    };
    for (const auto& [fields, shown] : cases)
        EXPECT_EQ(shownFor(fields), shown) << fields;
}

TEST_F(ServerNotices, TheAdminSwitchDoesNotSilenceAlerts)
{
    Constants::DISABLE_ADMIN_MSG_POPUP = "On";
    EXPECT_EQ(shownFor("451=2|325=Holiday"), "");
    EXPECT_NE(shownFor("451=33|325=x@1@22@1@x@ALPHA@0@0@24@1"), "");
}

TEST_F(ServerNotices, AReplacedManagerDoesNotDoubleThem)
{
    // The first manager has to stop listening when it is replaced, or the notice would come twice.
    session.MessageMgr = makeOwnedListener<MessageManager>(session);
    EXPECT_EQ(shownFor("451=2|325=A|19=B"), "Admin Message Subject: A Message: B");
}

} // namespace
