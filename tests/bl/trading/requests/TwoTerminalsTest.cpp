#include "bl/trading/requests/RequestRecord.h"
#include "common/Environment.h"
#include "common/Segments.h"
#include "support/FreshEnvironment.h"
#include "support/ManualClock.h"
#include "support/SampleOrders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <iostream>
#include <string>

// Two terminals of one user id on one data folder, as two processes: the test program runs a copy of itself that sends
// orders into the same store at the same time as this one does.

namespace {

constexpr int ordersOfEach = 40;
constexpr const char* secondStore = "ZUNO_SECOND_TERMINAL_STORE";

/// Hands out a number and keeps a request under it for each order, as a terminal that sends orders does, trying a
/// store held by the other terminal again.
QList<int> sendOrders(int serialBase)
{
    RequestRecord record("TRADER");
    QList<int> numbers;
    for (int sent = 0; sent < ordersOfEach; ++sent) {
        std::optional<int> number;
        for (int attempt = 0; !number && attempt < 50; ++attempt) {
            record.newMoment();
            number = record.handOut(0);
        }
        if (!number)
            return numbers;
        numbers << *number;
        const OrderPtr order = sampleOrder(Constants::C_V_NSE_CASH, "EQUITIES", QString("number=%1").arg(*number));
        const RequestLife life(serialBase + sent, *order, Clock::current().now());
        bool kept = false;
        for (int attempt = 0; !kept && attempt < 50; ++attempt) {
            record.newMoment();
            kept = record.add(life);
        }
        if (!kept)
            return numbers;
    }
    return numbers;
}

QString numbersFile(const QString& directory)
{
    return QDir(directory).filePath("second-terminal-numbers.txt");
}

// Runs only in the copy that the test below starts.
TEST(TwoTerminals, DISABLED_TheSecondSendsOrdersIntoTheSameStore)
{
    const QString directory = qEnvironmentVariable(secondStore);
    ASSERT_FALSE(directory.isEmpty());
    ManualClock clock;
    FreshEnvironment fresh;
    environment().storeDirectory = directory;
    // Both start together, once the first has heard that this one is ready.
    std::cout << "ready" << std::endl;
    std::string go;
    std::getline(std::cin, go);

    QStringList numbers;
    for (const int number : sendOrders(1000))
        numbers << QString::number(number);
    QFile file(numbersFile(directory));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(numbers.join(' ').toLatin1());
}

TEST(TwoTerminals, OnOneDataFolderNeverShareANumberNorEraseEachOthersRequests)
{
    ManualClock clock;
    FreshEnvironment fresh;
    QProcess second;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert(secondStore, environment().storeDirectory);
    second.setProcessEnvironment(variables);
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=TwoTerminals.DISABLED_*", "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(second.waitForStarted());
    while (!second.readAllStandardOutput().contains("ready"))
        ASSERT_TRUE(second.waitForReadyRead(60000)) << "the second terminal did not start";
    second.write("go\n");

    const QList<int> mine = sendOrders(1);
    ASSERT_TRUE(second.waitForFinished(120000));
    ASSERT_EQ(second.exitCode(), 0) << second.readAllStandardOutput().toStdString();
    QFile file(numbersFile(environment().storeDirectory));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QList<int> all = mine;
    for (const QByteArray& number : file.readAll().split(' '))
        all << number.toInt();

    ASSERT_EQ(all.size(), 2 * ordersOfEach);
    EXPECT_EQ(QSet<int>(all.begin(), all.end()).size(), all.size()) << "a number was handed out twice";
    int lastSerial = 0;
    EXPECT_EQ(RequestRecord("TRADER").load(lastSerial).lives.size(), std::size_t(2 * ordersOfEach))
        << "one terminal erased the other's requests";
}

} // namespace
