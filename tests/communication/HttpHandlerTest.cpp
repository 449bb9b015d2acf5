#include "common/Settings.h"
#include "communication/HttpHandler.h"
#include "standin/Codecs.h"
#include "standin/WebLink.h"
#include "support/BusRecorder.h"
#include "support/Fixture.h"
#include "support/WebOutcome.h"

using namespace Constants;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class HttpChannel : public Fixture {
protected:
    // The method is given in lower case here and in capitals elsewhere; both send a post.
    void post(const QString& body) { channel.sendHTTPRequest(body, outcome.onSuccess, outcome.onFailure, u"post"); }

    void answerNextWith(const standin::Topic& topic, const QByteArray& body)
    {
        // The body is copied into the function, which runs only when the request arrives.
        broker.next(topic).run([body](const standin::Request& request) { request.answerRaw(200, body); });
    }

    HttpHandler channel{broker.webServerUrl()};
    WebOutcome outcome;
};

TEST_F(HttpChannel, AGetKeepsItsQueryAndIsAnsweredAfterTheChannelIsGone)
{
    broker.next("News.aspx").answer(u"₹ 5"_s);
    // This handler is a temporary and is gone at the end of the statement, before its answer can
    // arrive.
    HttpHandler(broker.url("News.aspx")).sendHTTPRequest("?Symbol=M%26M&From=1/2", outcome.onSuccess);
    ASSERT_TRUE(outcome.arrives());
    EXPECT_THAT(outcome.answers, ElementsAre(u"₹ 5"_s));
    // The %26 must stay encoded, as a bare & would split the symbol into two parameters.
    EXPECT_EQ(broker.last("News.aspx").target, "/News.aspx?Symbol=M%26M&From=1/2");
}

