#pragma once

#include "tests/app/RunningApp.h"
#include "tests/support/VirtualDesktop.h"

namespace bench {

// Each prints its figures beside their goals.

// In this process. The app shows the demo account's messages.
void measureRounds(rig::RunningApp& app);
void measureReplies(rig::RunningApp& app);
void measureScrolling(rig::RunningApp& app);

// The built program, which finds a stored login and a linked device.
void measureStart(const rig::VirtualDesktop& desktop);
void measureMemoryAndRest(const rig::VirtualDesktop& desktop, devserver::Server& server);

/// Replaces the demo account's messages.
void provideMessages(devserver::Server& server, int count);
/// A line of /proc/<task>/status, such as "VmHWM".
double processStatus(const QString& task, const char* name);

} // namespace bench
