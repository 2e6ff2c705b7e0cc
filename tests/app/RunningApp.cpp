/*
 * Starts the app on a headless screen against a local server and plays a user's taps, keys and
 * journeys. Replies come in real time and are waited for, while the app's own clock moves only
 * when a method advances it or lets the screen settle. Most gestures settle the screen before they
 * return, so the next step finds it at rest. The longer journeys are built from the short ones,
 * and each begins on the screen where the one before has ended.
 */
#include "tests/app/RunningApp.h"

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
    // Locale, screen, server address and push extension are process-wide and must be set before
    // the app is created further down.
    qputenv("LC_ALL", setup.locale);
    EXPECT_TRUE(Device::current().setScreen(setup.device));
    screen.resize(Device::current().screenSize);
    Deployment::current() = {"localhost", server.port(), server.caFile().c_str(), server.pushUrl().c_str()};
    Service<PushExtension>::install(std::make_shared<DesktopPush>());
    // Runs after the address has been read from the server, so it may even stop the server.
    if (setup.prepare)
        setup.prepare(server);

    app = Orvane::create();
    app->showSplashScreen(screen.stage());
    screen.stage().addElementAt(app, 0);
    EXPECT_TRUE(waitUntil([] { return orvane::server().connectionState() == ConnectionState::CONNECTED; }));
    // Without the wait the clock has not been advanced past the splash screen's minimum time.
    if (!setup.awaitsSplash)
        return;
    advance(Orvane::SPLASH_MINIMUM_DISPLAY_TIME);
    screen.settle();
}

bool RunningApp::await(const std::function<bool()>& condition)
{
    // The clock moves only for a change of screen: if it ran freely, a slow machine would see time-outs.
    const bool reached = waitUntil([&] {
        // No view, or one that is not on the stage, means that a change of screen is under way;
        // settling finishes it.
        if (const auto* view = app->getActiveView(); !view || !view->stage())
            screen.settle();
        // Brings the layout up to date, so that the condition does not judge a stale screen.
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
    // Scrolling moves the object, so it has to end before the tap is aimed.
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
    // Selecting everything first lets one Backspace empty the input, whatever its length.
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

void RunningApp::longPress(const DisplayObject& object)
{
    screen.press(object.stageBounds().center());
    // The finger stays down while the clock moves by exactly the time a long press takes.
    advance(MessageListView::LONG_PRESS_TIME);
    screen.release();
    screen.settle();
}

devserver::Request RunningApp::awaitRequest(const char* command, std::size_t count)
{
    // The count includes requests from before this call: to wait for the second fetch, pass 2.
    // Failure throws, since there would be no request to return.
    if (!waitUntil([&] { return server.requests(command).size() >= count; }))
        throw Error(formatText("The server did not get {0} of {1}.", count, command));
    return server.requests(command).back();
}

void RunningApp::awaitResult()
{
    // Added twice, because the one behind a listener that removes itself misses that result.
    struct Witness : Object, ResultEventListener {
        void onResultEventReceived(const ResultEvent&) override { heard = true; }
        bool heard = false;
    } witness;
    for (int entry = 0; entry < 2; ++entry)
        orvane::server().addResultEventListener(&witness);
    EXPECT_TRUE(await([&] { return witness.heard; }));
}

bool RunningApp::dismiss(const char* key)
{
    // False has two meanings: the text never came, or it was still there after the back key.
    if (!awaitText(localized(key)))
        return false;
    pressBack();
    return !screen.shows(localized(key));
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

void RunningApp::logInAsDemo(bool remember)
{
    submitLogin(DEMO_USER, DEMO_PASSWORD, remember);
    ASSERT_TRUE(awaitScreen<NewOrExistingNumberView>());
}

void RunningApp::enterDemoAccount(bool remember)
{
    logInAsDemo(remember);
    tap(Keys::LOC_NEW_OR_EXISTING_NUMBER_VIEW_USE_EXISTING);
    tap(Keys::LOC_NEXT);
    ASSERT_TRUE(awaitScreen<MessageListView>());
    // The view appears before its messages have arrived, so waiting for the view alone would be
    // too early.
    ASSERT_TRUE(await([this] { return on<MessageListView>()->messageList().dataProvider()->length() > 0; }));
}

void liveAndExit(const std::function<void(RunningApp&)>& life)
{
    const auto run = [&] {
        RunningApp app;
        life(app);
        Runtime::instance().exit();
        // Failures noted in the child process do not reach the parent, so the exit code carries
        // them. _Exit also skips all destructors, so nothing is tidied up beyond what exit() does.
        std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    };
    ASSERT_EXIT(run(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace rig