TEST_F(HttpChannel, ALongPostArrivesWhole)
{
    // Each é takes two bytes, so the body has over 400,000 bytes in UTF-8.
    const QString request = "64=-15|19=" + QString(200'000, u'é');
    post(request);
    ASSERT_TRUE(outcome.arrives());
    // Compared inside EXPECT_TRUE, so a mismatch does not print the long text.
    EXPECT_TRUE(broker.last(-15).text == request);
}

TEST_F(HttpChannel, AnswersDecideWhetherTheCipherIsOn)
{
    // A plain answer turns the cipher off only while the initial switch is set, and an empty one
    // leaves it alone. An enciphered answer turns it on, unless the text inside is empty.
    const struct {
        QString body;
        bool initial, before;
        QString delivered;
        bool inCallback, after;
    } cases[] = {
        {"0|plain", true, true, "0|plain", false, false},
        {"0|plain", false, true, "0|plain", true, true},
        {"0|plain", false, false, "0|plain", false, false},
        {standin::encipherWeb("0|secret"), false, false, "0|secret", false, true},
        {standin::encipherWeb(""), true, false, "", false, false},
        {"", true, true, "", true, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        // Both switches are set for each row, since the answer to the row before may have changed
        // them.
        IS_INITIAL_REQ = row.initial;
        IS_ENCRYPTION_ON = row.before;
        answerNextWith(-37, row.body.toUtf8());
        QList<std::pair<QString, bool>> seen;
        // Notes the switch as the callback sees it. For "0|secret" that is still off, so the
        // cipher comes on only after the callback has returned.
        const auto note = [&](const QString& answer) { seen.append({answer, IS_ENCRYPTION_ON}); };
        channel.sendHTTPRequest("64=-37", {&outcome, note}, {}, u"POST");
        ASSERT_TRUE(webIsIdle());
        EXPECT_THAT(seen, ElementsAre(std::pair(row.delivered, row.inCallback)));
        EXPECT_EQ(IS_ENCRYPTION_ON, row.after);
    }
}

TEST_F(HttpChannel, AStatusReachesTheSuccessCallbackAlone)
{
    for (const int status : {404, 500, 401}) {
        broker.next(-37).status(status);
        post("64=-37");
        ASSERT_TRUE(webIsIdle());
    }
    EXPECT_THAT(outcome.answers, ElementsAre("404", "500", "401"));
    EXPECT_EQ(outcome.failures, 0);
}

TEST_F(HttpChannel, CompressedAnswersAreInflatedOrFail)
{
    HttpHandler charts(broker.url("Charts.aspx"));
    const QByteArray packed = standin::deflated("05/03/2024=1,2,3\n");
    // Without its last five bytes the packed text cannot be inflated to its end. It counts as a
    // failure, and no part of it is delivered.
    for (const QByteArray& body : {packed, packed.chopped(5)}) {
        answerNextWith("Charts.aspx", body);
        charts.sendHTTPRequest("?Token=22", outcome.onSuccess, outcome.onFailure, u"GET", true);
        ASSERT_TRUE(webIsIdle());
    }
    EXPECT_THAT(outcome.answers, ElementsAre("05/03/2024=1,2,3\n"));
    EXPECT_EQ(outcome.failures, 1);
}

TEST_F(HttpChannel, APostIsNotRepeatedWhenTheServerClosesWithoutAnswering)
{
    broker.every(121).drop();
    post("64=121|12=100");
    ASSERT_TRUE(webIsIdle());
    // A client that tried again by itself could place the same order twice, so the broker must
    // have seen it once.
    EXPECT_EQ(broker.count(121), 1);
    EXPECT_EQ(outcome.failures, 1);

    channel.sendRequest("64=121|12=100");
    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(broker.count(121), 2);
    // sendRequest takes no callbacks, so the host hears of the failure, as 404 although no status
    // ever came.
    EXPECT_THAT(host.failures, ElementsAre(404));
}

TEST_F(HttpChannel, APostIsNotRepeatedOnAConnectionThatWasKeptAlive)
{
    // The answer is complete by its length and does not ask to close, so the connection stays open
    // for the next request.
    broker.next(-37).run(
        [](const standin::Request& request) { request.web->write("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n0"); });
    broker.every(121).drop();
    post("64=-37");
    ASSERT_TRUE(webIsIdle());
    post("64=121|12=100");
    ASSERT_TRUE(webIsIdle());
    // On a reused connection a client may take a sudden close for a stale connection and send
    // again. For a post this must not happen.
    EXPECT_EQ(broker.count(121), 1);
    EXPECT_EQ(outcome.failures, 1);
}

TEST_F(HttpChannel, APostFollowsNoRedirect)
{
    for (const int status : {302, 307}) {
        broker.next(121).run([status](const standin::Request& request) {
            request.web->respond(status, {}, "Location: /Elsewhere.aspx\r\n");
        });
        post("64=121");
        ASSERT_TRUE(webIsIdle());
    }
    EXPECT_THAT(outcome.answers, ElementsAre("302", "307"));
    // One request for each status; a followed redirect would add another for /Elsewhere.aspx.
    EXPECT_EQ(broker.requests().size(), 2);
}

TEST_F(HttpChannel, AnAnswerThatBreaksOffIsAnIoError)
{
    broker.next(-23).run([](const standin::Request& request) {
        // Announces 100 bytes but sends 10 before the connection is dropped. The part that arrived
        // must not be passed on as an answer.
        request.web->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n28=1|12=10");
        request.drop();
    });
    post("64=-23");
    ASSERT_TRUE(webIsIdle());
    EXPECT_THAT(outcome.answers, IsEmpty());
    EXPECT_EQ(outcome.failures, 1);
}

TEST_F(HttpChannel, SilenceIsAnIoErrorAfterThirtySeconds)
{
    broker.every(-23).withhold();
    post("64=-23");
    // The clock moves only once the request has arrived, so the thirty seconds are counted from a
    // request that is under way.
    ASSERT_TRUE(received(-23));
    clock.advance(29s);
    // Lets a timer that fires too early be seen before the count is checked.
    settle();
    EXPECT_EQ(outcome.failures, 0);
    clock.advance(1s);
    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(outcome.failures, 1);
}

TEST_F(HttpChannel, AnOrdersPostTellsItsStatusApartFromItsBodyAndHowFarItGot)
{
    using Kind = PostOutcome::Kind;
    QList<PostOutcome> outcomes;
    const PostCallback record{&broker, [&outcomes](const PostOutcome& each) { outcomes << each; }};
    // The body is "0" each time, but only under status 200 does it become the outcome's text. The
    // others give a Status with an empty text, even for numbers outside the usual range.
    for (const int status : {200, 302, 600, 999}) {
        broker.next(121).run([status](const standin::Request& request) { request.answerRaw(status, "0"); });
        channel.post("64=121", record, 120s);
        ASSERT_TRUE(webIsIdle());
    }
    // The broker got this request before it closed, so the outcome is NoAnswer and leaves open
    // whether the order was taken.
    broker.next(121).drop();
    channel.post("64=121", record, 120s);
    ASSERT_TRUE(webIsIdle());
    HttpHandler("http://127.0.0.1:1/").post("64=121", record, 120s);
    ASSERT_TRUE(webIsIdle());

    ASSERT_EQ(outcomes.size(), 6);
    EXPECT_EQ(outcomes[0].kind, Kind::Answer);
    EXPECT_EQ(outcomes[0].text, "0");
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(outcomes[i].kind, Kind::Status);
        EXPECT_TRUE(outcomes[i].text.isEmpty());
    }
    // The number is kept as it came, although no standard status reaches that high.
    EXPECT_EQ(outcomes[3].status, 999);
    EXPECT_EQ(outcomes[4].kind, Kind::NoAnswer);
    // Nothing listens there, so nothing can have been received.
    EXPECT_EQ(outcomes[5].kind, Kind::NotSent);
}

TEST_F(HttpChannel, AnOrdersPostIsGivenItsOwnTimeAndEndsQuietly)
{
    QStringList warnings;
    // A Qt message handler is a plain function pointer, so the lambda can capture nothing and
    // reaches the list through this static pointer.
    static QStringList* caught = nullptr;
    caught = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& text) { *caught << text; });

    int outcomes = 0;
    broker.every(121).withhold();
    channel.post("64=121",
                 {&broker,
                  [&outcomes](const PostOutcome& outcome) {
                      EXPECT_EQ(outcome.kind, PostOutcome::Kind::NoAnswer);
                      ++outcomes;
                  }},
                 120s);
    ASSERT_TRUE(received(121));
    clock.advance(119s);
    settle();
    // The usual thirty seconds are long past, so the post follows the 120 seconds it was given.
    EXPECT_EQ(outcomes, 0);
    clock.advance(1s);
    ASSERT_TRUE(webIsIdle());
    EXPECT_EQ(outcomes, 1);

    // Put back here because the handler writes to a list that ends with this test.
    qInstallMessageHandler(previous);
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(HttpChannel, OnlyWebAddressesAreFetched)
{
    for (const char* address : {"file:///dev/zero", "data:,hello", ""})
        HttpHandler(address).sendHTTPRequest({}, outcome.onSuccess, outcome.onFailure);
    // The wait counts answers and failures together, so the next check makes sure that all three
    // were failures.
    ASSERT_TRUE(outcome.arrives(3));
    EXPECT_EQ(outcome.failures, 3);
}

