#pragma once

#include "platform/runtime/core/Value.h"

namespace platform {

struct Capability {
    const char* name;
    Value value;
};

/// What the device and the runtime can do, for a support engineer to read. What nobody knows here is an empty
/// text. The last, "serverString", is all others in the form of a URL's query.
std::vector<Capability> capabilities();

QString runtimeVersion();

} // namespace platform
