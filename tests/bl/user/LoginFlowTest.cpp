#include "bl/trading/orders/OrderListManager.h"
#include "bl/trading/reports/ReportsBL.h"
#include "bl/user/LoginFlow.h"
#include "bl/user/Registration.h"
#include "common/LocalStore.h"
#include "common/Settings.h"
#include "common/WireValues.h"
#include "communication/Communicator.h"
#include "standin/Deployment.h"
#include "support/BusRecorder.h"
#include "support/SessionFixture.h"
#include "support/WebOutcome.h"

using namespace Constants;
using namespace std::chrono_literals;
using standin::Channel;
using Purpose = LoginFlow::Purpose;

namespace {

// The prefix is Screen's own for fellBackToLite. The rest has to match the flow's wording to the
// letter, odd grammar included, because whole lists are compared.
const QString liteNotice = "lite: Fail to established server socket connect, login in Lite mode.";
const QString socketRefusal = "refused 0: Fail to established server socket connect";

/// A flow, and what its screen would have shown.
struct Screen : QObject {
    // The flow is built first, from the session and purpose, and the other members have their
    // defaults before the connections are made, so a signal finds them ready.
    Screen(Session& session, Purpose purpose)
        : flow(session, purpose, DEVICE_OS_IOS)
    {
        // Progress is kept apart from the events, so tests that compare next() need not list it,
        // and it raises the indicator that show() checks.
        connect(&flow, &LoginFlow::progress, [this](const QString& text) {
            busy = true;
            progress << text;
        });
        connect(&flow, &LoginFlow::progressEnded, [this] { busy = false; });
        connect(&flow, &LoginFlow::refused,
                [this](const QString& text, int code) { show(QString("refused %1: %2").arg(code).arg(text)); });
        connect(&flow, &LoginFlow::failed, [this](const QString& text) { show("failed: " + text); });
        connect(&flow, &LoginFlow::passwordExpired,
                [this](const QString& member, const QString& user) { show("expired: " + member + "/" + user); });
        connect(&flow, &LoginFlow::secondFactorNeeded, [this](const SecondFactorPrompt& asked) {
            prompt = asked;
            show(QString("factor %1").arg(asked.mode));
        });
        connect(&flow, &LoginFlow::fellBackToLite, [this](const QString& text) { show("lite: " + text); });
        connect(&flow, &LoginFlow::done, [this] { show("done"); });
    }

    // Every outcome passes through here, which makes one rule hold for all tests: progressEnded
    // has to come before the flow reports anything else.
    void show(const QString& event)
    {
        EXPECT_FALSE(busy) << "the indicator is still up at " << qPrintable(event);
        events << event;
    }

    /// Waits for the next things shown.
    QStringList next()
    {
        // Returns as soon as there is at least one event, so a pair such as the Lite notice and
        // "done" must already be complete when the wait looks. On a timeout the test fails and the
        // list comes back empty.
        EXPECT_TRUE(eventually([this] { return !events.isEmpty(); }));
        return std::exchange(events, {});
    }

    LoginFlow flow;
    bool busy = false;
    QStringList progress;
    QStringList events;
    // Holds the latest prompt. Unlike the events it is not emptied by next(), so it can be
    // examined afterwards.
    SecondFactorPrompt prompt;
};

class LoggingIn : public SessionFixture {
protected:
    // Both screens are members and so already exist when this body runs; the session is cleared
    // with the two flows attached to it.
    LoggingIn() { session.clear(); }

    static LoginDetails as(const QString& userId, Mode mode = Mode::Streaming, const QString& newPassword = {})
    {
        return {.memberId = "HO",
                .userId = userId,
                .password = standin::firstPassword,
                .newPassword = newPassword,
                .streaming = mode == Mode::Streaming};
    }

    /// What follows the header.
    static QString body(const standin::Request& request) { return request.text.section('|', 4); }

    // Asks the broker's side, which learns of a closed connection a little later than the client,
    // hence the wait.
    bool socketsAreClosed()
    {
        return eventually([this] {
            return broker.sockets(Channel::Interactive).isEmpty() && broker.sockets(Channel::Broadcast).isEmpty();
        });
    }

