#include "bl/trading/requests/RequestLife.h"
#include "common/Deployment.h"
#include "common/Environment.h"
#include "journeys/EndedSessionFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <iostream>

using namespace std::chrono_literals;

// The program is killed right after it sends an order that the broker keeps to itself. The run that is killed is a
// copy of the test program, pointed by a deployment file at this process's stand-in broker and at its data folder; the
// next run is this process's own.

namespace {

constexpr const char* storeVariable = "ZUNO_KILLED_RUN_STORE";
constexpr const char* deploymentVariable = "ZUNO_KILLED_RUN_DEPLOYMENT";
constexpr const char* roadVariable = "ZUNO_KILLED_RUN_ROAD";
/// What the killed run says once the order has gone, followed by the time of day of its clock in milliseconds.
constexpr QByteArrayView sentAtLine = "order sent at ";

/// The run that is killed: the program as a user starts it, on a data folder and a broker that it is handed.
class TheRunThatIsKilled : public TradingTerminal {
protected:
    void SetUp() override
    {
        environment().storeDirectory = qEnvironmentVariable(storeVariable);
        ASSERT_FALSE(environment().storeDirectory.isEmpty());
        const DeploymentResult deployed = readDeployment(qEnvironmentVariable(deploymentVariable));
        ASSERT_TRUE(deployed.deployment) << deployed.error.toStdString();
        applyDeployment(*deployed.deployment);
        Constants::C_S_WEBSERVER_URL = deployed.deployment->webServerUrl;
        // Nothing is to reach this process's own broker.
        broker.stop();
        start();
    }
};

// Runs only in the copy that the test below starts.
TEST_F(TheRunThatIsKilled, DISABLED_SendsAnOrderAndWaitsToBeKilled)
{
    const QString roadName = qEnvironmentVariable(roadVariable);
    const auto road = std::ranges::find_if(roads, [&roadName](const Road& each) { return roadName == each.name; });
    ASSERT_NE(road, roads.end()) << roadName.toStdString();
    logIn(road->mode);
    openTicket("ALPHA");
    enter({.quantity = "25", .price = "85.05"});
    submitAndConfirm();
    ASSERT_TRUE(eventually([this] { return popUpText(zuno) == "New Order request sent"; }))
        << popUpText(zuno).toStdString();
    std::cout.write(sentAtLine.data(), sentAtLine.size()) << clock.now().toMSecsSinceEpoch() << std::endl;

    // The program goes on as a running one does, until it is killed.
    const QDeadlineTimer deadline(60s);
    while (!deadline.hasExpired()) {
        settle();
        QThread::msleep(1);
    }
    FAIL() << "the run was not killed";
}

class AKilledProgram : public AnEndedSession, public testing::WithParamInterface<Road> {
protected:
    // The first run is the copy's.
    void SetUp() override {}

    /// Runs the program in a copy of the test program on this data folder, as far as sending an order by `road` that
    /// the broker keeps to itself, and kills it with SIGKILL. Gives the time of day by the killed run's clock at which
    /// the order went.
    QDateTime sendAnOrderThatIsHeldAndDie(const Road& road)
    {
        prepareLogin(road);
        holdTheNextOrder();
        const QTemporaryDir deploymentFolder;
        const QString deploymentFile = deploymentFolder.filePath("zuno.conf");
        {
            QFile file(deploymentFile);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(broker.deployment().toUtf8()) > 0);
        }

        QProcess run;
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert(storeVariable, environment().storeDirectory);
        variables.insert(deploymentVariable, deploymentFile);
        variables.insert(roadVariable, road.name);
        run.setProcessEnvironment(variables);
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(QCoreApplication::applicationFilePath(),
                  {"--gtest_filter=TheRunThatIsKilled.DISABLED_*", "--gtest_also_run_disabled_tests"});
        EXPECT_TRUE(run.waitForStarted());

        // This process's event loop serves the copy's requests meanwhile. A whole program starting is given longer
        // than a step of a journey.
        QByteArray said;
        qsizetype at = -1;
        const auto told = [&] {
            said += run.readAllStandardOutput();
            at = said.indexOf(sentAtLine);
            return at >= 0 && said.indexOf('\n', at) > at;
        };
        const QDeadlineTimer deadline(60s);
        while (!told() && run.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            QThread::usleep(200);
            settle();
        }
        EXPECT_TRUE(told()) << "the run did not send the order:\n" << said.toStdString();
        EXPECT_TRUE(eventually([this] { return holdsAnOrder(); })) << "the order did not reach the broker";
        // SIGKILL: the program has no chance to store anything more, nor to say goodbye to the broker.
        run.kill();
        EXPECT_TRUE(run.waitForFinished());
        EXPECT_EQ(run.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(run.exitCode(), SIGKILL);
        if (at < 0)
            return {};
        const QByteArray time = said.mid(at + sentAtLine.size()).split('\n').first();
        return QDateTime::fromMSecsSinceEpoch(time.toLongLong());
    }
};
INSTANTIATE_TEST_SUITE_P(Every, AKilledProgram, testing::ValuesIn(roads), testing::PrintToStringParamName());

TEST_P(AKilledProgram, BringsBackTheOrderItHadJustSentAsNotConfirmedAndTheBrokerBooksItOnce)
{
    const QDateTime sentByTheKilledRun = sendAnOrderThatIsHeldAndDie(GetParam());
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(sentByTheKilledRun.isValid());

    // The user starts the program again 20 seconds later. This process's clock is not the killed run's, so it takes the
    // killed run's time of day, 20 seconds on; the journey's times count from the restart, as no run followed the order
    // in between.
    clock.advance(20s);
    clock.setNow(sentByTheKilledRun.addSecs(20));
    takeOverFromARunThatDied(sentByTheKilledRun);
    start();
    logInBy(GetParam());
    readOpenBoxes();
    EXPECT_EQ(orderBook().rows.size(), 1) << "the row of the order that the broker holds is not back";
    EXPECT_EQ(orderBook().row("").status, QStringLiteral("NOT CONFIRMED"));

    passUntil(20s);
    expectOneOrderOnceBooked(RequestLife::lookUpTimes.front());
}

} // namespace