TEST_F(HttpChannel, ATradingAnswerGoesToTheBusAndItsRequestFollowsTheSwitches)
{
    BusRecorder bus{209};
    // Two messages joined by # come back in one answer, and the bus passes them on as one text
    // under the first one's code.
    broker.every(206).answer("64=209|7=1#64=222|7=2");
    // Sends one request, waits for its answer and tells whether the request left enciphered.
    const auto goesInCipher = [&] {
        EXPECT_TRUE(channel.sendRequest("64=206|7=1"));
        EXPECT_TRUE(webIsIdle());
        return broker.last(206).enciphered;
    };

    EXPECT_TRUE(goesInCipher());
    IS_CHART_OR_NEWS = true;
    EXPECT_FALSE(goesInCipher());
    IS_CHART_OR_NEWS = false;
    IS_ENCRYPTION_ON = false;
    EXPECT_FALSE(goesInCipher());
    // The answer is enciphered although the request was not. The request had left before the
    // switch came on, so this call still gives false.
    answerNextWith(206, standin::encipherWeb("64=209|7=1#64=222|7=2").toLatin1());
    EXPECT_FALSE(goesInCipher());
    EXPECT_TRUE(IS_ENCRYPTION_ON);

    // One text for each of the four calls above, whether the request or the answer was enciphered
    // or not.
    EXPECT_EQ(bus.messages, QStringList(4, "64=209|7=1#64=222|7=2"));
    // An empty request is refused at once.
    EXPECT_FALSE(channel.sendRequest({}));
}

TEST_F(HttpChannel, AFailedTradingRequestIsReportedToTheHost)
{
    broker.next(101).status(404);
    broker.next(101).status(500);
    broker.next(101).answer("-101");
    broker.next(101).answer("-100");
    broker.next(101).answer("");
    for (int i = 0; i < 5; ++i) {
        channel.sendRequest("64=101");
        ASSERT_TRUE(webIsIdle());
    }
    // Five requests give three failures and one expiry. The 404 keeps its own number and "-101" is
    // passed on as it stands, while "-100" is told as an expiry instead. No report carries the
    // number 500.
    EXPECT_THAT(host.failures, ElementsAre(404, -101, -101));
    EXPECT_EQ(host.expiries, 1);
}

} // namespace
