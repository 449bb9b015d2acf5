#include "bl/trading/instruments/ScripQueries.h"
#include "bl/trading/marketdata/Depth.h"
#include "bl/trading/watch/MWProcess.h"
#include "bl/trading/watch/Profile.h"
#include "bl/trading/watch/QuoteList.h"
#include "bl/user/LoginAnswer.h"
#include "common/WireValues.h"
#include "communication/Communicator.h"
#include "standin/Codecs.h"
#include "standin/Deployment.h"
#include "support/BusRecorder.h"
#include "support/SessionFixture.h"
#include "support/WebOutcome.h"

using namespace Constants;
using standin::Channel;
using standin::FeedDesk;
using standin::Fields;

namespace {

class StandInDesks : public SessionFixture {
protected:
    QString ask(const QString& request)
    {
        WebOutcome outcome;
        session.comm().sendHTTPRequest(request, outcome.onSuccess);
        return outcome.arrives() ? outcome.answers.value(0) : QString();
    }

    static ScripPtr scripOf(const standin::Instrument& instrument)
    {
        return Scrip::createScrip(instrument.record().joined(u'$'), "$");
    }
};

TEST_F(StandInDesks, LiteQuotesReachTheRowsWithEachInstrumentsDecimals)
{
    QuoteList list;
    list.load({scripOf(broker.market.instrument("ALPHA")),
               scripOf(broker.market.instrument("USDINR", standin::NseCurrency)),
               scripOf(broker.market.instrument("OASIS", standin::Dfm))},
              false);
    BusRecorder quotes{209};
    MWProcess::sendTouchLineStartRequest(session, MWProcess::tokenText(list.scrips()));
    ASSERT_TRUE(eventually([&] { return !quotes.messages.isEmpty(); }));
    list.processMarketWatchResponse(quotes.messages.join(u'#'));

    QStringList shown;
    for (const MWRObjectPtr& row : list.rows())
        shown << row->sBuyPrice + ' ' + row->sLTP + ' ' + row->sSellPrice + ' ' + row->sNetChg;
    EXPECT_THAT(shown, testing::ElementsAre("101.45 101.50 101.55 1.00", "60.1225 60.1250 60.1275 -0.6000",
                                            "8.440 8.450 8.460 0.080"));

    const QString book = broker.feeds.update(FeedDesk::Depth, broker.market.instrument("ALPHA"));
    const Depth depth = Depth::read(book);
    ASSERT_EQ(depth.sell.size(), 5);
    EXPECT_EQ(depth.buy.last().price.toString(), "10125");
    EXPECT_EQ(depth.sell.last().price.toString(), "10175");
}

TEST_F(StandInDesks, ASocketThatHasLoggedInGetsQuotesUntilItStopsThem)
{
    BusRecorder logins{102};
    BusRecorder quotes{209};
    user().iLoginMode = VAL_MODE_STREAMING;
    session.comm().initiateSocketCH({.mode = VAL_MODE_STREAMING,
                                     .reinitiate = true,
                                     .interactive = {standin::host, broker.port(Channel::Interactive)}});
    ASSERT_TRUE(eventually([&] { return session.comm().isInteractiveConnected(); }));
    session.comm().sendInteractiveRequest("64=255|67=TRADER|4=TOKEN");
    ASSERT_TRUE(eventually([&] { return !logins.messages.isEmpty(); }));
    session.comm().setInteractiveLogin(true, Fields::parse(logins.messages.first()).value(394));

    const standin::Instrument& alpha = broker.market.instrument("ALPHA");
    MWProcess::sendTouchLineStartRequest(session, "1=1$7=1001|1=1$7=1001|1=1$7=9");
    ASSERT_TRUE(received(206));
    broker.market.setPrice(broker.market.instrument("BRAVO"), 84000);
    broker.market.setPrice(alpha, 10300);
    ASSERT_TRUE(eventually([&] { return quotes.messages.size() == 3; }));
    EXPECT_EQ(Fields::parse(quotes.messages.last()).number(8), 10300);

    MWProcess::sendTouchLineStopRequest(session, "1=1$7=1001");
    EXPECT_TRUE(eventually([&] { return !broker.feeds.isStreaming(FeedDesk::Quotes, alpha); }));
}

TEST_F(StandInDesks, ALookupComesInPages)
{
    const ScripPtr calls = Scrip::createScripFromDetails(2, -1, "al", "", "", "", "CE", "OPTSTK");
    WebOutcome outcome;
    ASSERT_TRUE(ScripQueries::sendLookupRequest(session, *calls, 1, outcome.onSuccess));
    ASSERT_TRUE(outcome.arrives());

    const LookupReply reply = ScripQueries::processLookUpResponse(host, outcome.answers.first(), 2);
    EXPECT_EQ(reply.pageCount, "2");
    ASSERT_EQ(reply.scrips.size(), 4);
    EXPECT_THAT(reply.scrips.last()->sScripDesc.toStdString(), testing::EndsWith(" 107.50 CE NSE"));
}

TEST_F(StandInDesks, ASavedListIsInTheNextLoginAnswerAndARemovedOneIsNot)
{
    WebOutcome outcome;
    Profile mine{.sProfileName = "MINE", .bDefault = true, .alScripList = {scripOf(broker.market.instrument("DUNE"))}};
    Profile::updateProfileServer(session, mine, outcome.onSuccess, {});
    ASSERT_TRUE(outcome.arrives(1));
    const Profile saved = ProfileReply::ofUpdate(outcome.answers.last()).saved;
    Profile::removeProfileServer(session, {.sProfileId = "2"}, outcome.onSuccess, {});
    ASSERT_TRUE(outcome.arrives(2));

    const QStringList rows = ask("64=101|67=TRADER|68=demo1234").split("^^");
    ASSERT_EQ(rows.size(), 16 + 3 + 40);
    QList<Profile> lists;
    for (const QString& row : rows.mid(14, 3))
        lists << Profile::createProfile(row).value();
    EXPECT_EQ(lists[1].sProfileName, "DEFAULT");
    EXPECT_EQ(lists[2].alScripList.at(0)->sSymbol, "DUNE");
    EXPECT_EQ(Profile::getDefaultProfileId(lists), saved.sProfileId);
}

TEST_F(StandInDesks, LoginsFollowTheAccountAndAForcedOneEndsTheEarlierSession)
{
    const std::pair<const char*, int> attempts[]{
        {"64=101|67=EXPIRED|68=wrong123", 10005},
        {"64=101|67=EXPIRED|68=demo1234", 10007},
        {"64=101|67=EXPIRED|68=demo1234|69=older123", 10013},
        {"64=101|67=EXPIRED|68=demo1234|69=fresh123", 10006},
        {"64=101|67=EXPIRED|68=fresh123", 10008},
    };
    for (const auto& [request, status] : attempts)
        EXPECT_EQ(Fields::parse(ask(request)).number(70), status) << request;

    const QString earlier = broker.accounts["EXPIRED"].sessionToken;
    const QString later = Fields::parse(ask("64=257|67=EXPIRED|68=fresh123")).value(4);
    EXPECT_EQ(ask("64=-13|4=" + earlier), "-100");
    Market::setMarketStatusData(session, ask("64=-13|4=" + later));
    EXPECT_EQ(session.alMarketStatus.value(0), (MarketStatusRow{"NSE EQUITY", "Normal", "Open"}));
}

TEST_F(StandInDesks, TheTerminalAcceptsEveryAccountsLoginAnswer)
{
    for (const standin::Account& account : broker.accounts.all()) {
        SCOPED_TRACE(account.userId.toStdString());
        logOn();
        const QString answer = broker.loginAnswer.text(account, 10000, {});
        ASSERT_EQ(LoginAnswer::processLoginResponse(session, answer), LoginAnswer::Outcome::Accepted);
        EXPECT_EQ(user().oUserInfo.iOCBroadcastPort, broker.port(Channel::Broadcast));
        EXPECT_EQ(user().iVendorID, int(account.vendor));
        EXPECT_EQ(user().b2FATransEnabled, account.secondFactorForOrders);
        EXPECT_EQ(user().bIsCipherLnkEnabled, account.vendor == standin::Account::Cipher);
        EXPECT_EQ(session.alMarketStatus.size(), account.segments.size());
    }
}

TEST_F(StandInDesks, TheSettingsPageNeedsTheBrokerCodeAndRulesTheFrames)
{
    broker.settings.set(standin::SettingsDesk::Compression, "OFF");
    EXPECT_FALSE(broker.wire.frameMode.compressed);

    Communicator page(broker.settingsUrl());
    WebOutcome outcome;
    page.sendQuery("?BrokerCode=7", outcome.onSuccess);
    ASSERT_TRUE(outcome.arrives(1));
    page.sendQuery("?BrokerCode=" + standin::encipherWeb(standin::brokerCode), outcome.onSuccess);
    ASSERT_TRUE(outcome.arrives(2));
    EXPECT_EQ(outcome.answers.first(), "1|Invalid broker code");
    const QStringList fields = outcome.answers.last().split('|');
    EXPECT_EQ(fields.size(), 68);
    EXPECT_EQ(fields.mid(0, 5), (QStringList{"0", broker.webServerUrl(), "OFF", "OFF", "ON"}));
}

} // namespace
