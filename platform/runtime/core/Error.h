#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <vector>

namespace platform {

/// The base of everything that is thrown here. It remembers where it was made.
class Error : public std::exception {
public:
    explicit Error(QString message = {}, int errorId = 0);

    /// The error's kind: the simple name of its class.
    virtual QString name() const;
    const QString& message() const { return _message; }
    int errorId() const { return _errorId; }

    virtual QString toString() const;
    /// The text form, then one line for each caller.
    QString stackTrace() const;

    const char* what() const noexcept override { return _utf8.constData(); }

private:
    QString _message;
    QByteArray _utf8;
    int _errorId;
    std::vector<void*> _frames;
};

/// A value of the wrong kind, or none where one is needed.
struct TypeError : Error {
    using Error::Error;
};

/// A name that names nothing.
struct ReferenceError : Error {
    using Error::Error;
};

struct ArgumentError : Error {
    using Error::Error;
};

struct RangeError : Error {
    using Error::Error;
};

/// A file, store or connection that refused.
struct IOError : Error {
    using Error::Error;
};

/// What was thrown, as a report shows it.
struct ErrorDescription {
    QString name;
    QString message;
    int errorId = 0;
    /// Empty when the thrown thing was no exception object. A foreign exception carries no trace of its own
    /// and gets that of the place that caught it.
    QString stackTrace;

    /// Only inside a catch block.
    static ErrorDescription ofCurrentException();
};

} // namespace platform
