#include "app/views/LoginView.h"

#include "app/ResourceAccess.h"
#include "app/server/settings/OrvaneCredentialSettings.h"
#include "app/session/LoginHandler.h"
#include "app/session/OrvaneManager.h"
#include "framework/logic/basics/Utils.h"

namespace orvane {

LoginView::LoginView() : Page(Keys::LOC_APP_TITLE, ResourceAccess::IMAGE_LOGIN_BGR)
{
    const auto remember = [this] {
        storedLogin().setSaveCredentials(_rememberCredentialsCheckBox->selected());
    };
    _submitButton = button(Emphasis::Primary, Keys::LOC_LOGIN, this, &LoginView::submit);
    setColumn({
        heading(Keys::LOC_LOGIN_VIEW_HEADING),
        _usernameInput,
        _passwordInput,
        make<LnFXCheckBox>(into(_rememberCredentialsCheckBox), with::fillWidth,
                           with::label(localized(Keys::LOC_REMEMBER_CREDENTIALS)),
                           on(MouseEvent::CLICK, this, remember)),
        _submitButton,
        button(Emphasis::Secondary, Keys::LOC_LOGIN_VIEW_FORGOT_PASSWORD, this,
               &LoginView::requestPasswordReset),
    });
    for (const auto& row : {_usernameInput, _passwordInput}) {
        row->input().addEventListener(Event::CHANGE, this, &LoginView::updateSubmitButton);
        submitOnEnter(row->input(), *_submitButton);
    }
    updateSubmitButton();
}

void LoginView::setCredentialsSettings(const CredentialSettings& settings)
{
    const auto fill = [](FormRow& row, const std::optional<QString>& stored) {
        if (stored && !stored->isEmpty())
            row.setText(*stored);
    };
    fill(*_usernameInput, settings.credentials()->username());
    fill(*_passwordInput, settings.credentials()->password());
    _rememberCredentialsCheckBox->setSelected(settings.saveCredentials());
    updateSubmitButton();
}

bool LoginView::doInitialize()
{
    if (isInitialized())
        return false;
    setCredentialsSettings(storedLogin());
    if (hasStoredLogin())
        submit();
    return Page::doInitialize();
}

bool LoginView::doDeinitialize()
{
    if (!isInitialized())
        return false;
    Page::doDeinitialize();
    if (popupLayerActive()) // else a waiting popup is the next screen's
        showWaitingPopup(false);
    return true;
}

void LoginView::updateSubmitButton()
{
    _submitButton->setEnabled(!_usernameInput->text().isEmpty() && !_passwordInput->text().isEmpty());
}

void LoginView::submit()
{
    LoginHandler::instance().login(username(), _passwordInput->text(), *this);
}

void LoginView::requestPasswordReset()
{
    if (Utils::emailValid(username()))
        await(server().serverResetPassword(username()));
    else
        showInfoPopup(localized(Keys::LOC_LOGIN_VIEW_INSERT_EMAIL));
}

void LoginView::onResultEventReceived(const ResultEvent& result)
{
    if (succeeded(result))
        showInfoPopup(localized(Keys::LOC_LOGIN_VIEW_RESET_PASSWORD, username()));
    else if (result.resultCode() == ResultCode::RC_PASSWORD_RESET_ACCOUNT_NOT_EXISTS)
        showInfoPopup(localized(Keys::LOC_LOGIN_VIEW_PASSWORD_RESET_UNKNOWN_ACCOUNT, username()));
    else
        showError(Keys::LOC_SERVER_CONECTION_FAILURE);
}

} // namespace orvane