    // Both screens work on one session, so a test can check that an attempt on one does not
    // disturb what the other has opened.
    Screen login{session, Purpose::Login};
    Screen change{session, Purpose::PasswordChange};
};

TEST_F(LoggingIn, LiteSendsTheCredentialsAndHandsOverOnTheAnswer)
{
    // The password holds both separators of the message format. On the wire '|' becomes \021 and
    // '=' becomes \022, so "a|b=c1" must arrive as a\021b\022c1 and not break the fields apart.
    broker.accounts["TRADER"].password = "a|b=c1";
    // No member id is given, so 396 is empty in the login. The later -36 request has 396=HO, which
    // therefore has to come from the answer.
    login.flow.start({.userId = "TRADER", .password = "a|b=c1", .streaming = false, .termsAccepted = true});

    EXPECT_EQ(login.next(), QStringList{"done"});
    EXPECT_EQ(login.progress, (QStringList{"Sending request to server", "Logged in successfully."}));
    EXPECT_EQ(body(broker.last(101)), "67=TRADER|68=a\021b\022c1|51=4|391=TRADER-50224100703|322=|396=|400=6|-126=1");
    ASSERT_TRUE(received(-36));
    EXPECT_EQ(body(broker.last(-36)), "67=TRADER|396=HO|-112=1|-113=3");
    // 255 is the login of the interactive socket, which Lite must not attempt.
    EXPECT_EQ(broker.count(255), 0);
}

TEST_F(LoggingIn, DoesNotLoseTheLinksThatAreStillOnTheirWay)
{
    // The links are asked for first and not waited for, so their answer is still due when the
    // login starts. The login must not drop it.
    QString links;
    ReportsBL::getLinksValues(session, {&session, [&](const QString& answer) { links = answer; }}, {});
    login.flow.start(as("TRADER", Mode::Lite));

    EXPECT_EQ(login.next(), QStringList{"done"});
    EXPECT_TRUE(eventually([&] { return links.contains('$'); }));
}

TEST_F(LoggingIn, WorksWithEveryCipherFrameModeAndNumberOfSockets)
{
    // Each bit is one switch. For example 5 is 0101 in binary: web cipher on, one socket,
    // compression "ON" and socket cipher "OFF".
    for (int bits = 0; bits < 16; ++bits) {
        const bool webCipher = bits & 1;
        const bool twoSockets = bits & 2;
        SCOPED_TRACE(bits);
        // As at the start of a run, since the settings page can only turn them off.
        bCompression = bEncryption = true;
        // Client and broker have to agree on the web cipher before the settings page is fetched,
        // since that request goes over the web too.
        broker.wire.webCipher = IS_ENCRYPTION_ON = webCipher;
        broker.loginAnswer.twoSockets = twoSockets;
        broker.settings.set(standin::SettingsDesk::Compression, bits & 4 ? "ON" : "OFF");
        broker.settings.set(standin::SettingsDesk::SocketCipher, bits & 8 ? "ON" : "OFF");
        WebOutcome page;
        Registration::downloadBrokerSetting(broker.settingsUrl(), standin::brokerCode, 3, page.onSuccess);
        ASSERT_TRUE(page.arrives());
        ASSERT_TRUE(
            Registration::processRegistrationResponse(session, Registration::acceptedFields(page.answers[0]), {}));

        // Drops the requests of the earlier rounds, so that the first 101 below belongs to this
        // login.
        broker.forgetRequests();
        login.flow.start(as("TRADER"));
        ASSERT_EQ(login.next(), QStringList{"done"});
        // A streaming login sends 101 twice, first over the web and then as the broadcast login on
        // a socket. Only the first one shows the web cipher.
        EXPECT_EQ(broker.requests(101).first().enciphered, webCipher);
        EXPECT_EQ(user().bBroadcastPortConnect, twoSockets);

        // Each socket is usable in both directions under its own session key.
        const Channel quotes = twoSockets ? Channel::Broadcast : Channel::Interactive;
        // The recorder has to exist before the requests go out, or it could miss an answer.
        BusRecorder bus{777};
        broker.every(776).answer(standin::message(777, {{1, 1}}));
        session.Comm->sendInteractiveRequest(standin::message(776, {{1, 1}}));
        // Waiting for the first request fixes the order of arrival. Two sockets could otherwise
        // deliver in either order, and last(776) below might be the interactive one.
        ASSERT_TRUE(received(776));
        session.Comm->sendBroadcastRequest(standin::message(776, {{1, 2}}));
        ASSERT_TRUE(eventually([&] { return bus.messages.size() == 2; }));
        EXPECT_EQ(broker.last(776).channel, quotes);

        // Web requests still running are allowed to end first, so that none of their answers
        // reaches the next round.
        ASSERT_TRUE(webIsIdle());
        session.clear();
        ASSERT_TRUE(socketsAreClosed());
        broker.accounts.expire();
    }
}

TEST_F(LoggingIn, OnlyTheBroadcastLoginOfSbsCarriesTheMisPassword)
{
    // The row carries the broker's real ports, and its last field, MIS, is the one expected as 68
    // in the broadcast login. The interactive login sends an empty 68.
    broker.loginAnswer.rows[1] = QString("1|P|T|M|F|C|||127.0.0.1|127.0.0.1|%1|%2|Q|||||||||1|MIS")
                                     .arg(broker.port(Channel::Interactive))
                                     .arg(broker.port(Channel::Broadcast));
    login.flow.start(as("TRADER"));

    EXPECT_EQ(login.next(), QStringList{"done"});
    // The first two entries are left out, so that only the progress of the sockets is compared.
    EXPECT_EQ(login.progress.mid(2),
              (QStringList{"Establishing server socket connect", "Establishing server socket connect",
                           "Established server socket connect"}));
    EXPECT_EQ(body(broker.last(255)), "67=TRADER|68=|4=SESSION1|396=HO|51=4|322=");
    EXPECT_EQ(body(broker.last(101)), "67=TRADER|68=MIS|4=SESSION1|396=HO|51=4|322=|400=5");
}

TEST_F(LoggingIn, RemembersTheIdsOnlyWhenAsked)
{
    LoginDetails details = as("TRADER", Mode::Lite);
    details.rememberIds = true;
    login.flow.start(details);
    login.next();
    EXPECT_EQ(LocalStore::read(USER_RMS), (QJsonObject{{"sMemberId", "HO"}, {"sUserId", "TRADER"}}));

    // The second login does not ask to be remembered. It must not just skip the writing but also
    // remove the ids that the first one stored.
    login.flow.start(as("GULF", Mode::Lite));
    login.next();
    EXPECT_TRUE(LocalStore::read(USER_RMS).isEmpty());
}

TEST_F(LoggingIn, ARefusalShowsItsTextAndALateSocketErrorOpensNothing)
{
    login.flow.start({.userId = "TRADER", .password = "wrong1"});
    // The socket error comes while the web answer is still due. It must add no event of its own,
    // so the refusal is all that next() returns.
    deliver("64=-103");
    EXPECT_EQ(login.next(), QStringList{"refused 10005: Invalid User Id or Password."});

    // This time the password is right and the refusal comes from the login answer, whose changed
    // row denies streaming.
    broker.loginAnswer.rows[7] = "0";
    login.flow.start(as("TRADER"));
    EXPECT_EQ(login.next(), QStringList{"refused 5: Streaming not allowed for the user"});

    // Neither a late socket error nor a confirmation may revive a refused attempt. The wait for an
    // idle web gives a wrongly sent request time to show up before the counts are checked.
    deliver("64=-103");
    login.flow.confirmSecondFactor();
    ASSERT_TRUE(webIsIdle());
    EXPECT_TRUE(login.events.isEmpty());
    EXPECT_FALSE(session.isLoggedOn());
    EXPECT_EQ(broker.count(108), 0);
}

TEST_F(LoggingIn, ForcesOutAnotherSessionOnceAndOnlyWhereAllowed)
{
    const QStringList refusal{"refused 10008: User is already logged in."};
    // The account already has a session at the broker, so a plain login is refused with 10008.
    broker.accounts.beginSession(broker.accounts["TRADER"]);

    // A password change is refused without trying 257, the forced login, and so is a login while
    // the setting is off. The count of 0 covers both.
    change.flow.start(as("TRADER", Mode::Lite, "fresh123"));
    EXPECT_EQ(change.next(), refusal);
    C_V_FORCE_LOGIN_ALLOWED = false;
    login.flow.start(as("TRADER"));
    EXPECT_EQ(login.next(), refusal);
    EXPECT_EQ(broker.count(257), 0);

    C_V_FORCE_LOGIN_ALLOWED = true;
    // The forced login is itself answered with 10008. A flow that reacted to that code each time
    // would go round in circles, so exactly one 257 is expected.
    broker.next(257).answer(standin::message(102, {{70, 10008}, {19, "User is already logged in."}}));
    login.flow.start(as("TRADER"));
    EXPECT_EQ(login.next(), refusal);
    EXPECT_EQ(broker.count(257), 1);

    login.flow.start(as("TRADER"));
    EXPECT_EQ(login.next(), QStringList{"done"});
    EXPECT_EQ(body(broker.last(257)), "67=TRADER|68=demo1234|396=HO|400=5|-126=0");
}

TEST_F(LoggingIn, AnUnreadableAnswerLogsOffAndFails)
{
    // The row breaks off after its third field. The session id and the profile have been read by
    // then, and the logoff has to name both so that the broker can end the session it opened.
    broker.loginAnswer.rows[1] = "0|PROFILE|too short";
    login.flow.start(as("TRADER"));

    EXPECT_EQ(login.next(), QStringList{"failed: " + C_S_LOGIN_FAILED});
    EXPECT_FALSE(session.isLoggedOn());
    ASSERT_TRUE(received(108));
    EXPECT_EQ(body(broker.last(108)), "67=TRADER|396=HO|4=SESSION1|-100=PROFILE|-102=");
}

TEST_F(LoggingIn, WithoutANetworkOnlyTheHostSpeaks)
{
    setNetworkAvailable(false);
    login.flow.start(as("TRADER"));
    change.flow.start(as("TRADER", Mode::Lite, "fresh123"));

    // Checked without any wait, so the failure has to be reported before start() returns. Each of
    // the two flows reports once, to the host and not to its screen.
    EXPECT_EQ(host.failures, (QList{-102, -102}));
    EXPECT_TRUE((login.events + change.events).isEmpty());
    EXPECT_FALSE(login.busy || change.busy);
}

TEST_F(LoggingIn, ANewAttemptInheritsNothingFromTheLast)
{
    // Keeps the first attempt open, so that its answer is still on its way when the second one
    // begins.
    broker.next(101).withhold();
    login.flow.start(as("GULF", Mode::Lite));
    ASSERT_TRUE(received(101));
    // Stands for something left behind by the first attempt; the second has to reset it.
    bShowChangePTN = true;
    // As when the network drops out under the login screen.
    Registration::saveRegistrationSetting(session, {});

    broker.next(101).withhold();
    login.flow.start(as("TRADER", Mode::Lite));
    ASSERT_TRUE(received(101, 2));
    // Lets both held answers go. The one for GULF belongs to an abandoned attempt and must neither
    // open a session nor add a second "done".
    broker.release();

    EXPECT_EQ(login.next(), QStringList{"done"});
    EXPECT_EQ(user().sUserName, "Asha Trader");
    EXPECT_FALSE(bShowChangePTN.value());
}

TEST_F(LoggingIn, AnAnswerFromAWebServerThatHasBeenReplacedOpensNoSession)
{
    broker.next(101).withhold();
    login.flow.start(as("TRADER", Mode::Lite));
    ASSERT_TRUE(received(101));
    // The address changes while the answer is held back, so that answer comes from a server the
    // client no longer uses.
    C_S_WEBSERVER_URL = broker.url("Other.aspx");
    Registration::saveRegistrationSetting(session, {});
    broker.release();
    // No event is expected here, so the idle web is what tells that the answer has been dealt
    // with.
    ASSERT_TRUE(webIsIdle());
    EXPECT_FALSE(session.isLoggedOn());

    login.flow.start(as("GULF", Mode::Lite));
    EXPECT_EQ(login.next(), QStringList{"done"});
    EXPECT_EQ(broker.last(101).target, "/Other.aspx");
}

TEST_F(LoggingIn, AnAttemptThatWasNeverAnsweredLeavesTheOtherScreensAlone)
{
    // The HTTP failure goes to the host and the login screen shows nothing, so this flow has no
    // result of its own when it is cancelled later.
    broker.next(101).status(404);
    login.flow.start(as("EXPIRED"));
    ASSERT_TRUE(eventually([&] { return host.failures == QList{404}; }));

    change.flow.start(as("EXPIRED", Mode::Lite, "fresh123"));
    EXPECT_EQ(change.next(), QStringList{"done"});
    // Cancelling normally logs off. Here the session was opened by the change screen, so the
    // cancel of the dead login must leave it alone.
    login.flow.cancel();
    EXPECT_TRUE(login.events.isEmpty());
    EXPECT_TRUE(session.isLoggedOn());
}

TEST_F(LoggingIn, FallsBackToLiteWhenThePortIsClosed)
{
    broker.refuse(Channel::Interactive);
    login.flow.start(as("TRADER"));

    EXPECT_EQ(login.next(), (QStringList{liteNotice, "done"}));
    EXPECT_FALSE(user().isStreaming());
    EXPECT_TRUE(socketsAreClosed());
    // After the fallback a request meant for the interactive socket is still accepted, but travels
    // over the web.
    EXPECT_TRUE(session.Comm->sendInteractiveRequest("64=776"));
    ASSERT_TRUE(received(776));
    EXPECT_EQ(broker.last(776).channel, Channel::Web);
}

TEST_F(LoggingIn, FallsBackToLiteWhenASocketLoginIsNeverAnswered)
{
    broker.next(255).withhold();
    login.flow.start(as("TOKEN"));
    ASSERT_TRUE(received(255));
    // The limit for the answer is 30 seconds: nothing happens at 29, and one more second makes the
    // flow carry on in Lite mode.
    clock.advance(29s);
    EXPECT_TRUE(login.events.isEmpty());
    clock.advance(1s);

    // The fallback is not announced yet. The second factor comes first, and the notice appears
    // after it, directly before "done".
    EXPECT_EQ(login.next(), QStringList{"factor 1"});
    login.flow.confirmSecondFactor();
    EXPECT_EQ(login.next(), (QStringList{liteNotice, "done"}));
}

TEST_F(LoggingIn, FallsBackToLiteWhenTheSocketGoesDuringTheSecondFactor)
{
    login.flow.start(as("TOKEN"));
    EXPECT_EQ(login.next(), QStringList{"factor 1"});
    broker.closeSockets(Channel::Interactive);
    // The switch to Lite happens silently behind the open prompt, so it is read from the user and
    // not from the events.
    ASSERT_TRUE(eventually([&] { return !user().isStreaming(); }));
    EXPECT_TRUE(login.events.isEmpty());

    login.flow.confirmSecondFactor();
    EXPECT_EQ(login.next(), (QStringList{liteNotice, "done"}));
}

TEST_F(LoggingIn, TheInteractiveSocketStandsInForAMissingBroadcastSocket)
{
    broker.refuse(Channel::Broadcast);
    login.flow.start(as("TRADER"));

    EXPECT_EQ(login.next(), QStringList{"done"});
    EXPECT_TRUE(user().isStreaming());
    // 101 is still sent when the broadcast port is closed, only on the interactive socket, and the
    // user goes on streaming.
    EXPECT_EQ(broker.last(101).channel, Channel::Interactive);
}

TEST_F(LoggingIn, ARefusedSocketLoginEndsTheSession)
{
    const QString key = "1357924680135792";
    // A socket login needs both the code 10000 and a usable key. The first two answers have a key
    // but a refusing code, the third has no code, the fourth no key and the last a key of 5
    // characters where the others have 16.
    const QList<standin::Fields> answers{{{70, 10005}, {394, key}},
                                         {{70, 10006}, {394, key}},
                                         {{394, key}},
                                         {{70, 10000}},
                                         {{70, 10000}, {394, "short"}}};
    for (const standin::Fields& answer : answers) {
        SCOPED_TRACE(qPrintable(answer.joined()));
        broker.forgetRequests();
        broker.next(255).answer(standin::message(102, answer));
        login.flow.start(as("TRADER"));

        // A refusal is final, unlike a closed port or a silent server, which lead to Lite mode.
        EXPECT_EQ(login.next(), QStringList{socketRefusal});
        EXPECT_FALSE(session.isLoggedOn());
        EXPECT_TRUE(received(108));
        EXPECT_TRUE(socketsAreClosed());
    }
}

TEST_F(LoggingIn, AsksForTheSecondFactorAfterTheSocketLogins)
{
    login.flow.start(as("CIPHER"));

    EXPECT_EQ(login.next(), QStringList{"factor 1"});
    // The sockets are already logged in when the prompt appears, which is the order this test is
    // about.
    EXPECT_TRUE(user().bBroadcastPortConnect);
    EXPECT_EQ(login.prompt.vendor, C_V_VENDOR_CIPHER);
    EXPECT_TRUE(login.prompt.cipherLinkEnabled);
    EXPECT_EQ(login.prompt.cipherMessage, "0|A 2FA Password has been sent to you.|0|0|0|3");

    // A late refusal on the socket must not end the session, because the socket logins are over by
    // now.
    deliver(standin::message(102, {{70, 10005}}));
    EXPECT_TRUE(session.isLoggedOn());
    login.flow.confirmSecondFactor();
    // The second confirmation has to be ignored, or "done" would be listed twice.
    login.flow.confirmSecondFactor();
    EXPECT_EQ(login.next(), QStringList{"done"});
    login.flow.cancel();
    EXPECT_TRUE(session.isLoggedOn());
}

TEST_F(LoggingIn, CancellingLeavesNoSessionOnEitherSide)
{
    login.flow.start(as("TOKEN"));
    EXPECT_EQ(login.next(), QStringList{"factor 1"});
    login.flow.cancel();
    // The prompt is gone after the cancel, so a confirmation must not complete the login.
    login.flow.confirmSecondFactor();

    EXPECT_TRUE(login.events.isEmpty());
    EXPECT_FALSE(session.user);
    EXPECT_TRUE(received(108));
    EXPECT_TRUE(socketsAreClosed());
}

TEST_F(LoggingIn, AnExpiredPasswordIsChangedByLoggingIn)
{
    login.flow.start(as("EXPIRED"));
    EXPECT_EQ(login.next(),
              (QStringList{"expired: HO/EXPIRED", "refused 10007: Your password has expired. Please change it."}));

    // The broker refuses the earlier password, and the same screen can then be used for another
    // try.
    change.flow.start(as("EXPIRED", Mode::Streaming, "older123"));
    EXPECT_EQ(change.next(), QStringList{"refused 10013: New Password cannot be one of your earlier passwords."});
    EXPECT_EQ(broker.last(-33).text, "64=-33|67=EXPIRED|396=HO|-114=1");

    // The new password contains a separator, and the broker must end up with it unchanged.
    change.flow.start(as("EXPIRED", Mode::Streaming, "new=1234"));
    EXPECT_EQ(change.next(), QStringList{"done"});
    EXPECT_EQ(broker.accounts["EXPIRED"].password, "new=1234");
    // The details ask for streaming, yet a password change opens no socket. The list has gathered
    // the progress of both attempts, so this holds for the refused one too.
    EXPECT_FALSE(change.progress.contains("Established server socket connect"));
}

TEST_F(LoggingIn, APasswordChangeAsksForTheSecondFactorFirstAndOnlyOnce)
{
    // Since '|' separates the fields of the answer, the message writes it as '$'; "a$b" is shown
    // as "a|b".
    broker.next(-33).answer("4|1|0|0|0|0|0|0|0|2|a$b");
    change.flow.start(as("CIPHER", Mode::Lite, "fresh123"));

    EXPECT_EQ(change.next(), QStringList{"factor 2"});
    // The new password must not leave the client before the second factor is confirmed.
    EXPECT_EQ(broker.count(101), 0);
    EXPECT_FALSE(change.prompt.cipherLinkEnabled);
    EXPECT_EQ(change.prompt.cipherValidity, 2);
    EXPECT_EQ(change.prompt.cipherMessage, "a|b");

    change.flow.confirmSecondFactor();
    // This user would be asked after a login as well, but having confirmed once goes straight to
    // "done".
    EXPECT_EQ(change.next(), QStringList{"done"});
}

TEST_F(LoggingIn, APasswordChangeCannotSlipPastTheSecondFactor)
{
    // An answer that does not say whether a second factor is needed, even an empty one, has to
    // stop the change and not let it through.
    for (const char* answer : {"-100", "404", "500", ""}) {
        broker.next(-33).answer(answer);
        change.flow.start(as("TOKEN", Mode::Lite, "fresh123"));
        EXPECT_EQ(change.next(), QStringList{"failed: Failed to regenerate chiper."}) << answer;
    }
    // This code is passed to the host, so there is no event to wait for. The count of 0 covers the
    // four rounds above as well.
    broker.next(-33).answer("-101");
    change.flow.start(as("TOKEN", Mode::Lite, "fresh123"));
    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(host.failures, QList{-101});
    EXPECT_EQ(broker.count(101), 0);

    broker.next(-33).answer("1");
    change.flow.start(as("TOKEN", Mode::Lite, "fresh123"));
    EXPECT_EQ(change.next(), QStringList{"factor 1"});
}

class Reconnecting : public SessionFixture {
protected:
    void SetUp() override
    {
        // The login comes before the connections, so the outcomes start with the first reconnect.
        logIn(Mode::Streaming);
        QObject::connect(&sockets, &SocketLogin::loggedIn, [this] { outcomes << "logged in"; });
        QObject::connect(&sockets, &SocketLogin::refused, [this] { outcomes << "refused"; });
        QObject::connect(&sockets, &SocketLogin::unreachable, [this] { outcomes << "unreachable"; });
        QObject::connect(&sockets, &SocketLogin::broadcastUnreachable, [this] { outcomes << "no broadcast"; });
    }

