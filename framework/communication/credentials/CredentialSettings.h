#pragma once

#include "framework/communication/credentials/Credentials.h"
#include "framework/configuration/settings/SettingsGroup.h"

namespace sarvint {

/// The stored login, and whether the user wants it remembered.
class CredentialSettings : public SettingsGroup {
    REFLECT(CredentialSettings, "de.sarvint.logic.settings", SettingsGroup)

public:
    static constexpr auto CREDENTIAL_SETTINGS_NAME = "CredentialSettings";

    explicit CredentialSettings(const std::shared_ptr<MigratableVersion>& version = nullptr);

    /// The stored object itself: changing it changes the setting.
    std::shared_ptr<Credentials> credentials() const { return _credentials.get(); }
    std::shared_ptr<Credentials> defaultCredentials() const { return _credentials.valueDefault(); }
    bool saveCredentials() const { return _saveCredentials.get(); }
    void setSaveCredentials(bool save) { _saveCredentials.set(save); }
    bool acceptEula() const { return _acceptEula.get(); }
    void setAcceptEula(bool accept) { _acceptEula.set(accept); }

    /// The object stays the same, so whoever watches it hears the change.
    virtual void resetCredentials();

private:
    Setting<std::shared_ptr<Credentials>> _credentials;
    Setting<bool> _saveCredentials{this, "SAVE_CREDENTIALS", false};
    Setting<bool> _acceptEula{this, "ACCEPT_EULA", false};
};

} // namespace sarvint
