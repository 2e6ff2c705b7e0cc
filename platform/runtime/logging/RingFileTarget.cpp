#include "platform/runtime/logging/RingFileTarget.h"

#include "platform/runtime/core/Error.h"

namespace platform {
namespace {

/// Always the same width, so that a position fully replaces the one before it.
constexpr int POSITION_DIGITS = 19;

} // namespace

RingFileTarget::RingFileTarget(const File& directory, qint64 maxSize, QString format, const QString& baseName)
    : LineTarget(std::move(format)),
      _file(directory.resolvePath(baseName + LOG_FILE_EXTENSION)),
      _maxSize(maxSize)
{
    try {
        _log = _file.openForUpdate();
        _positionStore = directory.resolvePath(baseName + POSITION_FILE_EXTENSION).openForUpdate();
    } catch (const IOError&) {
        dispose();
        return;
    }
    if (_log->size() > _maxSize)
        _log->resize(_maxSize);
    _position = storedPosition();
    _positionStore->resize(POSITION_DIGITS);
    storePosition();
}

std::optional<File> RingFileTarget::logFile() const
{
    return _log ? std::optional(_file) : std::nullopt;
}

void RingFileTarget::dispose()
{
    _log.reset();
    _positionStore.reset();
}

void RingFileTarget::writeLine(const QString& line)
{
    if (!_log)
        return;
    const QByteArray bytes = line.toUtf8().left(_maxSize - 1) + '\n';
    if (_position + bytes.size() > _maxSize) {
        _log->resize(_position); // what lies beyond is left from the round before
        _position = 0;
    }
    if (!_log->seek(_position) || _log->write(bytes) != bytes.size())
        return;
    _position += bytes.size();
    storePosition();
    blankRestOfOldLine();
}

qint64 RingFileTarget::storedPosition()
{
    bool isNumber = false;
    const qint64 position = _positionStore->read(POSITION_DIGITS).toLongLong(&isNumber);
    return isNumber && position >= 0 && position <= _log->size() ? position : _log->size();
}

void RingFileTarget::storePosition()
{
    _positionStore->seek(0);
    _positionStore->write(QByteArray::number(_position).rightJustified(POSITION_DIGITS, '0'));
}

// The tail of a half overwritten message would stand at the start of a line, and could pass for one.
void RingFileTarget::blankRestOfOldLine()
{
    const qsizetype length = _log->readLine().size();
    if (length > 0 && _log->seek(_position))
        _log->write(QByteArray(length - 1, ' ') + '\n');
}

} // namespace platform
