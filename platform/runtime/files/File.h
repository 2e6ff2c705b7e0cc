#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

namespace platform {

/// The place of a file or a directory on the device, whether or not anything is there. A path that starts
/// with ":/" is an embedded asset and can only be read. Whatever the file system refuses raises an IOError.
///
/// The device's directories all lie in the application's data folder on the host, and come into being with
/// the first file that is written there.
class File {
public:
    explicit File(const QString& path);

    /// Private to the application.
    static File applicationStorageDirectory();
    static File documentsDirectory();
    static File desktopDirectory();
    /// The memory card, "/mnt/sdcard".
    static File externalStorageDirectory();

    /// The path as the device knows it, without a closing separator.
    const QString& path() const { return _path; }
    /// Where it really is, for a library that opens files by itself.
    QString hostPath() const;
    QString name() const;
    File parent() const;
    /// An absolute path stands for itself. The result may lie outside this directory, so check a name that
    /// comes from outside.
    File resolvePath(const QString& path) const;

    bool exists() const;
    bool isDirectory() const;

    QByteArray read() const;
    std::unique_ptr<QFile> openForReading() const;
    /// Replaces the content in one step, so a kill or a full disk leaves the old content or the new. Only the
    /// user can read the file. Missing directories are created.
    void write(const QByteArray& content) const;
    /// For changes in place; an absent file is created as by `write`. Nothing is buffered.
    std::unique_ptr<QFile> openForUpdate() const;
    /// With all missing directories above it.
    void createDirectory() const;
    /// A file that is not there counts as deleted.
    void deleteFile() const;

    QString toString() const { return _path; }
    bool operator==(const File&) const = default;

private:
    std::unique_ptr<QFile> open(QIODevice::OpenMode mode) const;
    [[noreturn]] void fail(const char* action, const QString& reason) const;

    QString _path;
};

} // namespace platform
