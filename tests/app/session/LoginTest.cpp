/*
 * Drives the whole app against a test server and checks how a login comes about, fails, is stored,
 * forgotten and lost again. A test usually tells the server how to answer next, works the screen
 * as a person would, waits for the request or text that follows, and then looks at the screen, the
 * stored login and the requests the server has counted. Where a reply is held, the order matters:
 * the request has to have arrived before the test goes on, and the release comes last. The last
 * test needs no app and feeds results straight to the manager's listeners.
 */
#include "app/server/settings/OrvaneCredentialSettings.h"
#include "app/session/OrvaneManager.h"
#include "app/views/FirstStartView.h"
#include "app/views/LoginView.h"
#include "app/views/MessageListView.h"
#include "app/views/NewOrExistingNumberView.h"
#include "framework/communication/connection/URLCommand.h"
#include "framework/communication/push/PushService.h"
#include "framework/shell/management/PopupManager.h"
#include "platform/runtime/files/File.h"
#include "platform/runtime/system/Deployment.h"
#include "platform/ui/text/TextInput.h"
#include "tests/app/RunningApp.h"
#include "tests/support/ResultRecorder.h"

using namespace rig;
using namespace orvane;

namespace {

// Carries the push token from one run of the app to the next: the first run writes it here, and
// the preparation of the second reads it back.
File tokenNote()
{
    return File(qEnvironmentVariable("HOME") + "/token");
}

TEST(Login, ThroughAnExistingNumberLeadsToTheMessagesAndStoresNothingUnasked)
{
    RunningApp app;
    app.tap(Keys::LOC_FIRST_START_VIEW_LOGIN);
    app.fill(0, "Demo@Example.com");
    app.screen.key(Qt::Key_Return);
    EXPECT_FALSE(PopupManager::instance().currentPopup()) << "there is no password yet";
    app.fill(1, DEMO_PASSWORD);
    app.screen.key(Qt::Key_Return);
    ASSERT_TRUE(app.awaitScreen<NewOrExistingNumberView>());
    // The name was typed in mixed case, but it has to reach the server as DEMO_USER.
    EXPECT_EQ(app.awaitRequest("login")["user_name"], DEMO_USER);

    app.tap(Keys::LOC_NEW_OR_EXISTING_NUMBER_VIEW_USE_EXISTING);
    // Meant for the first Next only: the same tap after the error has to get the server's ordinary
    // answer and lead on to the messages.
    app.server.intercept("link", {.code = "failed"});
    app.tap(Keys::LOC_NEXT);
    ASSERT_TRUE(app.dismiss(Keys::LOC_LINK_ERROR));
    app.tap(Keys::LOC_NEXT);
    EXPECT_TRUE(app.awaitText("Dinner at 7?"));
    // The login screens must not stay beneath the messages, where the back key would lead to them
    // again.
    EXPECT_EQ(app.app->navigator()->length(), 1);
    EXPECT_FALSE(hasStoredLogin());
}

TEST(Login, HappensByItselfAfterARestartOnTheDeviceThatStayedLinked)
{
    liveAndExit([](RunningApp& app) {
        app.enterDemoAccount(true);
        // Noted while the first app still lives, since the link made for the second run has to
        // name the same token.
        tokenNote().write(PushService::instance().deviceToken().toUtf8());
    });
    // Makes the server know the device as linked to the account's first number. The account is
    // changed as a copy, so it has to be put back whole, and it needs at least one number.
    const auto keepLink = [](devserver::Server& server) {
        auto account = *server.account(DEMO_USER);
        account.links.insert({tokenNote().read().toStdString(), *account.phoneNumbers.begin()});
        server.setAccount(DEMO_USER, account);
    };
    RunningApp app({.prepare = keepLink});
    EXPECT_TRUE(app.awaitText("Dinner at 7?"));
}

TEST(Login, IsForgottenByALogoutEvenWhenTheAppEndsAtOnce)
{
    liveAndExit([](RunningApp& app) {
        app.enterDemoAccount(true);
        app.screen.key(Qt::Key_Menu);
        app.screen.tap(localized(Keys::LOC_LOGOUT));
        // Nothing is awaited after this check and the app ends at once, so whatever the logout
        // deletes has to be gone by now.
        EXPECT_TRUE(app.on<FirstStartView>());
    });
    RunningApp app;
    EXPECT_TRUE(app.on<FirstStartView>());
    EXPECT_EQ(storedLogin().credentials()->password(), "");
}

TEST(Login, EachFailureIsToldAndOnlyAServerOutOfReachKeepsTheStoredLogin)
{
    RunningApp app;
    // Kept because one case clears the setting, and every round puts it back.
    const QString trusted = Deployment::current().caFile;
    const auto intercept = [&](const char* command, devserver::Interception reply) {
        // Command and reply are copied, as the returned function runs long after this call has
        // ended; only the app is held by reference.
        return [=, &app] { app.server.intercept(command, reply); };
    };
    const std::function<void()> nothing = [] {};
    // Shared by the two steps of the time-out case: the first counts, the second waits for one
    // more.
    std::size_t versionsBefore = 0;
    // One way to fail. The cause is set up before the tap on the login button, and meanwhile runs
    // between the tap and the wait for the message. The last field tells whether the stored login
    // has to be gone afterwards: a refusal with "failed" keeps it, one with "auth_error" does not.
    const struct {
        const char* outcome;
        std::function<void()> cause;
        std::function<void()> meanwhile;
        const char* key;
        bool deletes;
    } cases[] = {
        {"no connection", [&] { app.server.stop(); }, nothing, Keys::LOC_SERVER_CONECTION_FAILURE, false},
        {"dropped connection", intercept("login", {.drop = true}), nothing,
         Keys::LOC_SERVER_CONECTION_FAILURE, false},
        {"time-out",
         [&] {
             // Earlier rounds have asked for the version too. Had they done so twice, the wait
             // below would be for the third request, not for one long answered.
             versionsBefore = app.server.requests("version").size();
             app.server.intercept("version", {.hold = true});
         },
         [&] {
             // Once the server holds it, else it might come after the release and be held for good.
             app.awaitRequest("version", versionsBefore + 1);
             advance(URLCommand::DEFAULT_REQUEST_TIMEOUT);
         },
         Keys::LOC_SERVER_CONECTION_FAILURE, false},
        {"untrusted certificate", [] { Deployment::current().caFile.clear(); }, nothing,
         Keys::LOC_SERVER_CONECTION_FAILURE, false},
        {"not found", intercept("login", {.body = "gone", .status = 404}), nothing,
         Keys::LOC_SERVER_CONECTION_FAILURE, true},
        {"version without a minor", intercept("version", {.body = "1"}), nothing,
         Keys::LOC_SERVER_CONECTION_FAILURE, true},
        {"refusal", intercept("login", {.code = "failed"}), nothing, Keys::LOC_LOGIN_FAILED, false},
        {"incompatible version", intercept("version", {.body = "1.1"}), nothing,
         Keys::LOC_ERROR_SERVER_VERSION_MISMATCH, true},
        {"wrong password", intercept("login", {.code = "auth_error"}), nothing,
         Keys::LOC_ERROR_WRONG_CREDENTIALS, true},
    };
    app.tap(Keys::LOC_FIRST_START_VIEW_LOGIN);
    app.fill(0, DEMO_USER);
    app.fill(1, DEMO_PASSWORD);
    for (const auto& [outcome, cause, meanwhile, key, deletes] : cases) {
        // Stored anew in each round, because the case before may have deleted it and a later check
        // would then prove nothing.
        storedLogin().setSaveCredentials(true);
        storedLogin().credentials()->setUsername("stored");
        cause();
        app.tap(Keys::LOC_LOGIN);
        meanwhile();
        // The two versions fill the message about incompatible versions, the app's own and the 1.1
        // that the server claims to have.
        ASSERT_TRUE(app.awaitText(localized(key, settings::APPLICATION_VERSION, "1.1"))) << outcome;
        EXPECT_EQ(hasStoredLogin(), !deletes) << outcome;
        app.pressBack();
        // Undoes whatever the case did, without asking which it was: held replies go out, a
        // stopped server runs again, and the certificate file is back. Otherwise the next case
        // would fail for the reason of this one.
        app.server.releaseReplies();
        app.server.start();
        Deployment::current().caFile = trusted;
    }
    // A third part and a line end do not make a version incompatible, whereas 1.1 was turned away
    // above.
    app.server.intercept("version", {.body = "1.0.7\n"});
    app.tap(Keys::LOC_LOGIN);
    EXPECT_TRUE(app.awaitScreen<NewOrExistingNumberView>());
}

TEST(Login, IsNotEndedByTheLateReplyToAnotherCommand)
{
    RunningApp app;
    app.tap(Keys::LOC_FIRST_START_VIEW_LOGIN);
    app.fill(0, DEMO_USER);
    app.fill(1, DEMO_PASSWORD);
    app.server.intercept("login", {.hold = true});
    app.tap(Keys::LOC_LOGIN);
    app.awaitRequest("login");

    // Both commands go out past the screen while the login is held. Each result is awaited, so the
    // waiting popup is checked after they were handled, not before.
    orvane::server().serverResetPassword(DEMO_USER);
    app.awaitResult();
    orvane::server().serverVersion();
    app.awaitResult();
    EXPECT_TRUE(PopupManager::instance().waitingPopupShown());
    app.server.releaseReplies();
    EXPECT_TRUE(app.awaitScreen<NewOrExistingNumberView>());
    // The foreign results must not have made the app send its login a second time.
    EXPECT_EQ(app.server.requests("login").size(), 1u);
}

TEST(Login, NavigatesNowhereOnceItsScreenHasLeft)
{
    RunningApp app;
    app.server.intercept("login", {.hold = true});
    app.submitLogin(DEMO_USER, DEMO_PASSWORD);
    // The request has to be at the server before the screen is left, so that a reply is still to
    // come once it has gone.
    app.awaitRequest("login");
    app.pressBack();
    app.pressBack();
    app.server.releaseReplies();
    app.awaitResult();
    EXPECT_TRUE(app.on<FirstStartView>());
    EXPECT_FALSE(PopupManager::instance().currentPopup());
}

// The focus mark is drawn into an object of its own, which the focus takes along. Clearing it left its
// picture on the control that had the focus before.
void tabToTheFirstInputAndLookAtTheWindow(RunningApp& app)
{
    // Once round, through the header's buttons, which come last.
    const auto& focus = app.screen.stage().focusManager();
    // The first arrival may come before the header was passed; the second proves a full round. The
    // limit of 30 steps turns a focus that never returns into a failure instead of an endless
    // loop.
    int arrivals = 0;
    for (int step = 0; step < 30 && arrivals < 2; ++step) {
        app.screen.key(Qt::Key_Tab);
        // The focus rests on the text field inside the input, so the input is asked whether it
        // contains it.
        arrivals += app.input(0).contains(focus.focus());
    }
    ASSERT_EQ(arrivals, 2);
    EXPECT_TRUE(app.screen.showsAFreshPaint());
}

TEST(Focus, LeavesNoMarkOnTheHeadersMenuButton)
{
    RunningApp app;
    app.tap(Keys::LOC_FIRST_START_VIEW_LOGIN);
    tabToTheFirstInputAndLookAtTheWindow(app);
}

TEST(Focus, LeavesNoMarkOnTheHeadersBackButton)
{
    RunningApp app;
    app.enterDemoAccount();
    app.chooseFromMenu(Keys::LOC_EDIT_ACCOUNT_VIEW_HEADING);
    tabToTheFirstInputAndLookAtTheWindow(app);
}

TEST(PasswordReset, TellsWhatBecameOfTheRequest)
{
    RunningApp app;
    app.tap(Keys::LOC_FIRST_START_VIEW_LOGIN);
    for (const auto& [typed, key] :
         {std::pair<QString, const char*>{"demo@example.com and more", Keys::LOC_LOGIN_VIEW_INSERT_EMAIL},
          {"Nobody@example.com", Keys::LOC_LOGIN_VIEW_PASSWORD_RESET_UNKNOWN_ACCOUNT},
          {DEMO_USER, Keys::LOC_LOGIN_VIEW_RESET_PASSWORD}}) {
        // The first entry is no address and must be stopped in the app, which is why three taps
        // make only two requests below.
        app.fill(0, typed);
        app.tap(Keys::LOC_LOGIN_VIEW_FORGOT_PASSWORD);
        ASSERT_TRUE(app.awaitText(localized(key, typed.toLower()))) << key;
        app.pressBack();
    }
    EXPECT_EQ(app.server.requests("account/resetRequest").size(), 2u);

    // The field still holds DEMO_USER from the last round, so the request gets past the address
    // check and fails for want of a server.
    app.server.stop();
    app.tap(Keys::LOC_LOGIN_VIEW_FORGOT_PASSWORD);
    EXPECT_TRUE(app.dismiss(Keys::LOC_SERVER_CONECTION_FAILURE));
}

TEST(Session, ABrokenConnectionLeadsBackToTheLogin)
{
    RunningApp app;
    app.logInAsDemo();
    // Set by hand while the server still runs, so only the app's answer to the state is tested,
    // not how a break is noticed.
    orvane::server().getProperty(ConnectionTask::PROPERTY_CONNECTIONSTATE)->setValue(ConnectionState::BROKEN);
    app.screen.settle();
    EXPECT_TRUE(app.on<LoginView>());
    EXPECT_EQ(app.app->navigator()->length(), 1);
}

TEST(Session, AResultListenerThatLeavesCostsNoOtherOneThatResultAndOneThatJoinsWaits)
{
    auto& manager = OrvaneManager::instance();
    ResultRecorder leaving, staying, late;
    for (auto* listener : {&leaving, &staying})
        manager.addResultListener(listener);
    // Changes the list of listeners from within the delivery: the first one removes itself and
    // adds another while the second still waits for its turn.
    leaving.reaction = [&] {
        manager.removeResultListener(&leaving);
        manager.addResultListener(&late);
    };

    const auto result = std::make_shared<ResultEvent>();
    manager.onResultEventReceived(*result);
    // The first result reaches the two that were there when it came, the second the one that
    // stayed and the one that joined. The extra parentheses keep the macro from splitting the
    // array at its commas.
    EXPECT_THAT((std::array{leaving.results.size(), staying.results.size(), late.results.size()}),
                ElementsAre(1, 1, 0));
    manager.onResultEventReceived(*result);
    EXPECT_THAT((std::array{leaving.results.size(), staying.results.size(), late.results.size()}),
                ElementsAre(1, 2, 1));
}

} // namespace