    // Runs one attempt and hands over all that it reported, leaving the list empty. An outcome
    // reported twice would show up as a longer list or in the check that follows.
    QStringList reconnect()
    {
        sockets.reconnectSocket();
        EXPECT_TRUE(eventually([this] { return !outcomes.isEmpty(); }));
        return std::exchange(outcomes, {});
    }

    SocketLogin sockets{session};
    QStringList outcomes;
};

TEST_F(Reconnecting, ASocketThatTheServerClosedCarriesNoOrdersUntilItIsLoggedInAgain)
{
    broker.closeSockets(Channel::Interactive);
    // The client has to notice the closing by itself; until then the flag still shows the old
    // state.
    ASSERT_TRUE(eventually([&] { return !user().bIntractivePortConnect; }));
    EXPECT_FALSE(session.isOrderChannelUsable(false));

    EXPECT_EQ(reconnect(), QStringList{"logged in"});
    EXPECT_TRUE(session.isOrderChannelUsable(true));
    EXPECT_EQ(broker.last(101).channel, Channel::Broadcast);
}

TEST_F(Reconnecting, EachFailureIsReportedOnceAndLeavesTheLogoutToTheListener)
{
    broker.next(101).answer(standin::message(102, {{70, 10005}}));
    EXPECT_EQ(reconnect(), QStringList{"refused"});
    broker.refuse(Channel::Broadcast);
    EXPECT_EQ(reconnect(), QStringList{"no broadcast"});
    // Brings the broadcast port back, so that the next failure is due to the interactive one
    // alone.
    broker.start();
    broker.refuse(Channel::Interactive);
    EXPECT_EQ(reconnect(), QStringList{"unreachable"});

    // Goes well past the 30 seconds after which a socket login is given up, so a timer left
    // running would report again here.
    clock.advance(60s);
    EXPECT_TRUE(outcomes.isEmpty());
    EXPECT_TRUE(session.isLoggedOn());
    EXPECT_FALSE(user().bIntractivePortConnect);
}

} // namespace
