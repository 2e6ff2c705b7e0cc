#pragma once

#include "BuildSettings.h"
#include "app/Orvane.h"
#include "app/Texts.h"
#include "tests/support/Screen.h"
#include "tools/devserver/Server.h"

namespace platform {
class TextInput;
}

namespace rig {

using orvane::Keys;
using sarvint::localized;
using settings::DEMO_PASSWORD;
using settings::DEMO_USER;

/// The real app on the headless screen, against the local server over TLS.
class RunningApp {
public:
    struct Setup {
        const char* device = "540x960@240";
        const char* locale = "en_US.UTF-8";
        bool awaitsSplash = true;
        /// Runs before the app starts.
        std::function<void(devserver::Server&)> prepare;
    };

    /// Starts it, and waits until the splash screen has gone and the push registration has ended.
    explicit RunningApp(Setup setup);
    RunningApp() : RunningApp(Setup()) {}

    /// The active screen when it is a T.
    template<class T>
    T* on() const
    {
        return dynamic_cast<T*>(app->getActiveView());
    }
    /// Waits for replies until the condition holds, then lets all come to rest.
    [[nodiscard]] bool await(const std::function<bool()>& condition);
    template<class T>
    [[nodiscard]] bool awaitScreen()
    {
        return await([this] { return on<T>() != nullptr; });
    }
    [[nodiscard]] bool awaitText(const QString& text)
    {
        return await([&] { return screen.shows(text); });
    }

    /// Scrolls to what shows the text of that key, and taps it.
    void tap(const char* key);
    void tap(DisplayObject& object);
    /// Replaces the text of the screen's nth input.
    void fill(int input, const QString& text);
    TextInput& input(int index) const;
    void pressBack();
    void chooseFromMenu(const char* key);

    void longPress(const DisplayObject& object);

    /// The variables of the latest request for the command, once the server has had `count` of them.
    devserver::Request awaitRequest(const char* command, std::size_t count = 1);
    /// Waits until the app has had one more result.
    void awaitResult();
    /// Waits for the popup with the text of that key, and closes it.
    [[nodiscard]] bool dismiss(const char* key);

    /// From the first screen up to the tap on "Login".
    void submitLogin(const QString& user, const QString& password, bool remember = false);
    /// From the first screen to the choice between a new and an existing number.
    void logInAsDemo(bool remember = false);
    /// From the first screen to the demo account's messages, through its existing number.
    void enterDemoAccount(bool remember = false);

    devserver::Server server;
    Screen screen;
    std::shared_ptr<orvane::Orvane> app;
};

/// Runs an earlier life of the app in a process of its own, on this test's files, and ends it as Exit does.
/// It must come before this process starts its own app.
void liveAndExit(const std::function<void(RunningApp&)>& life);

} // namespace rig
