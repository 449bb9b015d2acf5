// The whole program in its real window, on the real clock, against a broker in another process. It runs as a test so
// that a step that goes wrong ends it without a figure.

#include "Flood.h"
#include "PaintWatcher.h"
#include "ZunoVevazu.h"
#include "common/Deployment.h"
#include "common/Numbers.h"
#include "standin/Account.h"
#include "support/Eventually.h"
#include "support/FreshEnvironment.h"
#include "support/ui/Gestures.h"
#include "support/ui/Reveal.h"
#include "ui/components/RowList.h"
#include "ui/components/ViewStack.h"
#include "ui/login/Login.h"
#include "ui/renderers/MarketWatchRendererAS.h"
#include "ui/trading/marketwatch/MarketWatch.h"
#include "ui/trading/ticket/OrderEntryPopup.h"

#include <QAbstractButton>
#include <QProcess>
#include <QTimer>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <fstream>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Time = Flood::Clock::time_point;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// A landscape window that is high enough for all the rows.
constexpr QSize windowSize{1640, 1600};
constexpr int floods = 1'000'000 / (Flood::rows * Flood::passes);
constexpr int logins = 50;

Time now()
{
    return Flood::Clock::now();
}

void runUntil(Time time)
{
    QEventLoop loop;
    const auto delay = std::chrono::ceil<std::chrono::milliseconds>(time - now());
    QTimer::singleShot(std::max(delay, 0ms), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

double residentMegabytes()
{
    long mapped = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> mapped >> resident;
    return double(resident * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// Follows each row's quotes from the time at which they were due to leave the broker until they are on the screen.
class Backlog : public QObject {
public:
    Backlog(const QuoteList& quotes, const RowList& list)
        : m_list(list)
    {
        connect(&quotes, &QuoteList::dataChanged, this, [this, &quotes](const QModelIndex& index) {
            if (Utilities::toInt64(quotes.rows().at(index.row())->sVolume) >= Flood::leastVolume)
                ++m_rows.at(index.row()).received;
        });
    }

    void painted(const QRegion& region, Time floodStart)
    {
        for (int position = 0; position < Flood::rows; ++position) {
            Row& row = m_rows.at(position);
            if (row.shown == row.received || !(QRegion(m_list.areaRect(position)) - region).isEmpty())
                continue;
            // The oldest quote that this frame has caught up with is the one that waited longest.
            const Time due = floodStart + std::exchange(row.shown, row.received) * Flood::passInterval;
            if (now() >= floodStart + Flood::duration - 1s)
                worstAtEnd = std::max<Milliseconds>(worstAtEnd, now() - due);
        }
    }

    bool allShown() const
    {
        return std::ranges::all_of(m_rows, [](const Row& row) { return row.shown == Flood::passes; });
    }

    /// From the flood's last second on.
    Milliseconds worstAtEnd{0};

private:
    struct Row {
        int received = 0;
        int shown = 0;
    };

    const RowList& m_list;
    std::array<Row, Flood::rows> m_rows;
};

class WholeProgram : public testing::Test {
protected:
    void SetUp() override
    {
        const QString path = environment().storeDirectory + u"/zuno.conf"_s;
        m_broker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_broker.start(QCoreApplication::applicationDirPath() + u"/zuno-bench-broker"_s, {path});
        ASSERT_EQ(brokerLine(), "ready\n");
        const DeploymentResult result = readDeployment(path);
        ASSERT_TRUE(result.deployment) << result.error.toStdString();
        applyDeployment(*result.deployment);
        m_zuno = std::make_unique<ZunoVevazu>();
        showWindow(*m_zuno, windowSize);
    }

    void TearDown() override
    {
        PaintWatcher::instance().onPainted = nullptr;
        m_zuno.reset();
        m_broker.closeWriteChannel();
        m_broker.waitForFinished();
    }

    void logIn()
    {
        QWidget* window = m_zuno.get();
        ASSERT_TRUE(eventually([&] { return screen<Login>() && !topPopUp(window); }));
        typeInto(named(window, u"txtLogin"_s), u"TRADER"_s);
        typeInto(named(window, u"txtPassword"_s), standin::firstPassword);
        if (auto* streaming = named<QAbstractButton>(window, u"tglBtnStreaming"_s); !streaming->isChecked())
            tap(streaming);
        tapButton(window, u"Login"_s);
        ASSERT_TRUE(eventually([&] { return screen<MarketWatch>(); })) << popUpText(window).toStdString();
        pressKey(window, Qt::Key_Return);
        ASSERT_TRUE(eventually(
            [&] { return quotes().rowCount() == Flood::rows && !quotes().rows().last()->sLifeTimeHigh.isEmpty(); }));
    }

    void logOut()
    {
        tapButton(m_zuno.get(), u"Menu"_s);
        pickFromCallout(m_zuno.get(), u"Log Out"_s);
        tapButton(m_zuno.get(), u"Yes"_s);
    }

    void openEveryPanel()
    {
        for (int holder = 0; holder <= static_cast<int>(Holder::OptionCalculator); ++holder) {
            revealPanel(*screen<MarketWatch>(), static_cast<Holder>(holder));
            runUntil(now() + 100ms);
        }
        show(Holder::BestFive);
    }

    /// Floods the terminal while it shows the watch list, the index bar and `face`, and opens a ticket meanwhile.
    void flood(Holder face)
    {
        const RowList& list = show(face);
        ASSERT_TRUE(list.viewport()->rect().contains(list.areaRect(Flood::rows - 1))) << "a row is out of sight";
        Backlog backlog(quotes(), list);
        m_broker.write("flood\n");
        const Time start = brokerTime();
        const std::clock_t cpuAtStart = std::clock();
        std::optional<Time> ticketPainted;
        PaintWatcher::instance().onPainted = [&](const QWidget& widget, const QRegion& region) {
            if (&widget == list.viewport())
                backlog.painted(region, start);
            else if (!ticketPainted && dynamic_cast<const OrderEntryPopup*>(&widget))
                ticketPainted = now();
        };

        runUntil(start + 4s);
        // The selected row, so that the depth and the chart stay with the instrument that the broker floods them for.
        tap(list.viewport(), list.areaRect(0, MarketWatchRendererAS::buySellArea).center());
        // The finger does not wait for the event loop, so the time runs from when the tap is due.
        const Time tapped = now() + 1s;
        runUntil(tapped);
        tapButton(m_zuno.get(), u"Buy"_s);
        runUntil(tapped + 1s);
        ASSERT_TRUE(ticketPainted) << "no ticket has appeared";
        tapButton(m_zuno.get(), u"Back"_s);
        runUntil(start + Flood::duration);
        ASSERT_TRUE(eventually([&] { return backlog.allShown(); })) << "quotes were lost, or never shown";
        PaintWatcher::instance().onPainted = nullptr;
        ASSERT_FALSE(topPopUp(m_zuno.get()));

        const double rate = Flood::rows * Flood::passes / std::chrono::duration<double>(brokerTime() - start).count();
        const Milliseconds tapTime = *ticketPainted - tapped;
        std::printf("%.0f quotes a second: backlog %.0f ms, tap %.0f ms, %.1f s of CPU, %.1f MB\n", rate,
                    backlog.worstAtEnd.count(), tapTime.count(), double(std::clock() - cpuAtStart) / CLOCKS_PER_SEC,
                    residentMegabytes());
        ASSERT_GE(rate, 0.99 * Flood::rows * (1s / Flood::passInterval)) << "the broker fell behind";
        worstBacklog = std::max(worstBacklog, backlog.worstAtEnd);
        worstTap = std::max(worstTap, tapTime);
    }

    Milliseconds worstBacklog{0};
    Milliseconds worstTap{0};

private:
    template <typename T>
    T* screen() const
    {
        return dynamic_cast<T*>(m_zuno->navigator().activeView());
    }

    const QuoteList& quotes() const { return screen<MarketWatch>()->watchList().oMWList; }

    /// Brings `face` and the watch list into sight, and lets the animations end.
    const RowList& show(Holder face)
    {
        revealPanel(*screen<MarketWatch>(), face);
        const RowList* list = revealWatchList(*screen<MarketWatch>())->findChild<RowList*>(u"lstScrips"_s);
        runUntil(now() + 1s);
        return *list;
    }

    QByteArray brokerLine()
    {
        return eventually([this] { return m_broker.canReadLine(); }) ? m_broker.readLine() : QByteArray();
    }

    Time brokerTime() { return Time(Time::duration(brokerLine().trimmed().toLongLong())); }

    FreshEnvironment m_environment;
    QProcess m_broker;
    std::unique_ptr<ZunoVevazu> m_zuno;
};

TEST_F(WholeProgram, UnderAMillionQuotesAndFiftyLogins)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    openEveryPanel();
    const double before = residentMegabytes();

    // The depth and the chart are two faces of one panel. Both are fed throughout, and they take turns in front.
    for (int round = 0; round < floods; ++round)
        ASSERT_NO_FATAL_FAILURE(flood(round % 2 == 0 ? Holder::BestFive : Holder::ScripChart));
    for (int round = 0; round < logins; ++round) {
        logOut();
        ASSERT_NO_FATAL_FAILURE(logIn());
    }
    openEveryPanel();

    ASSERT_FALSE(HasFailure());
    std::printf("flood_backlog_ms %.0f\nflood_tap_ms %.0f\nrss_mb %.1f\nrss_growth %.3f\n", worstBacklog.count(),
                worstTap.count(), before, residentMegabytes() / before);
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    const PaintWatcher application(argc, argv);
    return RUN_ALL_TESTS();
}
