#pragma once

#include "app/Orvane.h"
#include "app/Texts.h"
#include "tests/support/Screen.h"
#include "tools/devserver/Server.h"

namespace platform {
class TextInput;
}

namespace rig {

using orvane::Keys;
using orvane::localized;

/// The real app on the headless screen, against the local server over TLS.
class RunningApp {
public:
    struct Setup {
        const char* device = "540x960@240";
        const char* locale = "en_US.UTF-8";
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

    /// From the first screen up to the tap on "Login".
    void submitLogin(const QString& user, const QString& password, bool remember = false);
    /// From the first screen to the demo account's messages, through its existing number.
    void enterDemoAccount(bool remember = false);

    devserver::Server server;
    Screen screen;
    std::shared_ptr<orvane::Orvane> app;
};

} // namespace rig
