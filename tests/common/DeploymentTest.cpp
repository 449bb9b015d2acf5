#include "common/Deployment.h"
#include "support/FreshEnvironment.h"

#include <QCoreApplication>
#include <QFile>

using namespace Constants;

namespace {

constexpr auto secretsOnly = "web_key = a=b,c;d#e\"f\\g%1 hijklmno\r\n"
                             "web_iv=0123456789abcdef\r\n"
                             "socket_key = 6543210987654321\r\n"
                             "reserved_password = secret7\r\n";

class DeploymentFile : public testing::Test {
protected:
    DeploymentResult read(const QString& text) const
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        file.close();
        return readDeployment(path);
    }

    static void start(const DeploymentResult& result)
    {
        ASSERT_TRUE(result.deployment) << result.error;
        applyDeployment(*result.deployment);
        Editions::applyBrokerAddress();
        Editions::applyWebServerAddress();
    }

    FreshEnvironment fresh;
    QString path = environment().storeDirectory + "/zuno.conf";
};

} // namespace

TEST_F(DeploymentFile, TheExamplePointsTheEditionAtTheStandIn)
{
    start(readDeployment(QCoreApplication::applicationDirPath() + "/standin.conf"));

    EXPECT_EQ(C_S_BROKER_URL, "http://127.0.0.1:8470/BrokerSettings.aspx");
    EXPECT_EQ(C_S_BROKER_CODE, "10001");
    EXPECT_EQ(C_S_WEBSERVER_URL, "http://127.0.0.1:8470/AJAX/AJAXDataFetcherZuno.aspx");
    EXPECT_EQ(C_V_HTTP_MONITOR_URL, "http://127.0.0.1:8470/");
    EXPECT_EQ(C_V_MSGCODES_OPEN, "standin-web-cipher-key24");
    EXPECT_EQ(C_V_MSGCODES_OPEN_I, "standin-web-iv16");
    EXPECT_EQ(STR_ENCRYPT_KEY, "1234567890123456");
    EXPECT_EQ(C_S_DEFAULT_PASSWORD, "zuno123");
}

TEST_F(DeploymentFile, SecretsAreTakenLiterallyAndAddressesAreOptional)
{
    start(read(QChar(QChar::ByteOrderMark) + QString(secretsOnly)));
    EXPECT_EQ(C_V_MSGCODES_OPEN, "a=b,c;d#e\"f\\g%1 hijklmno");
    EXPECT_EQ(C_S_BROKER_URL, "https://trade.ulmar.example/Zuno/BrokerSettings.aspx");
    EXPECT_EQ(C_V_HTTP_MONITOR_URL, "") << "nobody but the broker is probed unless the deployment says so";

    environment().edition = CLIENT_CV;
    start(read(secretsOnly));
    EXPECT_EQ(C_V_HTTP_MONITOR_URL, "https://intranet.zuno.example/");
}

TEST_F(DeploymentFile, AFaultNamesTheFileAndTheEntryButNoValue)
{
    EXPECT_TRUE(readDeployment(path).error.startsWith(path + ": cannot read"));

    const struct {
        const char* before;
        const char* after;
        const char* fault;
    } cases[] = {
        {"web_iv", "# web_iv", "web_iv is missing"},
        {"hijklmno", "hijklmn", "web_key must be 24 ASCII characters"},
        {"abcdef", "abcdeé", "web_iv must be 16 ASCII characters"},
        {"6543", "654x", "socket_key must be 16 digits"},
        {"secret7", "secret78", "reserved_password must be 7 characters"},
        {"socket_key = ", "", "line 3 is not \"name = value\" with a known name"},
        {"web_iv", "setings_url = http://a.example/\nweb_iv", "line 2 is not \"name = value\" with a known name"},
        {"web_iv", "socket_key = 1\nweb_iv", "socket_key is given twice"},
        {"web_iv", "web_server_url = broker.example\nweb_iv", "web_server_url must be an http or https address"},
    };
    for (const auto& row : cases) {
        const DeploymentResult result = read(QString(secretsOnly).replace(row.before, row.after));
        EXPECT_FALSE(result.deployment) << row.fault;
        EXPECT_EQ(result.error, path + ": " + row.fault);
    }
}
