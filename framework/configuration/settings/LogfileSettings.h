/*
 * Declares two versions of the logging settings group, the second built on the first. Each switch
 * is a Setting field registered with its group, read by a getter and changed by a setter that also
 * updates LogSetup. Since LogSetup is global, the group that was changed, read or built last
 * decides what is in force.
 */
#pragma once

#include "framework/configuration/settings/SettingsGroup.h"

namespace sarvint {

/// The switch for logging to a file. It reaches LogSetup when it is changed or read from a store.
class LogfileSettings : public SettingsGroup {
    REFLECT(LogfileSettings, "de.sarvint.logic.settings", SettingsGroup)

public:
    static constexpr auto SETTINGS_NAME = "LogfileSettings";
    static constexpr auto SETTING_ENABLE_FILE_LOGGING = "EnableFileLogging";
    static std::shared_ptr<MigratableVersion> VERSION();

    // Delegates to the protected constructor, through which a derived version passes its own name
    // and version.
    LogfileSettings() : LogfileSettings(SETTINGS_NAME, VERSION()) {}

    bool enableFileLogging() const { return _enableFileLogging.get(); }
    void setEnableFileLogging(bool enable);

    std::uint32_t readFrom(ByteBuffer& bytes) override;

protected:
    LogfileSettings(const QString& settingsName, const std::shared_ptr<MigratableVersion>& settingsVersion);

private:
    void applyFileLogging() const;

    // File logging is off by default. Building the group does not send this default to LogSetup.
    Setting<bool> _enableFileLogging{this, SETTING_ENABLE_FILE_LOGGING, false};
};

/// Adds a switch for each log level. These reach LogSetup also when the group is built.
class LogfileSettings_V2 : public LogfileSettings {
    REFLECT(LogfileSettings_V2, "de.sarvint.logic.settings", LogfileSettings)

public:
    static constexpr auto SETTINGS_NAME = "LogfileSettings_V2";
    // `migrate` compares this with the old version's `toString`, so it must match the printed form
    // of `LogfileSettings::VERSION()`, made from 0, 0, 1.
    static constexpr auto MIGRATABLE_VERSION_V1 = "00.00.01";
    static constexpr auto SETTING_ENABLE_DEBUG_LOGGING = "EnableDebugLogging";
    static constexpr auto SETTING_ENABLE_INFO_LOGGING = "EnableInfoLogging";
    static constexpr auto SETTING_ENABLE_WARN_LOGGING = "EnableWarnLogging";
    static constexpr auto SETTING_ENABLE_ERROR_LOGGING = "EnableErrorLogging";
    static constexpr auto SETTING_ENABLE_FATAL_LOGGING = "EnableFatalLogging";
    static std::shared_ptr<MigratableVersion> VERSION();

    LogfileSettings_V2() : LogfileSettings_V2(SETTINGS_NAME, VERSION()) {}

    bool enableDebugLogging() const { return _debug.get(); }
    void setEnableDebugLogging(bool enable);
    bool enableInfoLogging() const { return _info.get(); }
    void setEnableInfoLogging(bool enable);
    bool enableWarnLogging() const { return _warn.get(); }
    void setEnableWarnLogging(bool enable);
    bool enableErrorLogging() const { return _error.get(); }
    void setEnableErrorLogging(bool enable);
    bool enableFatalLogging() const { return _fatal.get(); }
    void setEnableFatalLogging(bool enable);

    bool migrate(const SettingsItem& oldItem) override;
    std::uint32_t readFrom(ByteBuffer& bytes) override;

protected:
    LogfileSettings_V2(const QString& settingsName,
                       const std::shared_ptr<MigratableVersion>& settingsVersion);

private:
    // Setting and switch are passed separately and nothing checks that they belong to the same
    // level, so each caller must pair them correctly.
    static void setLevel(Setting<bool>& setting, bool& levelSwitch, bool enable);
    // Const because it writes only to LogSetup, not to the group. It sets all five switches first
    // and then runs the setup once.
    void applyLevels() const;

    // All levels start enabled, and the constructor applies that: building a fresh group turns on
    // all five in LogSetup, even if some had been switched off before.
    Setting<bool> _debug{this, SETTING_ENABLE_DEBUG_LOGGING, true};
    Setting<bool> _info{this, SETTING_ENABLE_INFO_LOGGING, true};
    Setting<bool> _warn{this, SETTING_ENABLE_WARN_LOGGING, true};
    Setting<bool> _error{this, SETTING_ENABLE_ERROR_LOGGING, true};
    Setting<bool> _fatal{this, SETTING_ENABLE_FATAL_LOGGING, true};
};

} // namespace sarvint
