#include "common/Deployment.h"
#include "common/Environment.h"
#include "communication/FrameWriter.h"
#include "communication/HttpHandler.h"
#include "standin/Deployment.h"
#include "support/Fixture.h"
#include "support/WebOutcome.h"

#include <QFile>

using namespace Qt::StringLiterals;
using testing::ElementsAre;

namespace {

using StandIn = Fixture;

TEST_F(StandIn, RefusesASocketRequestWithAWrongMarkerLengthOrKey)
{
    const auto accepts = [](const QByteArray& request) {
        return standin::readSocketRequest(request, {}, {}).has_value();
    };
    const auto request = [](const ChannelKeys& keys) {
        return FrameWriter::write(u"64=255", QString(standin::host), keys).value_or(QByteArray());
    };
    // This request must be accepted, so that the refusals below can be put down to the one thing
    // changed in them. A replacement that matched nothing would leave the request good and fail
    // its expectation.
    const QByteArray good = request({.key = standin::preLoginKey});
    EXPECT_TRUE(accepts(good));
    EXPECT_FALSE(accepts(QByteArray(good).replace("/\x06"_ba + "000", "/\x06"_ba + "001")));
    EXPECT_FALSE(accepts(QByteArray(good).replace("Get", "GET")));
    EXPECT_FALSE(accepts(request({.loggedIn = true, .key = standin::preLoginKey})));
    EXPECT_FALSE(accepts(request({.compressed = false, .key = standin::preLoginKey})));
    EXPECT_FALSE(accepts(request({.key = "9999999999999999"})));
}

TEST_F(StandIn, ScriptsComeBeforeTheDeskAndWithheldRequestsReachItOnRelease)
{
    broker.serve(-23, [](const standin::Request& request) { request.answer("desk " + request.value(-100)); });
    broker.every(-23).answer("every");
    // The one-time script takes the first request and the standing one the second. After `restore`
    // the third reaches the desk, and `release` sends the first there as well, hence the order
    // "every", "desk 3", "desk 1".
    broker.next(-23).withhold();
    HttpHandler channel(broker.webServerUrl());
    WebOutcome outcome;
    const auto ask = [&](const QString& profile) {
        channel.sendHTTPRequest("64=-23|^^-100=" + profile, outcome.onSuccess, {}, u"POST");
    };

    ask("1");
    // The first request must have arrived before the second is sent, or the second could be the
    // one withheld.
    ASSERT_TRUE(received(-23));
    ask("2");
    ASSERT_TRUE(outcome.arrives(1));
    broker.restore(-23);
    ask("3");
    ASSERT_TRUE(outcome.arrives(2));
    broker.release();
    ASSERT_TRUE(outcome.arrives(3));
    EXPECT_THAT(outcome.answers, ElementsAre("every", "desk 3", "desk 1"));
}

TEST_F(StandIn, WritesADeploymentThatTheTerminalReads)
{
    QFile file(environment().storeDirectory + "/zuno.conf");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(broker.deployment().toUtf8());
    // Closing flushes the text to disk before the reader opens the file by name.
    file.close();

    const DeploymentResult result = readDeployment(file.fileName());
    ASSERT_TRUE(result.deployment) << result.error;
    EXPECT_EQ(result.deployment->webServerUrl, broker.webServerUrl());
}

} // namespace
