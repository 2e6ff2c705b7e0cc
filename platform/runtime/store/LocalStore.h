#pragma once

#include "platform/runtime/files/File.h"

#include <QMap>
#include <QStringList>

#include <optional>

namespace platform {

/// Bytes under text keys, in one file of the application's storage. Nothing is kept in memory: a change is on
/// the disk when its call returns, or raises an IOError and leaves the old content. A damaged file reads as
/// empty.
class LocalStore {
public:
    virtual ~LocalStore() = default;

    std::optional<QByteArray> get(const QString& key);
    QStringList keys() { return load().keys(); }
    void set(const QString& key, const QByteArray& value);
    void remove(const QString& key);
    void reset() { _file.deleteFile(); }

    const File& file() const { return _file; }

protected:
    explicit LocalStore(const QString& fileName);

    virtual void write(const QByteArray& content) = 0;
    /// The content that was written. None when the file's bytes do not yield it.
    virtual std::optional<QByteArray> unwrap(const QByteArray& stored) = 0;

private:
    using Entries = QMap<QString, QByteArray>;

    Entries load();
    void save(const Entries& entries);

    File _file;
};

class PlainStore : public LocalStore {
public:
    explicit PlainStore(const QString& name) : LocalStore(name) {}

private:
    void write(const QByteArray& content) override;
    std::optional<QByteArray> unwrap(const QByteArray& stored) override;
};

} // namespace platform
