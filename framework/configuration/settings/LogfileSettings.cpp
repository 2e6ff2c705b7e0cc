/*
 * Carries logging switches from the settings into LogSetup, whose static members are shared by the
 * whole process. Each setter stores the value, copies it to LogSetup and then runs
 * `LogSetup::setup`; reading from a buffer applies the values in the same way. The second version
 * adds the levels and can take over an item of the first.
 */
#include "framework/configuration/settings/LogfileSettings.h"

#include "framework/logic/logging/LogSetup.h"

namespace sarvint {

std::shared_ptr<MigratableVersion> LogfileSettings::VERSION()
{
    return std::make_shared<MigratableVersion>(0, 0, 1);
}

LogfileSettings::LogfileSettings(const QString& settingsName,
                                 const std::shared_ptr<MigratableVersion>& settingsVersion)
    : SettingsGroup(settingsName, settingsVersion, newElementList())
{
}

void LogfileSettings::setEnableFileLogging(bool enable)
{
    _enableFileLogging.set(enable);
    applyFileLogging();
}

std::uint32_t LogfileSettings::readFrom(ByteBuffer& bytes)
{
    const auto objectVersion = SettingsGroup::readFrom(bytes);
    // If the buffer held no value for this switch, LogSetup keeps its present file target instead
    // of being set to the default.
    if (_enableFileLogging.wasRead())
        applyFileLogging();
    return objectVersion;
}

void LogfileSettings::applyFileLogging() const
{
    LogSetup::setLOG_TARGET_FILE(enableFileLogging());
    LogSetup::setup();
}

std::shared_ptr<MigratableVersion> LogfileSettings_V2::VERSION()
{
    auto version = std::make_shared<MigratableVersion>(0, 0, 2);
    version->addMigrationVersion(MIGRATABLE_VERSION_V1);
    return version;
}

LogfileSettings_V2::LogfileSettings_V2(const QString& settingsName,
                                       const std::shared_ptr<MigratableVersion>& settingsVersion)
    : LogfileSettings(settingsName, settingsVersion)
{
    // The level fields already hold their defaults here. The file switch is not applied by
    // construction.
    applyLevels();
}

void LogfileSettings_V2::setEnableDebugLogging(bool enable)
{
    setLevel(_debug, LogSetup::LOG_DEBUG_ENABLED, enable);
}

void LogfileSettings_V2::setEnableInfoLogging(bool enable)
{
    setLevel(_info, LogSetup::LOG_INFO_ENABLED, enable);
}

void LogfileSettings_V2::setEnableWarnLogging(bool enable)
{
    setLevel(_warn, LogSetup::LOG_WARN_ENABLED, enable);
}

void LogfileSettings_V2::setEnableErrorLogging(bool enable)
{
    setLevel(_error, LogSetup::LOG_ERROR_ENABLED, enable);
}

void LogfileSettings_V2::setEnableFatalLogging(bool enable)
{
    setLevel(_fatal, LogSetup::LOG_FATAL_ENABLED, enable);
}

bool LogfileSettings_V2::migrate(const SettingsItem& oldItem)
{
    const auto* old = dynamic_cast<const LogfileSettings*>(&oldItem);
    // The order matters: the old version is dereferenced only after `canMigrateFrom` has accepted
    // it. Any failed check returns false before a setting is touched.
    if (!old || !version() || !version()->canMigrateFrom(old->version().get())
        || old->version()->toString() != MIGRATABLE_VERSION_V1)
        return false;
    // The old item knows only the file switch, so the levels keep their current values. The setter
    // applies the switch at once.
    setEnableFileLogging(old->enableFileLogging());
    return true;
}

std::uint32_t LogfileSettings_V2::readFrom(ByteBuffer& bytes)
{
    const auto objectVersion = LogfileSettings::readFrom(bytes);
    applyLevels();
    return objectVersion;
}

void LogfileSettings_V2::setLevel(Setting<bool>& setting, bool& levelSwitch, bool enable)
{
    setting.set(enable);
    // The switch must change before `LogSetup::setup` runs, so that the setup sees the new value.
    levelSwitch = enable;
    LogSetup::setup();
}

void LogfileSettings_V2::applyLevels() const
{
    LogSetup::LOG_DEBUG_ENABLED = _debug.get();
    LogSetup::LOG_INFO_ENABLED = _info.get();
    LogSetup::LOG_WARN_ENABLED = _warn.get();
    LogSetup::LOG_ERROR_ENABLED = _error.get();
    LogSetup::LOG_FATAL_ENABLED = _fatal.get();
    LogSetup::setup();
}

} // namespace sarvint
