#pragma once

#include "tests/app/RunningApp.h"
#include "tests/support/VirtualDesktop.h"

namespace bench {

/// The short form, which CI runs: fewer rounds, a reply grown only to 40,000 messages, and neither the
/// memory after rounds of list and detail, nor the peak with 10,000 messages, nor the still screen.
inline bool shortForm = false;

/// `full` rounds, or `few` in the short form.
inline int rounds(int full, int few)
{
    return shortForm ? few : full;
}

/// A busy machine only ever adds time, so the least of several is the truest.
inline double leastOf(int rounds, const std::function<double()>& measure)
{
    double least = INFINITY;
    while (rounds-- > 0)
        least = std::min(least, measure());
    return least;
}

// Each prints its figures beside their goals.

// In this process. The app shows the demo account's messages.
void measureRounds(rig::RunningApp& app);
void measureReplies(rig::RunningApp& app);
void measureScrolling(rig::RunningApp& app);
/// Opens a message whose title is 140 KB long, and scrolls it.
void measureLongMessage(rig::RunningApp& app);

// The built program, which finds a stored login and a linked device.
void measureStart(const rig::VirtualDesktop& desktop);
void measureMemoryAndRest(const rig::VirtualDesktop& desktop, devserver::Server& server);
/// Over 10,000 messages, which the former has provided.
void measureDrag(const rig::VirtualDesktop& desktop);

/// Replaces the demo account's messages.
void provideMessages(devserver::Server& server, int count);
/// A line of /proc/<task>/status, such as "VmHWM".
double processStatus(const QString& task, const char* name);
/// The threads of a process, such as "self", by their ids.
QStringList threadsOf(const QString& process);
QString threadName(const QString& process, const QString& thread);
/// In milliseconds, as far as the thread has run.
double processorTime(const QString& process, const QString& thread);

} // namespace bench
