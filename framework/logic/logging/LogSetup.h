#pragma once

#include "framework/Namespace.h"
#include "platform/runtime/files/File.h"
#include "platform/runtime/logging/LineTarget.h"

namespace sarvint {

/// Wires the log targets up. After flipping a switch, call `setup` again.
///
/// Set the Configuration up first: it says where the files go.
class LogSetup {
public:
    static constexpr auto LOG_OUTPUT_FORMAT =
        "{dateUTC} {logTime} {logLevel}\t{name}{atPerson} {message_dqt}";

    static inline bool LOG_DEBUG_ENABLED = false;
    static inline bool LOG_INFO_ENABLED = false;
    static inline bool LOG_WARN_ENABLED = false;
    static inline bool LOG_ERROR_ENABLED = false;
    static inline bool LOG_FATAL_ENABLED = false;
    static inline bool LOG_TARGET_CONSOLE = false;

    LogSetup() = delete;

    /// Builds the targets anew and routes the enabled levels to them. Gives the installed route, which is
    /// null when no target or no level is switched on. Without a name the log file is named after the
    /// application.
    static std::shared_ptr<LogRoute> setup(const QString& logFileName = {});

    /// The switch of the log file. It is carried into the next start by an empty marker file, which is
    /// created or deleted at once, and which a support engineer can also put there by hand.
    static bool LOG_TARGET_FILE();
    static void setLOG_TARGET_FILE(bool enabled);
    static void setGuiLoggingEnabled(bool enabled);

    /// The log file's name without its extension.
    static QString LOG_FILE_NAME();
    static void setLOG_FILE_NAME(const QString& name);
    /// The marker file's name, which does not follow LOG_FILE_NAME.
    static QString LOG_FILE_ENABLED_FILE();

    static File logFile();
    static File posFile();
    static bool logFileInUseByLogger();
    /// Null unless the last `setup` found logging to the screen switched on.
    static std::shared_ptr<TextFieldTarget> textFieldTarget();
};

} // namespace sarvint
