#pragma once

#include "platform/runtime/events/EventDispatcher.h"
#include "platform/runtime/logging/Logger.h"

#include <QStringList>

namespace platform {

/// A target that turns each message into one line. The format may hold these tokens:
///
///     {dateUTC}      2024-03-09
///     {logTime}      17:05:09.042, in UTC
///     {logLevel}     DEBUG, INFO, WARN, ERROR or FATAL
///     {name}         the logger's name
///     {atPerson}     nothing, as no logger here belongs to a person
///     {message_dqt}  the message in double quotes
///
/// Line breaks, other control characters, quotes and backslashes are written as backslash escapes, so no
/// message can pass for a line of its own or steer a terminal.
class LineTarget : public LogTarget {
public:
    explicit LineTarget(QString format);

    void log(const QString& loggerName, LogLevel level, const QString& message) final;

private:
    /// The line comes without its line break.
    virtual void writeLine(const QString& line) = 0;

    QString _pattern;
};

/// Writes to the standard error stream.
class ConsoleTarget : public LineTarget {
public:
    using LineTarget::LineTarget;

private:
    void writeLine(const QString& line) override;
};

/// Keeps the latest lines for a text field to show, and announces each with Event::CHANGE.
class TextFieldTarget : public EventDispatcher, public LineTarget {
public:
    static constexpr int MAX_LINES = 1000;

    using LineTarget::LineTarget;

    QString text() const { return _lines.join('\n'); }

private:
    void writeLine(const QString& line) override;

    QStringList _lines;
    bool _announcing = false;
};

} // namespace platform
