#include "platform/host/Desktop.h"

#include "platform/host/Environment.h"
#include "platform/host/ExitSignals.h"
#include "platform/runtime/core/Service.h"

#include <cstdio>

namespace platform {
namespace {

void installServices() {}

} // namespace

bool installDesktop()
{
    if (const auto complaint = applyEnvironment()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(*complaint));
        return false;
    }
    exitOnSignals();
    installServices();
    return true;
}

} // namespace platform
