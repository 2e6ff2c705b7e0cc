#pragma once

#include "platform/runtime/core/Text.h"

#include <QString>

#include <memory>

namespace platform {

enum class LogLevel { Debug, Info, Warn, Error, Fatal };

/// Where finished messages go.
class LogTarget {
public:
    virtual ~LogTarget() = default;
    virtual void log(const QString& loggerName, LogLevel level, const QString& message) = 0;
};

/// Decides which messages are wanted, and passes those on.
class LogRoute : public LogTarget {
public:
    virtual bool wants(const QString& loggerName, LogLevel level) const = 0;
};

/// A name to log under; free to make and to copy. An Object has its class's as `logger()`, other code keeps a
/// `constexpr Logger logger("qualified::Name")`.
///
/// Messages are "{0}" patterns. Arguments become text only when the installed route wants the message, so
/// pass the object rather than its `toString()`, and a lambda for anything that is costly to work out.
class Logger {
public:
    constexpr explicit Logger(const char* name) : _name(name) {}
    explicit Logger(const Type& type) : _type(&type) {}

    /// The route of all loggers. With none, as at the start, nothing is logged.
    static void setRoute(std::shared_ptr<LogRoute> route);
    static const std::shared_ptr<LogRoute>& route();

    QString name() const { return _type ? _type->name() : _name; }
    bool isEnabled(LogLevel level) const { return route() && route()->wants(name(), level); }

    void debug(const auto& pattern, const auto&... arguments) const
    {
        log(LogLevel::Debug, pattern, arguments...);
    }
    void info(const auto& pattern, const auto&... arguments) const
    {
        log(LogLevel::Info, pattern, arguments...);
    }
    void warn(const auto& pattern, const auto&... arguments) const
    {
        log(LogLevel::Warn, pattern, arguments...);
    }
    void error(const auto& pattern, const auto&... arguments) const
    {
        log(LogLevel::Error, pattern, arguments...);
    }
    void fatal(const auto& pattern, const auto&... arguments) const
    {
        log(LogLevel::Fatal, pattern, arguments...);
    }

private:
    void log(LogLevel level, const auto& pattern, const auto&... arguments) const
    {
        if (isEnabled(level))
            write(level, formatText(pattern, arguments...));
    }
    void write(LogLevel level, const QString& message) const;

    const char* _name = nullptr;
    const Type* _type = nullptr;
};

} // namespace platform
