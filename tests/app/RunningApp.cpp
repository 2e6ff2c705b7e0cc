#include "tests/app/RunningApp.h"

#include "BuildSettings.h"
#include "app/session/OrvaneManager.h"
#include "app/views/MessageListView.h"
#include "app/views/NewOrExistingNumberView.h"
#include "platform/host/DesktopPush.h"
#include "platform/runtime/core/Service.h"
#include "platform/runtime/system/Deployment.h"
#include "platform/runtime/system/Device.h"
#include "platform/ui/text/TextInput.h"

namespace rig {

using namespace orvane;

RunningApp::RunningApp(Setup setup)
{
    qputenv("LC_ALL", setup.locale);
    EXPECT_TRUE(Device::current().setScreen(setup.device));
    screen.resize(Device::current().screenSize);
    Deployment::current() = {"localhost", server.port(), server.caFile().c_str(), server.pushUrl().c_str()};
    Service<PushExtension>::install(std::make_shared<DesktopPush>());

    app = Orvane::create();
    app->showSplashScreen(screen.stage());
    screen.stage().addElementAt(app, 0);
    EXPECT_TRUE(waitUntil([] { return orvane::server().connectionState() == ConnectionState::CONNECTED; }));
    advance(Orvane::SPLASH_MINIMUM_DISPLAY_TIME);
    screen.settle();
}

bool RunningApp::await(const std::function<bool()>& condition)
{
    // The clock stands still meanwhile: if it ran, a slow machine would see time-outs.
    const bool reached = waitUntil([&] {
        screen.stage().validateNow();
        return condition();
    });
    screen.settle();
    return reached;
}

void RunningApp::tap(const char* key)
{
    tap(screen.find(localized(key)));
}

void RunningApp::tap(DisplayObject& object)
{
    if (auto* scroller = object.ancestor<Scroller>()) {
        scroller->ensureElementIsVisible(&object);
        screen.settle();
    }
    screen.tap(object);
    screen.settle();
}

TextInput& RunningApp::input(int index) const
{
    return *screen.all<TextInput>().at(index);
}

void RunningApp::fill(int index, const QString& text)
{
    tap(input(index));
    screen.key(Qt::Key_A, Qt::ControlModifier);
    screen.key(Qt::Key_Backspace);
    screen.type(text);
}

void RunningApp::pressBack()
{
    screen.key(Qt::Key_Back);
    screen.settle();
}

void RunningApp::chooseFromMenu(const char* key)
{
    screen.key(Qt::Key_Menu);
    screen.settle();
    tap(key);
}

void RunningApp::submitLogin(const QString& user, const QString& password, bool remember)
{
    tap(Keys::LOC_FIRST_START_VIEW_LOGIN);
    fill(0, user);
    fill(1, password);
    if (remember)
        tap(Keys::LOC_REMEMBER_CREDENTIALS);
    tap(Keys::LOC_LOGIN);
}

void RunningApp::enterDemoAccount(bool remember)
{
    submitLogin(settings::DEMO_USER, settings::DEMO_PASSWORD, remember);
    ASSERT_TRUE(awaitScreen<NewOrExistingNumberView>());
    tap(Keys::LOC_NEW_OR_EXISTING_NUMBER_VIEW_USE_EXISTING);
    tap(Keys::LOC_NEXT);
    ASSERT_TRUE(awaitScreen<MessageListView>());
    ASSERT_TRUE(await([this] { return on<MessageListView>()->messageList().dataProvider()->length() > 0; }));
}

} // namespace rig
