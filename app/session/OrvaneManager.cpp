/*
 * Sets up the server connection, passes its results on to the app and reacts to changes of the
 * stored login. A result goes from the connection to onResultEventReceived, which wraps it in a
 * ConnectionResult and dispatches it to the listeners added here. A changed credential setting
 * ends in saveOrForgetLogin, and a lost connection ends in the login view. init has to load the
 * settings before it can watch them, and setupConnection has to run before server() is called.
 */
#include "app/session/OrvaneManager.h"

#include "app/Configuration.h"
#include "app/server/settings/OrvaneSettingsManager.h"
#include "app/views/LoginView.h"
#include "framework/shell/application/NavigationManager.h"
#include "platform/runtime/logging/Logger.h"

namespace orvane {

OrvaneManager& OrvaneManager::instance()
{
    // Created on first use and never deleted, so no destructor runs at exit, when other statics
    // may be gone already.
    static auto& manager = *new OrvaneManager;
    return manager;
}

void OrvaneManager::init(NavigationManager* navigator)
{
    _navigator = navigator;
    OrvaneSettingsManager::instance().init();
    watchCredentialSettings();
}

std::shared_ptr<ConnectionTask>
OrvaneManager::setupConnection(const std::shared_ptr<Credentials>& credentials)
{
    // Others may still hold the old connection through its shared pointer. Without this, its late
    // results and state changes would be taken for those of the new one.
    if (_connection) {
        _connection->removeEventListeners(this);
        _connection->removeResultEventListener(this);
    }
    const auto target =
        std::make_shared<ConnectionTarget>(ConnectionProtocol::HTTPS, Configuration::serverAddress());
    _connection = std::make_shared<ServerConnection>(target, credentials);
    _connection->addEventListener(ResourceEvent::PROPERTY_CHANGE, this, &OrvaneManager::onConnectionChange);
    _connection->addResultEventListener(this);
    return _connection;
}

SettingsManager* OrvaneManager::settingsManager()
{
    return &OrvaneSettingsManager::instance();
}

void OrvaneManager::addResultListener(ResultEventListener* listener)
{
    // The listener also serves as the owner of the registration, which is how removeResultListener
    // finds it again.
    addEventListener(ConnectionResult::RESULT, listener, [listener](ConnectionResult& event) {
        listener->onResultEventReceived(event.result());
    });
}

void OrvaneManager::removeResultListener(const ResultEventListener* listener)
{
    // A cast to a reference throws std::bad_cast for a listener that is not an Object, where a
    // pointer cast would give null.
    removeEventListeners(&dynamic_cast<const Object&>(*listener));
}

void OrvaneManager::onResultEventReceived(const ResultEvent& result)
{
    // The event only refers to the result, so a listener must not keep the event or that reference
    // beyond the call.
    dispatchEvent(ConnectionResult(result));
}

void OrvaneManager::watchCredentialSettings()
{
    for (const auto& element : storedLogin().elements()->toVector<SettingsElement>()) {
        // The value can be replaced, or, when it is a resource itself, change inside while it
        // stays the same object. The two cases raise different events, so both are watched.
        element->getProperty(SettingsElement::PROPERTY_VALUE)
            ->addEventListener(PropertyEvent::PROPERTY_CHANGE, this, &OrvaneManager::saveOrForgetLogin);
        if (const auto resource = element->value().object<AbstractUniqueResource>())
            resource->addEventListener(ResourceEvent::PROPERTY_CHANGE, this,
                                       &OrvaneManager::saveOrForgetLogin);
    }
}

void OrvaneManager::saveOrForgetLogin()
{
    auto& login = storedLogin();
    // Credentials that equal the defaults are neither saved nor deleted.
    if (login.credentials()->equals(*login.defaultCredentials()))
        return;
    if (login.saveCredentials())
        return OrvaneSettingsManager::instance().saveSettings(true, true, false);
    OrvaneSettingsManager::instance().deleteLoginSettings();
}

void OrvaneManager::onConnectionChange(ResourceEvent& event)
{
    if (event.property()->name() != ConnectionTask::PROPERTY_CONNECTIONSTATE)
        return;
    const auto state = _connection->connectionState();
    if (state != ConnectionState::BROKEN && state != ConnectionState::FAILED)
        return;
    logger().error("connection {0}, back to login view",
                   state == ConnectionState::BROKEN ? "broken" : "failed");
    // The navigator is held weakly and may be null.
    if (_navigator)
        _navigator->showNewFirstView(typeOf<LoginView>(), event.value());
}

ServerConnection& server()
{
    const auto& connection = OrvaneManager::instance()._connection;
    if (!connection)
        throw ReferenceError("The server connection is not set up.");
    return *connection;
}

OrvaneCredentialSettings& storedLogin()
{
    return OrvaneSettingsManager::instance().getCredentialSettings();
}

bool hasStoredLogin()
{
    // A missing user name counts the same as an empty one.
    return !storedLogin().credentials()->username().value_or("").isEmpty();
}

void saveStoredLogin()
{
    OrvaneSettingsManager::instance().saveSettings(false, true, false);
}

} // namespace orvane
