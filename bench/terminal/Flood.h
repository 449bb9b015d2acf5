#pragma once

#include <chrono>

/// What the measured terminal and its flooding broker agree on. A flood is a run of passes, each of which holds one
/// quote for every row of the watch list.
namespace Flood {

/// One clock for all the processes of a machine.
using Clock = std::chrono::steady_clock;

inline constexpr int rows = 20;
inline constexpr int passes = 10'000;
inline constexpr std::chrono::milliseconds passInterval{1};
inline constexpr std::chrono::milliseconds duration = passes * passInterval;

/// Tells a flood's quotes from the one that answers a subscription.
inline constexpr int leastVolume = 100'000'000;

} // namespace Flood
