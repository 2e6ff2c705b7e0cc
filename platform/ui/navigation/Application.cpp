/*
 * Ties the application's start and activity to the stage: the splash screen is shown first, covers
 * the application when that enters the stage, and is dismissed on creation complete. Runtime
 * activation and deactivation are passed on as the application's own events.
 */
#include "platform/ui/navigation/Application.h"

#include "platform/ui/core/Build.h"
#include "platform/ui/display/Stage.h"
#include "platform/ui/navigation/SplashScreen.h"
#include "platform/ui/navigation/View.h"

namespace platform {

Application::Application()
{
    with::fill(*this);
    setStates({{PORTRAIT}, {LANDSCAPE}});
    addEventListener(CREATION_COMPLETE, this, &Application::complete, {.priority = -1});
    Runtime::instance().addEventListener(Runtime::ACTIVATE, this, [this] { dispatchEvent(ACTIVATE); });
    Runtime::instance().addEventListener(Runtime::DEACTIVATE, this, &Application::deactivate);
}

void Application::showSplashScreen(Stage& stage)
{
    if (!_splashScreen)
        return;
    stage.addElement(_splashScreen);
    stage.validateNow();
}

void Application::sizeChanged(QSizeF former)
{
    // The state changes before the base class handles the new size, so whatever reacts to the
    // resize there finds the right orientation.
    if (const auto state = orientationOf(size()); hasState(state))
        setCurrentState(state);
    Group::sizeChanged(former);
}

void Application::enteringStage()
{
    if (_splashScreen) {
        _splashScreen->startDisplayTime();
        _splashScreen->cover(*this);
    }
    Group::enteringStage();
}

void Application::complete()
{
    // Emptying the field first means the splash screen is dismissed at most once; the local
    // pointer keeps it alive during the call.
    if (const auto splash = std::exchange(_splashScreen, nullptr))
        splash->dismiss();
    dispatchEvent(APPLICATION_COMPLETE);
}

void Application::deactivate()
{
    if (stage())
        stage()->pointer().cancelPress();
    dispatchEvent(DEACTIVATE);
}

} // namespace platform
