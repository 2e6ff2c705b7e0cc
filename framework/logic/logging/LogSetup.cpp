#include "framework/logic/logging/LogSetup.h"

#include "framework/configuration/Configuration.h"
#include "framework/logic/basics/resources/AbstractUniqueResource.h"
#include "framework/logic/system/SystemResources.h"
#include "platform/runtime/logging/LogRoutes.h"
#include "platform/runtime/logging/RingFileTarget.h"

#include <QRegularExpression>

namespace sarvint {
namespace {

constexpr qint64 LOG_FILE_SIZE = 10 * 1024 * 1024;

/// These loggers' debug messages, one for each comparison or row, would drown all others.
constexpr auto DEBUG_RULE = "(?s)^((?!(UniqueResourceComparator|UniqueResourceList|LnFListItem)).)*$";

QString defaultLogName()
{
    const QString id = SystemResources::ApplicationID();
    return id.isEmpty() ? "applogging" : id;
}

File markerFile()
{
    return Configuration::LogPath().resolvePath(LogSetup::LOG_FILE_ENABLED_FILE());
}

struct State {
    QString logFileName = defaultLogName();
    bool toFile = markerFile().exists();
    bool toScreen = false;
    std::shared_ptr<RingFileTarget> ringFile;
    std::shared_ptr<TextFieldTarget> textField;
    std::shared_ptr<LogRoute> route;
};

State& state()
{
    static auto& state = *new State;
    return state;
}

void dropTargets()
{
    if (const auto ringFile = std::exchange(state().ringFile, nullptr))
        ringFile->dispose();
    state().textField.reset();
}

/// Null when none is switched on.
std::shared_ptr<LogTarget> buildTargets()
{
    const QString format = LogSetup::LOG_OUTPUT_FORMAT;
    std::shared_ptr<LogTarget> all;
    if (LogSetup::LOG_TARGET_CONSOLE)
        all = std::make_shared<ConsoleTarget>(format);
    if (state().toScreen) {
        state().textField = std::make_shared<TextFieldTarget>(format);
        all = mergeTargets(all, state().textField);
    }
    if (state().toFile) {
        state().ringFile = std::make_shared<RingFileTarget>(Configuration::LogPath(), LOG_FILE_SIZE, format,
                                                            state().logFileName);
        all = mergeTargets(all, state().ringFile);
    }
    return all;
}

/// Null when no level is switched on.
std::shared_ptr<LogRoute> buildRoute(const std::shared_ptr<LogTarget>& target)
{
    std::shared_ptr<LogRoute> all;
    if (LogSetup::LOG_DEBUG_ENABLED)
        all = ruleRoute(LogLevel::Debug, QRegularExpression(DEBUG_RULE), target);

    const std::pair<LogLevel, bool> levels[]{{LogLevel::Info, LogSetup::LOG_INFO_ENABLED},
                                             {LogLevel::Warn, LogSetup::LOG_WARN_ENABLED},
                                             {LogLevel::Error, LogSetup::LOG_ERROR_ENABLED},
                                             {LogLevel::Fatal, LogSetup::LOG_FATAL_ENABLED}};
    for (const auto& [level, enabled] : levels) {
        if (enabled)
            all = mergeRoutes(all, levelRoute(level, target));
    }
    return all;
}

} // namespace

std::shared_ptr<LogRoute> LogSetup::setup(const QString& logFileName)
{
    setLOG_FILE_NAME(logFileName.isEmpty() ? defaultLogName() : logFileName);
    dropTargets();
    const auto target = buildTargets();
    if (target)
        AbstractUniqueResource::LOG_PROPERTY_CHANGE = false;
    state().route = target ? buildRoute(target) : nullptr;
    Logger::setRoute(state().route);
    return state().route;
}

bool LogSetup::LOG_TARGET_FILE()
{
    return state().toFile;
}

void LogSetup::setLOG_TARGET_FILE(bool enabled)
{
    state().toFile = enabled;
    try {
        enabled ? markerFile().write({}) : markerFile().deleteFile();
    } catch (const IOError&) {
        // The switch still holds for this run.
    }
}

void LogSetup::setGuiLoggingEnabled(bool enabled)
{
    state().toScreen = enabled;
}

QString LogSetup::LOG_FILE_NAME()
{
    return state().logFileName;
}

void LogSetup::setLOG_FILE_NAME(const QString& name)
{
    state().logFileName = name;
}

QString LogSetup::LOG_FILE_ENABLED_FILE()
{
    return defaultLogName() + ".filelogging.enable";
}

File LogSetup::logFile()
{
    return Configuration::LogPath().resolvePath(LOG_FILE_NAME() + RingFileTarget::LOG_FILE_EXTENSION);
}

File LogSetup::posFile()
{
    return Configuration::LogPath().resolvePath(LOG_FILE_NAME() + RingFileTarget::POSITION_FILE_EXTENSION);
}

bool LogSetup::logFileInUseByLogger()
{
    return state().route && state().ringFile && state().ringFile->logFile();
}

std::shared_ptr<TextFieldTarget> LogSetup::textFieldTarget()
{
    return state().textField;
}

} // namespace sarvint
