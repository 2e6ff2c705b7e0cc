#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace bench {

/// How many figures lay beyond their limits so far.
inline int figuresBeyondLimit = 0;

/// Figures differ from machine to machine, so each goal is a ratio of two from the same run. Prints one line.
/// A busy machine moves a ratio a little, a fault moves it far: beyond twice its goal, or for a goal that is
/// missed, beyond twice `missedAtWorst`, the worst ratio that the README gives, a figure fails the run.
inline void reportGoal(const char* what, double measured, const char* baseline, double base, const char* unit,
                       double atMost, double missedAtWorst = 0)
{
    const double ratio = measured / base;
    const double limit = 2 * std::max(atMost, missedAtWorst);
    const bool beyond = !(ratio <= limit); // a ratio that is no number too
    figuresBeyondLimit += beyond;
    const char* verdict = beyond ? "FAILED" : ratio <= atMost ? "met" : "MISSED";
    std::printf("%-6s %-34s %7.2f %-3s = %5.2f x %s (%.2f); at most %g, fails beyond %g\n", verdict, what,
                measured, unit, ratio, baseline, base, atMost, limit);
    std::fflush(stdout);
}

/// Of a program that has reported its figures.
inline int exitStatus()
{
    return figuresBeyondLimit > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace bench
