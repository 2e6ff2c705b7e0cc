#pragma once

#include "app/server/ServerConnection.h"
#include "framework/shell/application/NavigationManager.h"
#include "framework/shell/management/ApplicationManager.h"
#include "platform/runtime/events/EventDispatcher.h"

namespace orvane {

class OrvaneCredentialSettings;

/// A result of the connection, as the manager passes it on to the app.
class ConnectionResult : public Event {
public:
    static constexpr EventType<ConnectionResult> RESULT{"connectionResult"};

    explicit ConnectionResult(const ResultEvent& result) : Event(RESULT.name), _result(result) {}
    const ResultEvent& result() const { return _result; }

private:
    const ResultEvent& _result;
};

/// Owns the one server connection, and keeps the stored login in step with the user's wish to be remembered.
///
/// The app's result listeners hear the connection through the manager, which stays registered there: at the
/// connection, a listener that removes itself makes the one behind it miss that result. Here they follow the
/// dispatcher's rule: one that leaves during a result is skipped and costs no other one anything, and one
/// that joins waits for the next result.
class OrvaneManager : public EventDispatcher,
                      public ApplicationManager,
                      public ConnectionManager,
                      public ResultEventListener {
    REFLECT(OrvaneManager, "de.tessiform.orvane", EventDispatcher)
public:
    static OrvaneManager& instance();

    /// Loads the settings.
    void init(NavigationManager* navigator);
    /// There is nothing to stop: the app has no uploads.
    void deinitialize() override {}

    std::shared_ptr<ConnectionTask> setupConnection(const std::shared_ptr<Credentials>& credentials) override;
    std::shared_ptr<ConnectionTask> connection() const override { return _connection; }

    NavigationManager* navigationManager() override { return _navigator.get(); }
    void setNavigationManager(NavigationManager* navigator) { _navigator = navigator; }
    ConnectionManager* connectionManager() override { return this; }
    UploadManager* uploadManager() override { return nullptr; }
    SettingsManager* settingsManager() override;

    /// Called once for each time it was added. The listener must be an Object; it is held weakly.
    void addResultListener(ResultEventListener* listener);
    void removeResultListener(const ResultEventListener* listener);
    void onResultEventReceived(const ResultEvent& result) override;

private:
    friend ServerConnection& server();

    OrvaneManager() = default;

    void watchCredentialSettings();
    void saveOrForgetLogin();
    void onConnectionChange(ResourceEvent& event);

    Weak<NavigationManager> _navigator;
    std::shared_ptr<ServerConnection> _connection;
};

/// The manager's connection. Raises before `setupConnection`.
ServerConnection& server();
OrvaneCredentialSettings& storedLogin();
bool hasStoredLogin();
/// Writes the encrypted store now.
void saveStoredLogin();

} // namespace orvane
