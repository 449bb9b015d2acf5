/*
 * Polls an address through a chain of one-shot timers and turns the results into network events
 * for the application. `probe` asks, and its outcome reaches `onReached` or `onMissed`, each of
 * which must set the timer for the next probe or the polling ends.
 */
#include "communication/ReachabilityMonitor.h"

#include "common/Settings.h"
#include "common/bus/EventTarget.h"
#include "communication/HttpExchange.h"

using namespace Constants;
using namespace std::chrono_literals;

namespace {

constexpr auto pollInterval = 5s;
constexpr auto retryInterval = 1s;
constexpr auto probeTimeLimit = 10s;
constexpr int missesForALoss = 2;
/// A device's network is often still coming up when the program starts.
constexpr int silentFailures = 2;

void ask(const QString& address, std::function<void(bool answered)> done)
{
    Http::send({.method = Http::Method::Head, .url = address, .timeLimit = probeTimeLimit, .lane = Http::Lane::Probe},
               [done = std::move(done)](const Http::Outcome& outcome) { done(outcome.status != 0); });
}

} // namespace

ReachabilityMonitor::ReachabilityMonitor(EventTarget& application, std::function<QString()> address)
    : QObject(&application)
    , m_application(application)
    , m_address(std::move(address))
{
}

QString ReachabilityMonitor::configuredAddress()
{
    if (!C_V_HTTP_MONITOR_URL.isEmpty())
        return C_V_HTTP_MONITOR_URL;
    return C_S_BROKER_URL.isEmpty() ? C_S_WEBSERVER_URL : C_S_BROKER_URL;
}

void ReachabilityMonitor::probe()
{
    const QString address = m_address();
    if (address.isEmpty()) {
        onReached();
        return;
    }
    ask(address, Callback<bool>(this, [this](bool answered) { answered ? onReached() : onMissed(); }));
}

void ReachabilityMonitor::probeOnce(const QString& address, const Callback<>& then)
{
    // `then` is called after a miss as well, and even when the monitor has been destroyed
    // meanwhile; only `onReached` needs it alive.
    ask(address, [self = QPointer(this), then](bool answered) {
        if (self && answered)
            self->onReached();
        then();
    });
}

void ReachabilityMonitor::onReached()
{
    m_missesInARow = 0;
    oTimer.once(pollInterval, [this] { probe(); });
    // The exchange yields the earlier state, so the event goes out only on a change from
    // unavailable to available.
    if (!std::exchange(m_available, true))
        announce(CustomEvent::NETWORK_AVAILABLE);
}

void ReachabilityMonitor::onMissed()
{
    // While available, the first miss only raises the count to 1 and waits for another poll; the
    // second in a row makes 2 and is a loss. Once unavailable, misses are no longer counted here.
    if (m_available && ++m_missesInARow < missesForALoss) {
        oTimer.once(pollInterval, [this] { probe(); });
        return;
    }
    m_available = false;
    oTimer.once(retryInterval, [this] { probe(); });
    // With no answer since the start, misses one and two stay quiet and the third is announced, as
    // is each one after it. `attempts` is never reset, so the quiet ones are granted once in the
    // monitor's life.
    if (attempts < silentFailures)
        ++attempts;
    else
        announce(CustomEvent::NETWORK_NOT_AVAILABLE);
}

void ReachabilityMonitor::announce(QLatin1StringView type)
{
    m_application.dispatchEvent({.type = type, .bubbles = false, .cancellable = true});
}
