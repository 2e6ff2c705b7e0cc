#pragma once

namespace platform {

/// Makes SIGINT and SIGTERM end the application through `Runtime::exit`, from the event loop. The same signal
/// a second time kills it, in case it hangs.
void exitOnSignals();

} // namespace platform
