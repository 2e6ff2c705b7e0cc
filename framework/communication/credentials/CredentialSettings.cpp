#include "framework/communication/credentials/CredentialSettings.h"

namespace sarvint {

CredentialSettings::CredentialSettings(const std::shared_ptr<MigratableVersion>& version)
    : SettingsGroup(CREDENTIAL_SETTINGS_NAME, version, newElementList(), /*storeEncrypted=*/true),
      _credentials(this, "CREDENTIALS", std::make_shared<Credentials>("", ""),
                   std::make_shared<Credentials>("", ""))
{
}

void CredentialSettings::resetCredentials()
{
    credentials()->setUsername(defaultCredentials()->username());
    credentials()->setPassword(defaultCredentials()->password());
}

} // namespace sarvint
