#pragma once

#include <QString>

#include <optional>

namespace platform {

/// Lets the ORVANE_ variables override the deployment and the device profile; an empty one counts as not set.
/// Stops at the first that is malformed, and gives the one line that says so.
[[nodiscard]] std::optional<QString> applyEnvironment();

} // namespace platform
