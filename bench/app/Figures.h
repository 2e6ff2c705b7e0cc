#pragma once

#include "tests/app/RunningApp.h"
#include "tests/support/VirtualDesktop.h"

namespace bench {

// Each prints its lines, and answers whether its goals are met.

// In this process. The app shows the demo account's messages.
bool measureRounds(rig::RunningApp& app);
bool measureReplies(rig::RunningApp& app);
bool measureScrolling(rig::RunningApp& app);

// The built program, which finds a stored login and a linked device.
bool measureStart(const rig::VirtualDesktop& desktop);
bool measureMemoryAndRest(const rig::VirtualDesktop& desktop, devserver::Server& server);

/// Replaces the demo account's messages.
void provideMessages(devserver::Server& server, int count);
/// A line of /proc/<task>/status, such as "VmHWM".
double processStatus(const QString& task, const char* name);

} // namespace bench
