#include "platform/host/ExitSignals.h"

#include "platform/runtime/Runtime.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <sys/eventfd.h>

#include <cerrno>
#include <csignal>

namespace platform {
namespace {

int wakeUp = -1;

// Next to nothing is allowed in a signal handler, so it only wakes the event loop.
void noteSignal(int)
{
    const int interruptedError = errno;
    eventfd_write(wakeUp, 1);
    errno = interruptedError;
}

} // namespace

void exitOnSignals()
{
    wakeUp = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeUp < 0)
        return; // the signals then keep their default, and still end the process

    auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [notifier] {
        notifier->setEnabled(false);
        Runtime::instance().exit();
    });

    struct sigaction action {};
    action.sa_handler = noteSignal;
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGINT, SIGTERM})
        sigaction(signal, &action, nullptr);
}

} // namespace platform
