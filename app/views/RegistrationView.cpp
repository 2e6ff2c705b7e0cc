#include "app/views/RegistrationView.h"

#include "app/session/LoginHandler.h"
#include "app/session/OrvaneManager.h"
#include "app/session/OrvaneRuntimeSettings.h"
#include "framework/logic/basics/Utils.h"

namespace orvane {

RegistrationView::RegistrationView()
    : AccountForm({
        .title = Keys::LOC_REGISTRATION_VIEW_HEADING,
        .password = Keys::LOC_REGISTRATION_VIEW_PASSWORD,
        .confirmation = Keys::LOC_REGISTRATION_VIEW_CONFIRM_PASSWORD,
        .action = Keys::LOC_REGISTRATION_REGISTER_BUTTON,
    })
{
    setForm({_firstNameTextField, _lastNameTextField, _emailTextField, _passwordTextField,
             _password2TextField, _streetTextField, _zipTextField});
}

bool RegistrationView::check()
{
    const bool emailValid = _emailTextField->markValid(Utils::emailValid(_emailTextField->text()));
    return AccountForm::check() && emailValid;
}

void RegistrationView::submit()
{
    lock();
    Session::username = _emailTextField->trim().toLower();
    Session::password = _passwordTextField->text();
    await(server().serverRegisterAccount(Session::username, Session::password, _firstNameTextField->trim(),
                                         _lastNameTextField->trim(), _zipTextField->trim(),
                                         _streetTextField->trim()));
}

void RegistrationView::onResultEventReceived(const ResultEvent& result)
{
    if (!dynamic_cast<const RegistrationResultEvent*>(&result)) {
        logger().info("Server connection failure");
        unlockWithError(Keys::LOC_SERVER_CONECTION_FAILURE);
    } else if (succeeded(result)) {
        logger().info("Registration successful");
        _actionButton->setEnabled(true);
        LoginHandler::instance().login(Session::username, Session::password, *this, true);
    } else if (result.resultCode() == ResultCode::RC_ACCOUNT_EXISTS) {
        logger().warn("Registration Failed - account already exists");
        unlockWithError(Keys::LOC_ERROR_REGISTRATION_ACCOUNT_EXISTS);
    } else {
        logger().warn("Registration Failed");
        unlockWithError(Keys::LOC_ERROR_REGISTRATION_FAILED);
    }
}

} // namespace orvane
