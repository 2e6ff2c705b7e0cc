/*
 * Lets the user change or delete the account, and carries what the server accepted into the
 * session and the stored login. submit and deleteAccount each send a command and leave a handler
 * with their own ReplyWaiter. The handlers hold the user name by value and the view weakly, so the
 * data is brought up to date even when the screen is gone. Errors and the next screen appear only
 * while the view is active.
 */
#include "app/views/EditAccountView.h"

#include "app/OrvaneColorTheme.h"
#include "app/server/settings/OrvaneSettingsManager.h"
#include "app/session/LoginHandler.h"
#include "app/session/OrvaneManager.h"
#include "app/session/OrvaneRuntimeSettings.h"
#include "app/views/FirstStartView.h"
#include "framework/components/xtension/XSeperator.h"
#include "framework/shell/popup/YesNoPopupPlugin.h"

namespace orvane {
namespace {

// Another account may have logged in while the request was under way, hence the user name.

bool isStored(const QString& username)
{
    return storedLogin().credentials()->username() == username;
}

void adoptPassword(const QString& username, const QString& password)
{
    // The session and the stored login are checked apart, for they can belong to different
    // accounts. If the session is still this user's but another login is stored, only the session
    // gets the new password.
    if (Session::username == username)
        Session::password = password;
    if (isStored(username)) {
        storedLogin().credentials()->setPassword(password);
        saveStoredLogin();
    }
}

void forgetAccount(const QString& username)
{
    if (Session::username == username)
        Session::password.clear();
    // Another account's stored login must survive this. If "a" was deleted while "b" is stored,
    // nothing is removed; if "a" or no user name at all is stored, the login settings go.
    if (isStored(username) || !hasStoredLogin())
        OrvaneSettingsManager::instance().deleteLoginSettings();
}

} // namespace

EditAccountView::EditAccountView()
    : AccountForm({
        .title = Keys::LOC_EDIT_ACCOUNT_VIEW_HEADING,
        .password = Keys::LOC_EDIT_ACCOUNT_VIEW_PASSWORD,
        .confirmation = Keys::LOC_EDIT_ACCOUNT_VIEW_CONFIRM_PASSWORD,
        .action = Keys::LOC_EDIT_ACCOUNT_VIEW_UPDATE_BUTTON,
    })
{
    // The fields are filled before setForm, whose first check then judges these values and not
    // empty rows.
    _firstNameTextField->setText(Session::firstName);
    _lastNameTextField->setText(Session::lastName);
    _passwordTextField->setText(Session::password);
    _password2TextField->setText(Session::password);
    _streetTextField->setText(Session::street);
    _zipTextField->setText(Session::zip);

    const auto deleteAccountButton = button(Emphasis::Destructive, Keys::LOC_EDIT_ACCOUNT_VIEW_DELETE_BUTTON,
                                            this, &EditAccountView::askToDelete);
    const Elements footer{
        make<XSeperator>(with::fillWidth, with::heightDP(16), with::color(OrvaneColorTheme::GREY_LIGHT)),
        deleteAccountButton,
    };
    setForm({_firstNameTextField, _lastNameTextField, _passwordTextField, _password2TextField,
             _streetTextField, _zipTextField},
            footer);
}

void EditAccountView::submit()
{
    lock();
    // Copied now, because the session may have changed by the time the reply arrives.
    const QString user = Session::username;
    const QString password = _passwordTextField->text();
    // The session's password is still the old one and goes along with the new one. The new
    // password is sent as typed, while the other fields are trimmed.
    const CommandId command = server().serverUpdateAccount(
        user, Session::password, _firstNameTextField->trim(), _lastNameTextField->trim(),
        _zipTextField->trim(), _streetTextField->trim(), password);

    // The logger is captured as well, since the handler can run when there is no view left to ask
    // for it.
    _update->await(command, [view = Weak(this), log = logger(), user, password](const ResultEvent& result) {
        const bool shown = view && view->isActive();
        if (!succeeded(result)) {
            log.warn("Account update failed");
            if (shown)
                view->unlockWithError(Keys::LOC_ERROR_ACCOUNT_UPDATE_FAILED);
            return;
        }
        log.info("Account update successful");
        // Comes before the check for the view, so that a user who has left the screen still keeps
        // a working password.
        adoptPassword(user, password);
        // Only the password was adopted above. The new login replaces the rest of the session and
        // chooses the next screen.
        if (shown)
            LoginHandler::instance().login(user, password, *view.get());
    });
}

void EditAccountView::askToDelete()
{
    const auto question = make<YesNoPopupPlugin>();
    // The weak reference turns a late answer into nothing if the view is gone by then.
    question->setYesFunction([view = Weak(this)] {
        if (view)
            view->deleteAccount();
    });
    showPopup(localized(Keys::LOC_EDIT_ACCOUNT_VIEW_DELETE_WARNING), PopupMessageType::INFO, question, false);
}

void EditAccountView::deleteAccount()
{
    if (_deletion->isWaiting()) // a second request would be refused, and hide that the first succeeded
        return;
    const QString user = Session::username;
    const CommandId command = server().serverDeleteAccount(user, Session::password);

    _deletion->await(command, [view = Weak(this), log = logger(), user](const ResultEvent& result) {
        const bool shown = view && view->isActive();
        // A success code alone is not enough: the result must also be of the deletion's own type
        // before the login is forgotten.
        if (!succeeded(result) || !dynamic_cast<const DeleteAccountResultEvent*>(&result)) {
            log.info("Account could not be deleted");
            if (shown)
                view->showError(Keys::LOC_ERROR_ACCOUNT_DELETE_FAILED);
            return;
        }
        log.info("Account deleted successfully");
        forgetAccount(user);
        if (shown)
            view->application().setFirstView(typeOf<FirstStartView>());
    });
}

} // namespace orvane
