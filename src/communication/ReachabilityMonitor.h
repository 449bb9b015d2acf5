#pragma once

#include "common/Callback.h"
#include "common/Clock.h"

#include <QObject>

#include <functional>

class EventTarget;

/// Probes an address with HEAD requests and tells the application whether the network is there. Any HTTP status counts
/// as an answer.
class ReachabilityMonitor final : public QObject {
public:
    /// Lives no longer than `application`. `address` is asked before each probe; while it is empty, all is well.
    ReachabilityMonitor(EventTarget& application, std::function<QString()> address);

    /// The deployment's probe address, else one of the broker's own; empty while none is known.
    static QString configuredAddress();

    void start() { probe(); }
    /// One extra probe of another address. An answer counts, a miss does not.
    void probeOnce(const QString& address, const Callback<>& then);
    /// False until the first probe has been answered.
    bool available() const { return m_available; }

private:
    void probe();
    void onReached();
    void onMissed();
    void announce(QLatin1StringView type);

    EventTarget& m_application;
    std::function<QString()> m_address;
    bool m_available = false;
    int m_missesInARow = 0;
    /// The failures that have been kept quiet.
    int attempts = 0;
    Timer oTimer;
};
