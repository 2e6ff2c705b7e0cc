#pragma once

namespace platform {

/// Makes this desktop the application's device: takes the settings from the environment, turns SIGINT and
/// SIGTERM into an orderly exit and installs the host's services. Call it once Qt's application object
/// exists.
///
/// False when a variable is malformed; one line has then named it, and `main` should end with a failure.
[[nodiscard]] bool installDesktop();

} // namespace platform
