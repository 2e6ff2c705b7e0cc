#pragma once

#include <cstdio>

namespace bench {

/// Figures differ from machine to machine, so each goal is a ratio of two from the same run. Prints one line.
inline void reportGoal(const char* what, double measured, const char* baseline, double base, const char* unit,
                       double atMost)
{
    const double ratio = measured / base;
    std::printf("%-6s %-34s %7.2f %-3s = %5.2f x %s (%.2f); at most %g\n", ratio <= atMost ? "met" : "MISSED",
                what, measured, unit, ratio, baseline, base, atMost);
    std::fflush(stdout);
}

} // namespace bench
