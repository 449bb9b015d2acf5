#pragma once

#include <QtGlobal>

#include <chrono>

/// How soon the system gives up on a TCP connection whose peer has gone without closing it. Qt only turns the probes
/// on, and most systems then wait two hours before the first.
namespace KeepAlive {

struct Times {
    /// Silence before the first probe.
    std::chrono::seconds idle{};
    std::chrono::seconds interval{};
    /// Probes unanswered before the connection is dropped.
    int probes = 0;
    /// How long data sent may stay unacknowledged before the connection is dropped. The probes wait while anything
    /// is unacknowledged, so without this an order written to a vanished server would keep the socket for minutes.
    std::chrono::seconds unacknowledged{};
};

/// Sets the probe times of a socket whose probes are on. False where the system has no such settings or refuses them,
/// and its own times then apply.
bool setTimes(qintptr descriptor, const Times& times);

} // namespace KeepAlive
