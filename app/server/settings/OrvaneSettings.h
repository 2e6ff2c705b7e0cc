#pragma once

#include "app/server/settings/OrvaneCredentialSettings.h"
#include "framework/configuration/settings/LogfileSettings.h"

namespace orvane {

/// The root of the tree in the encrypted store.
class OrvaneSettingsEncrypted_V1 : public SettingsGroup {
    REFLECT(OrvaneSettingsEncrypted_V1, "de.tessiform.logic.orvane.settings", SettingsGroup)

public:
    static constexpr auto SETTINGS_NAME = "VARNSettingsEncrypted_V1";
    static std::shared_ptr<MigratableVersion> VERSION();

    OrvaneSettingsEncrypted_V1();

    OrvaneCredentialSettings& credentialSettings() const { return _credentialSettings.get(); }

private:
    Subgroup<OrvaneCredentialSettings> _credentialSettings;
};

class OrvaneLogfileSettings_V1 : public LogfileSettings_V2 {
    REFLECT(OrvaneLogfileSettings_V1, "de.tessiform.logic.orvane.settings", LogfileSettings_V2)
};

/// The root of the tree in the plain store.
class OrvaneSettingsPlain_V1 : public SettingsGroup {
    REFLECT(OrvaneSettingsPlain_V1, "de.tessiform.logic.orvane.settings", SettingsGroup)

public:
    static constexpr auto SETTINGS_NAME = "VARNSettingsPlain_V1";
    static std::shared_ptr<MigratableVersion> VERSION();

    OrvaneSettingsPlain_V1() : OrvaneSettingsPlain_V1(SETTINGS_NAME, VERSION()) {}

    LogfileSettings_V2& logfileSettings() const { return _logfileSettings.get(); }

protected:
    OrvaneSettingsPlain_V1(const QString& settingsName,
                           const std::shared_ptr<MigratableVersion>& settingsVersion);

private:
    Subgroup<LogfileSettings_V2> _logfileSettings;
};

} // namespace orvane
