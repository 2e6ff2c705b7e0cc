#include "app/server/settings/OrvaneSettings.h"

namespace orvane {

std::shared_ptr<MigratableVersion> OrvaneSettingsEncrypted_V1::VERSION()
{
    return std::make_shared<MigratableVersion>(0, 0, 1);
}

OrvaneSettingsEncrypted_V1::OrvaneSettingsEncrypted_V1()
    : SettingsGroup(SETTINGS_NAME, VERSION(), newElementList<SettingsGroup>()),
      _credentialSettings(this, std::make_shared<OrvaneCredentialSettings_V1>())
{
}

std::shared_ptr<MigratableVersion> OrvaneSettingsPlain_V1::VERSION()
{
    return std::make_shared<MigratableVersion>(0, 0, 1);
}

OrvaneSettingsPlain_V1::OrvaneSettingsPlain_V1(const QString& settingsName,
                                               const std::shared_ptr<MigratableVersion>& settingsVersion)
    : SettingsGroup(settingsName, settingsVersion, newElementList<SettingsGroup>()),
      _logfileSettings(this, std::make_shared<OrvaneLogfileSettings_V1>())
{
}

} // namespace orvane
