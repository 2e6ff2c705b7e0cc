#include "platform/runtime/files/Zip.h"

#include "platform/runtime/core/Error.h"

#include <zip.h>

#include <memory>

namespace platform {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

void require(bool succeeded)
{
    if (!succeeded)
        throw IOError("Cannot make the zip archive");
}

/// The source reads from `bytes` and does not copy them.
Source sourceOf(QByteArrayView bytes)
{
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    require(source != nullptr);
    return source;
}

QByteArray contentOf(const Source& source)
{
    zip_stat_t status;
    require(zip_source_stat(source.get(), &status) == 0 && zip_source_open(source.get()) == 0);
    QByteArray bytes(static_cast<qsizetype>(status.size), Qt::Uninitialized);
    require(zip_source_read(source.get(), bytes.data(), status.size) == bytes.size());
    return bytes;
}

} // namespace

QByteArray zipArchive(const QString& entryName, const QByteArray& content)
{
    const Source output = sourceOf({});
    const Source entry = sourceOf(content);

    // The archive takes over one reference to each source that it accepts.
    Archive archive(zip_open_from_source(output.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    require(archive != nullptr);
    zip_source_keep(output.get());
    require(zip_file_add(archive.get(), qUtf8Printable(entryName), entry.get(), ZIP_FL_ENC_UTF_8) >= 0);
    zip_source_keep(entry.get());

    require(zip_close(archive.get()) == 0);
    std::ignore = archive.release(); // closing has freed it
    return contentOf(output);
}

} // namespace platform
