#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

/// The bytes of a zip archive with one entry. Raises an IOError.
QByteArray zipArchive(const QString& entryName, const QByteArray& content);

} // namespace platform
