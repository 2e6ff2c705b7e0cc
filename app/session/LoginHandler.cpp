#include "app/session/LoginHandler.h"

#include "app/Configuration.h"
#include "app/server/settings/OrvaneSettingsManager.h"
#include "app/session/OrvaneManager.h"
#include "app/session/OrvaneRuntimeSettings.h"
#include "app/views/MessageListView.h"
#include "app/views/NewOrExistingNumberView.h"
#include "app/views/NewPhoneNumberView.h"
#include "framework/communication/connection/Redaction.h"
#include "framework/communication/push/PushService.h"
#include "framework/logic/system/SystemResources.h"

namespace orvane {

LoginHandler& LoginHandler::instance()
{
    static auto& handler = *new LoginHandler;
    return handler;
}

void LoginHandler::login(const QString& username, const QString& password, Page& view, bool replaceView)
{
    _username = username;
    _password = password;
    _view = &view;
    _replaceView = replaceView;
    view.showWaitingPopup(true);
    // The gateway may have been out of reach at the start, and a number is linked to the push token.
    if (auto& push = PushService::instance(); !push.isRegistered())
        push.registerDevice();
    await(server().serverVersion());
}

void LoginHandler::await(CommandId command)
{
    _waiter->await(command, [this](const ResultEvent& result) { onResultEventReceived(result); });
}

Page* LoginHandler::activeView() const
{
    return _view && _view->isActive() ? _view.get() : nullptr;
}

void LoginHandler::onResultEventReceived(const ResultEvent& result)
{
    if (dynamic_cast<const VersionResultEvent*>(&result))
        return checkVersion(result.resultMessage().value_or(""));

    if (Page* view = activeView())
        view->showWaitingPopup(false);
    const auto* login = dynamic_cast<const LoginResultEvent*>(&result);
    if (!login) {
        const bool unreachable = result.resultCode() == ResultCode::RC_IO_ERROR
                                 || result.resultCode() == ResultCode::RC_SECURITY_ERROR;
        unreachable ? failToConnect() : refuse(localized(Keys::LOC_SERVER_CONECTION_FAILURE));
    } else if (succeeded(result)) {
        logger().info("Login successful");
        keepSession(*login);
        if (Page* view = activeView())
            showNextScreen(*login, *view);
    } else if (result.resultCode() == ResultCode::RC_AUTH_ERROR) {
        logger().warn("Login failed - wrong credentials");
        refuse(localized(Keys::LOC_ERROR_WRONG_CREDENTIALS));
    } else if (Page* view = activeView()) {
        view->showError(Keys::LOC_LOGIN_FAILED); // the stored login may well be right, so it stays
    }
}

void LoginHandler::checkVersion(const QString& serverVersion)
{
    const auto [major, minor] = Configuration::API_VERSION;
    const QStringList parts = serverVersion.split('.');
    if (parts.size() < 2)
        return refuse(localized(Keys::LOC_SERVER_CONECTION_FAILURE));

    const QString shown = withoutQueries(serverVersion).trimmed();
    if (parts[0].toInt() == major && parts[1].toInt() == minor) {
        logger().info("Version up to date. Server Version: {0} Client Version: {1}.{2}", shown, major, minor);
        return await(server().serverLogin(_username, _password));
    }
    logger().info("Version ist outdated. Server Version: {0} Client Version: {1}.{2}", shown, major, minor);
    refuse(localized(Keys::LOC_ERROR_SERVER_VERSION_MISMATCH, SystemResources::ApplicationVersion(), shown));
}

void LoginHandler::keepSession(const LoginResultEvent& result)
{
    logger().info("Settings saved in ram");
    Session::lastLoginResult = shared(&result);
    Session::username = _username;
    Session::password = _password;
    Session::firstName = result.firstName().value_or("");
    Session::lastName = result.lastName().value_or("");
    Session::street = result.street().value_or("");
    Session::zip = result.zip().value_or("");

    auto& stored = storedLogin();
    if (!stored.saveCredentials())
        return;
    logger().info("Settings saved to disk");
    stored.credentials()->setUsername(_username);
    stored.credentials()->setPassword(_password);
    stored.setFirstName(Session::firstName);
    stored.setLastName(Session::lastName);
    stored.setStreet(Session::street);
    stored.setZip(Session::zip);
    saveStoredLogin();
}

void LoginHandler::showNextScreen(const LoginResultEvent& result, Page& view) const
{
    auto& application = view.application();
    if (result.hasDevicePhoneNo(PushService::instance().deviceToken())) {
        logger().info("Device has phone number associated, showing message list view");
        return application.setFirstView(typeOf<MessageListView>());
    }

    logger().info("Device has no phone number associated");
    const bool hasNumbers = !result.links().empty();
    logger().info(hasNumbers ? "Account has validated phone numbers, showing new or existing number view"
                             : "No validated phone number on account, showing new phone number view");
    const Type& next = hasNumbers ? typeOf<NewOrExistingNumberView>() : typeOf<NewPhoneNumberView>();
    _replaceView ? application.replaceCurrentView(next) : application.showNextView(next);
}

void LoginHandler::failToConnect()
{
    // The server was not reached, so nothing says that the stored login is wrong: the next start or Login
    // tries it again.
    logger().warn("Server unreachable - keeping Login");
    if (Page* view = activeView())
        view->showErrorPopup(localized(Keys::LOC_SERVER_CONECTION_FAILURE));
}

void LoginHandler::refuse(const QString& message)
{
    if (Page* view = activeView())
        view->showErrorPopup(message);
    OrvaneSettingsManager::instance().deleteLoginSettings();
}

} // namespace orvane
