/*
 * Turns picture files into rendered pictures of an exact size in dots, and remembers both natural
 * sizes and the smaller renderings. picture() looks in the cache first and falls back on
 * renderAfresh(), which touches no shared state.
 */
#include "platform/ui/controls/PictureCache.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace platform {
namespace {

bool isVector(const QString& source)
{
    return source.endsWith(".svg", Qt::CaseInsensitive);
}

QImage render(const QString& source, QSize dots, bool smooth)
{
    if (!isVector(source))
        return QImage(source).scaled(dots, Qt::IgnoreAspectRatio,
                                     smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
    QImage image(dots, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds arbitrary dots, and a vector picture need not cover them all.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(source).render(&painter);
    return image;
}

} // namespace

PictureCache& PictureCache::instance()
{
    // Never deleted, so that no pixmap is freed after the application object has gone.
    static auto& cache = *new PictureCache;
    return cache;
}

QSizeF PictureCache::naturalSize(const QString& source)
{
    if (const auto known = _naturalSizes.constFind(source); known != _naturalSizes.cend())
        return *known;
    if (!QFile::exists(source))
        return {};
    const QSize size = isVector(source) ? QSvgRenderer(source).defaultSize() : QImageReader(source).size();
    // Only a size that could be read is remembered; after a failure the next call tries the file
    // again.
    return size.isEmpty() ? QSizeF() : *_naturalSizes.insert(source, size);
}

RenderedPicture PictureCache::renderAfresh(const QString& source, QSize dots, bool smooth)
{
    return RenderedPicture(render(source, dots, smooth));
}

RenderedPicture PictureCache::picture(const QString& source, QSize dots, bool smooth)
{
    const QString key = QString("%1x%2 %3 ").arg(dots.width()).arg(dots.height()).arg(smooth) + source;
    if (const RenderedPicture* known = _pictures.object(key))
        return *known;
    const RenderedPicture picture = renderAfresh(source, dots, smooth);
    // Judged by its dots, not by its bitmaps: a background of few colours holds little, but would outlive
    // its screen here.
    if (qsizetype(4) * dots.width() * dots.height() <= CAPACITY_BYTES)
        _pictures.insert(key, new RenderedPicture(picture), picture.bytes());
    return picture;
}

} // namespace platform
