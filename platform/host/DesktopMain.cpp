#include "platform/host/DesktopMain.h"

#include "platform/host/Desktop.h"
#include "platform/host/DesktopWindow.h"
#include "platform/ui/display/Stage.h"
#include "platform/ui/navigation/Application.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

/// Runs no destructors. The singletons live for good and refer to Qt's objects, and all that must be saved
/// was saved on `Runtime::EXITING`.
[[noreturn]] void endProcess(int status)
{
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace

void runOnDesktop(char* program, const QString& icon,
                  const std::function<std::shared_ptr<Application>()>& makeApplication)
{
    // Everything is drawn here, so loading the desktop's theme and widget style would only delay the start.
    QApplication::setDesktopSettingsAware(false);
    int argumentCount = 1;
    char* arguments[] = {program, nullptr};
    const QApplication qt(argumentCount, arguments);
    QApplication::setDesktopFileName(Runtime::instance().descriptor().id);
    if (!installDesktop())
        endProcess(EXIT_FAILURE);

    std::shared_ptr<Application> application;
    guarded([&] { application = makeApplication(); });
    if (!application)
        endProcess(EXIT_FAILURE);

    DesktopWindow window(std::make_shared<Stage>());
    guarded([&] { application->showSplashScreen(window.stage()); });
    window.open([&] {
        window.setWindowIcon(QIcon(icon));
        window.stage().addElementAt(application, 0);
    });
    endProcess(Runtime::instance().run());
}

} // namespace platform
