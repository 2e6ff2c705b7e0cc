/*
 * Supplies the screens, the application and the fixture that the shell tests build on.
 * ShellFixture installs a theme and shows a TestApplication, which starts on First; tests then use
 * open() to move on and view() to reach whichever screen is active.
 */
#pragma once

#include "framework/configuration/theme/BasicsColorTheme.h"
#include "framework/configuration/theme/ColorProvider.h"
#include "framework/shell/application/CustomViewNavigatorApplication.h"
#include "framework/shell/management/PopupManager.h"
#include "framework/shell/popup/LnFMessagePopup.h"
#include "framework/shell/view/GenericView.h"
#include "platform/ui/controls/Button.h"
#include "tests/support/Screen.h"

namespace rig {

using namespace sarvint;

/// A screen with one button, "Act".
struct TestView : GenericView {
    TestView()
    {
        // The handler looks up action at the time of the press, so a test can replace it after the
        // screen was built.
        setContent({make<Button>(into(button), with::label("Act"),
                                 on(MouseEvent::CLICK, this, [this] { action(); }))});
    }
    bool allowExitOnBack() const override { return mayExit; }

    std::shared_ptr<Button> button;
    // Fails the test by default, so a press that should have been stopped on its way is noticed.
    std::function<void()> action = [] { ADD_FAILURE() << "the button was pressed"; };
    bool mayExit = true;
};

struct First : TestView {
    REFLECT(First, "test", GenericView)
};
struct Second : TestView {
    REFLECT(Second, "test", GenericView)
};
struct Third : TestView {
    REFLECT(Third, "test", GenericView)
};

/// Goes back on the back key, as an app does, and notes the keys that reach it.
struct TestApplication : CustomViewNavigatorApplication {
    TestApplication() { setFirstViewClass(typeOf<First>()); }

    bool onBackHardwareButtonPressed(Event&) override
    {
        // Noted before the goesBack check, so a key that changes no screen still counts as having
        // arrived.
        keys << "back";
        if (goesBack)
            showPreviousView();
        return true;
    }
    bool onMenuHardwareButtonPressed(Event&) override
    {
        keys << "menu";
        return true;
    }

    QStringList keys;
    bool goesBack = true;
};

class ShellFixture : public testing::Test {
protected:
    ShellFixture()
    {
        // Comes before show(), so that the theme is already there when the screens are built.
        ColorProvider::setup(std::make_shared<BasicsColorTheme>());
        screen.show(app);
    }

    // Follows the navigator, so a reference taken earlier still means the old screen after a
    // change. The cast throws when the active view is no TestView.
    TestView& view() const { return dynamic_cast<TestView&>(*app->navigator()->activeView()); }
    void open(const Type& next)
    {
        app->showNextView(next);
        // Lets the change of screens finish, so the caller finds the new one in place.
        screen.settle();
    }

    Screen screen;
    std::shared_ptr<TestApplication> app = std::make_shared<TestApplication>();
    PopupManager& popups = PopupManager::instance();
};

} // namespace rig
