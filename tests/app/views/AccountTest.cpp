/*
 * Tests the forms for registering and for editing an account, from what is typed to what the
 * server and the stored login hold afterwards. Two helpers fill the forms by the position of their
 * fields, so a field added or moved there shifts their numbers. The tests then send the form, let
 * the server answer, fail or hold its reply, and compare the screen with the account on the
 * server, the password of the session and the stored one. These have to change together when the
 * server accepts, and stay as they were when it refuses.
 */
#include "app/components/Form.h"
#include "app/server/settings/OrvaneCredentialSettings.h"
#include "app/session/OrvaneManager.h"
#include "app/session/OrvaneRuntimeSettings.h"
#include "app/views/EditAccountView.h"
#include "app/views/FirstStartView.h"
#include "app/views/MessageListView.h"
#include "app/views/NewPhoneNumberView.h"
#include "app/views/TANView.h"
#include "framework/configuration/localization/LocalizationKeys.h"
#include "framework/shell/management/PopupManager.h"
#include "tests/app/RunningApp.h"

using namespace rig;
using namespace orvane;

namespace {

constexpr auto YES = sarvint::LocalizationKeys::LOC_YES;

// Fills the first five fields in their order: both names, the address, and the password twice. The
// spaces round the first name are there on purpose, since the account must hold it without them.
void fillRegistration(RunningApp& app, const QString& email, const QString& password)
{
    for (int index = 0;
         const QString& text : {QString(" Ada "), QString("Lovelace"), email, password, password})
        app.fill(index++, text);
}

// Opens the account form from the menu of the current screen and sends it with only the two
// password fields changed. It does not wait for the reply.
void changePassword(RunningApp& app, const QString& password)
{
    app.chooseFromMenu(Keys::LOC_EDIT_ACCOUNT_VIEW_HEADING);
    app.fill(2, password);
    app.fill(3, password);
    app.tap(Keys::LOC_EDIT_ACCOUNT_VIEW_UPDATE_BUTTON);
}

TEST(Registration, LeadsThroughANewNumberAndItsCodeToTheMessages)
{
    RunningApp app;
    app.tap(Keys::LOC_FIRST_START_VIEW_REGISTER);
    fillRegistration(app, "Ada@Example.org", "a+b &%41=ü");
    app.tap(Keys::LOC_REGISTRATION_REGISTER_BUTTON);
    ASSERT_TRUE(app.awaitScreen<NewPhoneNumberView>());
    // Looked up in lower case, although the address was typed with capitals.
    const auto account = app.server.account("ada@example.org");
    ASSERT_TRUE(account);
    // Plus, ampersand, percent and equals sign have meanings of their own in URL encoding, and the
    // umlaut takes more than one byte in UTF-8, so a slip in encoding would show here.
    EXPECT_EQ(account->password, "a+b &%41=ü");
    EXPECT_EQ(account->firstName, "Ada");
    EXPECT_EQ(app.app->navigator()->length(), 2) << "the form was replaced";

    app.fill(1, "201 555 0123");
    app.tap(Keys::LOC_NEXT);
    ASSERT_TRUE(app.awaitScreen<TANView>());
    app.fill(0, QString::fromStdString(app.server.lastCode()));
    app.tap(Keys::LOC_NEXT);
    ASSERT_TRUE(app.awaitScreen<MessageListView>());
    app.awaitRequest("messages/get");
    // The number is stored in its international form: 201 555 0123 loses its spaces and gets 00
    // and the country's 1 in front.
    EXPECT_EQ(app.server.account("ada@example.org")->links.begin()->phoneNumber, "0012015550123");
}

TEST(Registration, ChecksTheFormWhileItIsTyped)
{
    RunningApp app;
    app.tap(Keys::LOC_FIRST_START_VIEW_REGISTER);
    const auto& button =
        *app.screen.find(localized(Keys::LOC_REGISTRATION_REGISTER_BUTTON)).ancestor<LnFXTextButton>();
    // Writes the form's state as one mark per row, plus for valid, minus for invalid and a dot for
    // neither, and adds a word if the button can be pressed. The seven marks are five rows that
    // must be filled and two that need not be.
    const auto verdicts = [&] {
        QString marks;
        for (const FormRow* row : app.screen.all<FormRow>()) {
            const Rgb color = row->label().style<Rgb>("color");
            marks += color == FormRow::VALID_COLOR ? '+' : color == FormRow::INVALID_COLOR ? '-' : '.';
        }
        return marks + (button.enabled() ? " enabled" : "");
    };
    EXPECT_EQ(verdicts(), "-----..");
    // Both names pass, but an address without a dot in its domain does not, nor does a password of
    // three letters, which marks both of its rows.
    fillRegistration(app, "ada@example", "abc");
    EXPECT_EQ(verdicts(), "++---..");
    fillRegistration(app, "ada@example.org", "abcd");
    EXPECT_EQ(verdicts(), "+++++.. enabled");
    // Changes the password but not its repetition, so both rows turn invalid and the button is off
    // again.
    app.fill(3, "abcde");
    EXPECT_EQ(verdicts(), "+++--..");
}

TEST(Registration, GivesTheFormBackAfterEachFailure)
{
    RunningApp app;
    app.tap(Keys::LOC_FIRST_START_VIEW_REGISTER);
    fillRegistration(app, DEMO_USER, "secret");
    // The two interceptions are used up in this order, one by each attempt. The third attempt
    // meets none and gets the server's own answer, that the account exists.
    app.server.intercept("account/add", {.drop = true});
    app.server.intercept("account/add", {.code = "failed"});
    for (const char* key : {Keys::LOC_SERVER_CONECTION_FAILURE, Keys::LOC_ERROR_REGISTRATION_FAILED,
                            Keys::LOC_ERROR_REGISTRATION_ACCOUNT_EXISTS}) {
        app.tap(Keys::LOC_REGISTRATION_REGISTER_BUTTON);
        ASSERT_TRUE(app.dismiss(key)) << key;
        EXPECT_TRUE(app.input(0).enabled());
    }
}

TEST(EditAccount, AnUpdateLogsInAgainWithTheNewPassword)
{
    RunningApp app;
    app.enterDemoAccount(true);
    changePassword(app, "new secret");
    ASSERT_TRUE(app.awaitScreen<MessageListView>());
    // The first such request came with the login before the change; the second has to carry the
    // new password already.
    EXPECT_EQ(app.awaitRequest("messages/get", 2)["user_password"], "new secret");
    // The form was sent without touching the street, and an update must not lose it.
    EXPECT_EQ(app.server.account(DEMO_USER)->street, "Lindenallee 12");
    EXPECT_EQ(storedLogin().credentials()->password(), "new secret");
}

TEST(EditAccount, TheOkOfAnotherCommandDoesNotPassForThatOfAFailedUpdate)
{
    RunningApp app;
    app.enterDemoAccount(true);
    // The refusal is already decided but held back, so that the good result of the password reset
    // arrives first, while the update is still open.
    app.server.intercept("account/update", {.hold = true, .code = "failed"});
    changePassword(app, "new secret");
    app.awaitRequest("account/update");
    orvane::server().serverResetPassword(DEMO_USER);
    app.awaitResult();
    app.server.releaseReplies();

    EXPECT_TRUE(app.dismiss(Keys::LOC_ERROR_ACCOUNT_UPDATE_FAILED));
    EXPECT_EQ(Session::password, DEMO_PASSWORD);
    EXPECT_EQ(storedLogin().credentials()->password(), DEMO_PASSWORD);
}

TEST(EditAccount, ADeletionIsAskedForAndItsFailureIsCalledByItsName)
{
    RunningApp app;
    app.enterDemoAccount(true);
    app.chooseFromMenu(Keys::LOC_EDIT_ACCOUNT_VIEW_HEADING);
    app.tap(Keys::LOC_EDIT_ACCOUNT_VIEW_DELETE_BUTTON);
    // Answering no must send nothing: the count at the end allows for the two deletions confirmed
    // with yes and no more.
    app.tap(sarvint::LocalizationKeys::LOC_NO);

    app.server.intercept("account/delete", {.drop = true});
    app.tap(Keys::LOC_EDIT_ACCOUNT_VIEW_DELETE_BUTTON);
    app.tap(YES);
    ASSERT_TRUE(app.dismiss(Keys::LOC_ERROR_ACCOUNT_DELETE_FAILED));
    EXPECT_TRUE(hasStoredLogin());

    app.tap(Keys::LOC_EDIT_ACCOUNT_VIEW_DELETE_BUTTON);
    app.tap(YES);
    ASSERT_TRUE(app.awaitScreen<FirstStartView>());
    EXPECT_FALSE(app.server.account(DEMO_USER));
    EXPECT_FALSE(hasStoredLogin());
    EXPECT_EQ(app.server.requests("account/delete").size(), 2u);
}

TEST(EditAccount, WhatTheServerAcceptsCountsAlsoAfterTheScreenHasLeft)
{
    RunningApp app;
    app.logInAsDemo(true);
    // Waits until the command has arrived, leaves the account screen and only then lets the reply
    // through. The reply must neither change the screen shown by then nor open a popup.
    const auto leaveAndTakeReply = [&](const char* command) {
        app.awaitRequest(command);
        // A weak reference turns null once the screen is destroyed, so the loop goes back as often
        // as needed, whatever lies on top of it.
        const Weak<EditAccountView> screen = app.on<EditAccountView>();
        while (screen)
            app.pressBack();
        const auto* shown = app.app->getActiveView();
        app.server.releaseReplies();
        app.awaitResult();
        EXPECT_EQ(app.app->getActiveView(), shown);
        EXPECT_FALSE(PopupManager::instance().currentPopup());
    };

    app.server.intercept("account/update", {.hold = true});
    changePassword(app, "new secret");
    leaveAndTakeReply("account/update");
    EXPECT_EQ(Session::password, "new secret");
    EXPECT_EQ(storedLogin().credentials()->password(), "new secret");

    app.server.intercept("account/delete", {.hold = true});
    app.chooseFromMenu(Keys::LOC_EDIT_ACCOUNT_VIEW_HEADING);
    app.tap(Keys::LOC_EDIT_ACCOUNT_VIEW_DELETE_BUTTON);
    app.tap(YES);
    // The account is gone, and so is the stored login, yet the app stays on the screen it was left
    // on.
    leaveAndTakeReply("account/delete");
    EXPECT_FALSE(hasStoredLogin());
}

} // namespace
