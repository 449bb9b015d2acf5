#pragma once

#include <string>
#include <vector>

/// A figure that the run ends with: the time of one benchmark over that of another. Unlike a time, it can be compared
/// between machines.
struct Ratio {
    std::string name;
    std::string measured;
    std::string baseline;
};

inline std::vector<Ratio>& ratios()
{
    static std::vector<Ratio> all;
    return all;
}

/// Registers the ratio of two functions given to `BENCHMARK`.
#define BENCHMARK_RATIO(name, measured, baseline)                                                                      \
    [[maybe_unused]] static const bool name##_registered = (ratios().push_back({#name, #measured, #baseline}), true)
