#include "platform/runtime/files/File.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/core/Text.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <filesystem>

namespace platform {
namespace {

constexpr QLatin1String MEMORY_CARD("/mnt/sdcard");

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + '/'
           + Runtime::instance().descriptor().id;
}

} // namespace

File::File(const QString& path) : _path(QDir::cleanPath(path)) {}

File File::applicationStorageDirectory()
{
    return File(dataFolder());
}

File File::documentsDirectory()
{
    return File(dataFolder() + "/documents");
}

File File::desktopDirectory()
{
    return File(dataFolder() + "/desktop");
}

File File::externalStorageDirectory()
{
    return File(MEMORY_CARD);
}

QString File::hostPath() const
{
    const bool onCard = _path == MEMORY_CARD || _path.startsWith(MEMORY_CARD + QString('/'));
    return onCard ? dataFolder() + "/sdcard" + _path.mid(MEMORY_CARD.size()) : _path;
}

QString File::name() const
{
    return QFileInfo(_path).fileName();
}

File File::parent() const
{
    return File(QFileInfo(_path).path());
}

File File::resolvePath(const QString& path) const
{
    return File(QDir(_path).filePath(path));
}

bool File::exists() const
{
    return QFileInfo::exists(hostPath());
}

bool File::isDirectory() const
{
    return QFileInfo(hostPath()).isDir();
}

QByteArray File::read() const
{
    QFile file(hostPath());
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        fail("read", file.errorString());
    return content;
}

std::unique_ptr<QFile> File::openForReading() const
{
    return open(QIODevice::ReadOnly);
}

void File::write(const QByteArray& content) const
{
    File(hostPath()).parent().createDirectory();
    QSaveFile file(hostPath());
    if (file.open(QIODevice::WriteOnly)) {
        // A file system without permissions, as memory cards have, refuses this and is usable all the same.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        // Without the flush, `commit` overlooks a full disk and puts the torn file in place.
        if (file.write(content) == content.size() && file.flush() && file.commit())
            return;
    }
    fail("write", file.errorString());
}

std::unique_ptr<QFile> File::openForUpdate() const
{
    if (!exists())
        write({});
    return open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

void File::createDirectory() const
{
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(hostPath()).toStdString(), error);
    if (error)
        fail("create", QString::fromStdString(error.message()));
}

void File::deleteFile() const
{
    QFile file(hostPath());
    if (!file.remove() && exists())
        fail("delete", file.errorString());
}

std::unique_ptr<QFile> File::open(QIODevice::OpenMode mode) const
{
    auto file = std::make_unique<QFile>(hostPath());
    if (!file->open(mode))
        fail("open", file->errorString());
    return file;
}

void File::fail(const char* action, const QString& reason) const
{
    throw IOError(formatText("Cannot {0} {1}: {2}", action, _path, reason));
}

} // namespace platform
