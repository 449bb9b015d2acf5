#pragma once

#include <QDateTime>

#include <chrono>
#include <ostream>

/// An order that a client sends to the broker's exchanges, in Kolkata's zone, from a device in another zone, and that
/// the broker holds while the device's midnight, or a new zone, comes.
struct Abroad {
    const char* name;
    /// The device's time of day at the sending, and how far the broker's clock is ahead of it.
    QDateTime sentAt;
    std::chrono::minutes brokerAhead;
    /// Whether the program is closed and started again meanwhile; else the session goes on.
    bool restarts = false;
    /// How far the device's clock is set on at the restart, as the client has flown to another zone meanwhile.
    std::chrono::minutes flown{0};
};

inline void PrintTo(const Abroad& abroad, std::ostream* out)
{
    *out << abroad.name;
}

namespace Zones {

using namespace std::chrono_literals;
inline constexpr auto kolkataFromNewYork = 10h + 30min;
inline constexpr auto kolkataFromLosAngeles = 13h + 30min;
inline constexpr auto kolkataFromDubai = 1h + 30min;
inline constexpr auto kolkataFromTokyo = -(3h + 30min);

} // namespace Zones
