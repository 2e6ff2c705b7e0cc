#pragma once

#include "framework/Namespace.h"

#include <QString>

namespace sarvint {

/// Named stop-watches that can add up several runs. Times are in milliseconds, and -1 stands for none.
class TimeLogger {
public:
    virtual ~TimeLogger() = default;

    /// Starts the watch, anew if it runs. With `reset`, the time it has gathered is dropped first.
    virtual bool startTimeLog(const QString& name, bool reset = true) = 0;
    /// Stops the watch and gives the gathered time, this run included. That is kept unless `reset` is set.
    virtual int stopTimeLog(const QString& name, bool reset = true) = 0;
    /// The gathered time, without a run that is under way.
    virtual int getTimeLog(const QString& name) const = 0;
};

} // namespace sarvint
