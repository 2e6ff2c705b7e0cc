/*
 * Holds the process-wide state: activity, exit status and the reporting of uncaught exceptions.
 * The exit status is set once and also marks that EXITING was announced.
 */
#include "platform/runtime/Runtime.h"

#include "BuildSettings.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

#include <cstdio>

namespace platform {
namespace {

void print(const ErrorDescription& error)
{
    std::fprintf(stderr, "Uncaught %s\n",
                 qUtf8Printable(error.stackTrace.isEmpty() ? error.message : error.stackTrace));
}

} // namespace

Runtime::Runtime()
    : _descriptor{settings::APPLICATION_ID, settings::APPLICATION_NAME, settings::APPLICATION_VERSION}
{
}

Runtime& Runtime::instance()
{
    // Never destroyed, so code that runs during static destruction can still use it.
    static auto& runtime = *new Runtime;
    return runtime;
}

void Runtime::setActive(bool active)
{
    if (std::exchange(_active, active) != active)
        dispatchEvent(active ? ACTIVATE : DEACTIVATE);
}

int Runtime::run()
{
    // Qt ignores an exit requested before the loop runs, so an earlier exit() must skip the loop.
    if (!_exitStatus)
        QCoreApplication::exec();
    exit(); // in case Qt ended the loop on its own, as it does when the user logs off
    return *_exitStatus;
}

void Runtime::exit(int status)
{
    if (_exitStatus)
        return;
    // Set before the event, so a listener that calls exit() again returns above.
    _exitStatus = status;
    guarded([this] { dispatchEvent(EXITING); });
    QCoreApplication::exit(status);
}

void Runtime::reportCurrentException() noexcept
{
    UncaughtErrorEvent event(ErrorDescription::ofCurrentException());
    // A listener that throws on the event leads back here through guarded(); printing ends the
    // recursion.
    if (_reporting)
        return print(event.error());

    const QScopedValueRollback reporting(_reporting, true);
    guarded([&] { dispatchEvent(event); });
    if (!event.isDefaultPrevented())
        print(event.error());
}

} // namespace platform
