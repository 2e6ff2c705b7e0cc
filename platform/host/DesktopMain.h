#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace platform {

class Application;

/// The whole life of the process: sets Qt and the desktop up, makes the application, shows it in a window
/// with that icon, and ends the process with the status given to `Runtime::exit`.
///
///     int main(int, char** argv)
///     {
///         platform::runOnDesktop(argv[0], ":/images/icon.svg", [] { return std::make_shared<Greeter>(); });
///     }
[[noreturn]] void runOnDesktop(char* program, const QString& icon,
                               const std::function<std::shared_ptr<Application>()>& makeApplication);

} // namespace platform
