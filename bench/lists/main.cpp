#include "bench/Goal.h"
#include "platform/runtime/time/Clock.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

/// Times differ from machine to machine, so each goal is a ratio of two benchmarks of the same run.
struct Goal {
    const char* measured;
    const char* baseline;
    double atMost;
};

constexpr Goal GOALS[] = {
    {"scrollFrame/fixed/10000", "scrollFrame/fixed/20", 1.2},
    {"scrollFrame/fixed/100000", "scrollFrame/fixed/20", 1.2},
    {"scrollFrame/measured/10000", "scrollFrame/measured/20", 1.2},
    {"scrollFrame/measured/100000", "scrollFrame/measured/20", 1.2},
    {"scrollFrame/tiles/10000", "scrollFrame/tiles/20", 1.2},
    {"fillOneByOne/100000", "fillOneByOne/10000", 12},
};

/// Keeps each benchmark's least processor time: a busy machine only ever adds to it.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    GoalReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        const auto best = std::ranges::min_element(runs, {}, &Run::GetAdjustedCPUTime);
        if (best->run_type != Run::RT_Iteration)
            return;
        _times[best->benchmark_name()] = best->GetAdjustedCPUTime() / GetTimeUnitMultiplier(best->time_unit);
        ConsoleReporter::ReportRuns({*best});
    }

    void reportGoals() const
    {
        std::puts("");
        for (const auto& [measured, baseline, atMost] : GOALS) {
            if (!_times.contains(measured) || !_times.contains(baseline))
                continue;
            bench::reportGoal(measured, _times.at(measured) * 1000, baseline, _times.at(baseline) * 1000,
                              "ms", atMost);
        }
    }

private:
    std::map<std::string, double> _times;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    // Frames come when a benchmark asks for them, and are painted into a window that no display shows.
    platform::Clock::instance().hold();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    [[maybe_unused]] static auto* application = new QApplication(argc, argv);

    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.reportGoals();
    return bench::exitStatus();
}
