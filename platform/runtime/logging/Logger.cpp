#include "platform/runtime/logging/Logger.h"

namespace platform {
namespace {

std::shared_ptr<LogRoute>& installedRoute()
{
    static auto& route = *new std::shared_ptr<LogRoute>;
    return route;
}

} // namespace

void Logger::setRoute(std::shared_ptr<LogRoute> route)
{
    installedRoute() = std::move(route);
}

const std::shared_ptr<LogRoute>& Logger::route()
{
    return installedRoute();
}

void Logger::write(LogLevel level, const QString& message) const
{
    // A copy, because a target's listener may install another route.
    if (const auto current = route())
        current->log(name(), level, message);
}

} // namespace platform
