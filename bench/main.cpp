/*
 * Runs the registered benchmarks, keeps the fastest CPU time of each by function name, and prints
 * the ratios whose two benchmarks were both measured. BENCHMARK_RATIO fills the list of ratios
 * during static initialisation, and an error in a run makes the exit code 1.
 */
#include "Ratio.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

/// Shows and keeps each benchmark's best repetition in CPU time: other work on the machine only ever adds to it.
class BestTimes : public benchmark::ConsoleReporter {
public:
    BestTimes()
        : ConsoleReporter(OO_None)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        const Run* best = nullptr;
        for (const Run& run : runs) {
            if (run.error_occurred) {
                failed = true;
                return ConsoleReporter::ReportRuns({run});
            }
            // Leaves out aggregates such as the mean, which are not repetitions.
            if (run.run_type == Run::RT_Iteration && (!best || secondsOf(run) < secondsOf(*best)))
                best = &run;
        }
        if (best) {
            // The bare function name, without arguments or options, is what BENCHMARK_RATIO turns
            // into text.
            seconds[best->run_name.function_name] = secondsOf(*best);
            ConsoleReporter::ReportRuns({*best});
        }
    }

    std::map<std::string, double> seconds;
    bool failed = false;

private:
    // The accumulated time covers the whole run: 2 s over 1000 iterations is 0.002 s each.
    static double secondsOf(const Run& run) { return run.cpu_accumulated_time / double(run.iterations); }
};

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before QApplication picks its platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    BestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    benchmark::Shutdown();

    for (const Ratio& ratio : ratios()) {
        if (times.seconds.contains(ratio.measured) && times.seconds.contains(ratio.baseline))
            std::printf("%s %.2f\n", ratio.name.c_str(), times.seconds[ratio.measured] / times.seconds[ratio.baseline]);
    }
    return times.failed ? 1 : 0;
}
