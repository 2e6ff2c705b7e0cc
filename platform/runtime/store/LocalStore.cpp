/*
 * Keeps a map of text keys to bytes as one file. A lookup decodes the whole file, and a change
 * decodes it, edits the map and writes everything back through the subclass's `write`. `load` and
 * `save` hold the entry format, while `unwrap` and `write` decide what surrounds it; for
 * PlainStore that is a short checksum in front.
 */
#include "platform/runtime/store/LocalStore.h"

#include "platform/runtime/bytes/ByteBuffer.h"

#include <QCryptographicHash>

namespace platform {
namespace {

constexpr qsizetype CHECKSUM_SIZE = 8;

QByteArray checksumOf(const QByteArray& content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).first(CHECKSUM_SIZE);
}

} // namespace

LocalStore::LocalStore(const QString& fileName)
    : _file(File::applicationStorageDirectory().resolvePath(fileName))
{
}

std::optional<QByteArray> LocalStore::get(const QString& key)
{
    const Entries entries = load();
    return entries.contains(key) ? std::optional(entries[key]) : std::nullopt;
}

void LocalStore::set(const QString& key, const QByteArray& value)
{
    Entries entries = load();
    entries[key] = value;
    save(entries);
}

void LocalStore::remove(const QString& key)
{
    // An absent key causes no write.
    if (Entries entries = load(); entries.remove(key))
        save(entries);
}

LocalStore::Entries LocalStore::load()
{
    if (!_file.exists())
        return {};
    ByteBuffer bytes(unwrap(_file.read()).value_or(QByteArray()));
    Entries entries;
    try {
        while (bytes.bytesAvailable() > 0) {
            const QString key = bytes.readText();
            entries[key] = bytes.readBytes();
        }
    } catch (const IOError&) {
        // The entries read before the broken one are dropped too, so a caller never sees part of a
        // store.
        return {};
    }
    return entries;
}

void LocalStore::save(const Entries& entries)
{
    ByteBuffer bytes;
    for (const auto& [key, value] : entries.asKeyValueRange()) {
        bytes.writeText(key);
        bytes.writeBytes(value);
    }
    write(bytes.data());
}

void PlainStore::write(const QByteArray& content)
{
    file().write(checksumOf(content) + content);
}

std::optional<QByteArray> PlainStore::unwrap(const QByteArray& stored)
{
    // For a file shorter than the checksum `mid` gives nothing, and the 8 bytes expected then
    // cannot match, so it yields none.
    const QByteArray content = stored.mid(CHECKSUM_SIZE);
    return stored.startsWith(checksumOf(content)) ? std::optional(content) : std::nullopt;
}

} // namespace platform
