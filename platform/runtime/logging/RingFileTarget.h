#pragma once

#include "platform/runtime/files/File.h"
#include "platform/runtime/logging/LineTarget.h"

namespace platform {

/// A log file that never outgrows its size: when it is full, writing goes on at the top, over the oldest
/// lines. A blank line then parts the newest line from the oldest. A second file holds the position, so the
/// next start goes on where this one ended, also after a kill.
///
/// Trouble with the files never reaches the code that logs; the lines are lost.
class RingFileTarget : public LineTarget {
public:
    static constexpr auto LOG_FILE_EXTENSION = ".log";
    static constexpr auto POSITION_FILE_EXTENSION = ".pos";

    RingFileTarget(const File& directory, qint64 maxSize, QString format, const QString& baseName);

    /// None when the files could not be opened, and after `dispose`.
    std::optional<File> logFile() const;
    /// Closes the files; further messages are dropped.
    void dispose();

private:
    void writeLine(const QString& line) override;
    qint64 storedPosition();
    void storePosition();
    void blankRestOfOldLine();

    File _file;
    qint64 _maxSize;
    qint64 _position = 0;
    std::unique_ptr<QFile> _log;
    std::unique_ptr<QFile> _positionStore;
};

} // namespace platform
