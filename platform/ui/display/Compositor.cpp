/*
 * Draws a display object through a pixmap with its colour transform, filters and mask, along two
 * paths. Qt calls draw, which takes Qt's cached source and keeps the composed result until the
 * source's key or the zoom changes or invalidate is called. paintAfresh walks the items itself and
 * hands each child with an enabled Compositor to drawAfresh, which paints a new source through
 * paintAfresh and asks FreshPictures for the result. Both paths rely on the same
 * Compositor::composed.
 */
#include "platform/ui/display/Compositor.h"

#include "platform/runtime/Runtime.h"
#include "platform/ui/display/DisplayObject.h"

#include <QDataStream>
#include <QGraphicsItem>
#include <QIODevice>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

namespace platform {
namespace {

/// Below 1 only for a real reduction, not for the rounding errors of a rotation.
double zoomOf(const QPainter& painter)
{
    // The root of the area's scale: 0.5 on both axes has the determinant 0.25 and gives 0.5, while
    // a rotation gives 1. Enlarging counts as 1 too.
    const double zoom = std::sqrt(std::abs(painter.worldTransform().determinant()));
    return zoom < 0.99 ? zoom : 1;
}

/// Qt keeps the source in its pixmap cache. One that does not fit would be drawn and filtered for each
/// repaint.
void makeRoomInCache(QSizeF dots)
{
    // Four bytes a dot: 1920 by 1080 makes 8100 kilobytes, so a limit below 16200 is raised to
    // that.
    const int kilobytes = qCeil(dots.width() * dots.height() * sizeof(QRgb) / 1024);
    if (2 * kilobytes > QPixmapCache::cacheLimit())
        QPixmapCache::setCacheLimit(2 * kilobytes);
}

} // namespace

void paintAfresh(QPainter& painter, QGraphicsItem& item, FreshPictures& pictures)
{
    if (!(item.flags() & QGraphicsItem::ItemHasNoContents)) {
        QStyleOptionGraphicsItem option;
        option.exposedRect = item.boundingRect();
        option.rect = option.exposedRect.toAlignedRect();
        item.paint(&painter, &option, nullptr);
    }
    // In stacking order, as Qt gives them.
    for (QGraphicsItem* child : item.childItems()) {
        const double opacity = painter.opacity() * child->opacity();
        if (!child->isVisible() || opacity <= 0)
            continue;
        painter.save();
        // Clipped before the child's transform is added, as the shape is in the parent's
        // coordinates.
        if (item.flags() & QGraphicsItem::ItemClipsChildrenToShape)
            painter.setClipPath(item.shape(), Qt::IntersectClip);
        painter.setTransform(child->itemTransform(&item), true);
        painter.setOpacity(opacity);
        if (const auto* compositor = dynamic_cast<const Compositor*>(child->graphicsEffect());
            compositor && compositor->isEnabled())
            compositor->drawAfresh(painter, pictures);
        else
            paintAfresh(painter, *child, pictures);
        painter.restore();
    }
}

void Compositor::invalidate()
{
    // A pixmap that passes the null check in draw does not have the key 0, so the next draw
    // composes anew.
    _sourceKey = 0;
    updateBoundingRect();
    update();
}

// Added up, since each filter works on what the former one has spread: 4 and 2.5 give 6.5, rounded
// up to 7.
int Compositor::reach() const
{
    double reach = 0;
    for (const auto& filter : _object.filters())
        reach += filter->reach();
    return qCeil(reach);
}

QRectF Compositor::boundingRectFor(const QRectF& source) const
{
    const int margin = reach();
    return source.adjusted(-margin, -margin, margin, margin);
}

void Compositor::draw(QPainter* painter)
{
    makeRoomInCache(sourceBoundingRect().size() * painter->device()->devicePixelRatio());
    QPoint origin;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &origin, NoPad);
    if (source.isNull())
        return;
    // The composed picture has the margin on each side, so its corner lies that much further out.
    origin -= QPoint(reach(), reach());
    const double zoom = zoomOf(*painter);
    if (std::exchange(_zoom, zoom) != zoom || source.cacheKey() != _sourceKey) {
        _sourceKey = source.cacheKey();
        guarded([&] { _result = composed(source, origin, zoom); });
    }
    // Qt has drawn the source with the object's opacity already.
    const double opacity = painter->opacity();
    painter->setOpacity(1);
    blit(*painter, origin, _result);
    painter->setOpacity(opacity);
    _painted = _object.sceneItem().mapRectToScene(QRectF(origin, _result.deviceIndependentSize()));
}

void Compositor::drawAfresh(QPainter& painter, FreshPictures& pictures) const
{
    const QRect area = sourceBoundingRect(Qt::LogicalCoordinates).toAlignedRect();
    if (area.isEmpty())
        return;
    const double ratio = painter.device()->devicePixelRatio();
    QPixmap source(area.size() * ratio);
    source.setDevicePixelRatio(ratio);
    source.fill(Qt::transparent);
    {
        QPainter onSource(&source);
        onSource.setRenderHints(painter.renderHints());
        onSource.setOpacity(painter.opacity());
        onSource.translate(-area.topLeft());
        // This looks up the effects of children only, so the object's own is not entered again.
        // The block ends the painter before the source is read.
        paintAfresh(onSource, _object.sceneItem(), pictures);
    }
    const QPoint origin = area.topLeft() - QPoint(reach(), reach());
    const QPixmap result = pictures.composed(*this, source, origin, zoomOf(painter));
    const double opacity = painter.opacity();
    painter.setOpacity(1);
    blit(painter, origin, result);
    painter.setOpacity(opacity);
}

QPixmap Compositor::composed(const QPixmap& source, QPoint origin, double zoom) const
{
    // Dots for each logical unit: a ratio of 2 at zoom 0.5 gives 1, so a reach of 7 becomes a
    // margin of 7 dots.
    const double scale = source.devicePixelRatio() * zoom;
    const int margin = qRound(reach() * scale);
    QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A window that is scaled down gets no more dots than it shows: they would be filtered and then skipped.
    if (zoom < 1)
        image = image.scaled((image.size() * zoom).expandedTo({1, 1}), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    if (margin > 0)
        image = image.copy(image.rect().adjusted(-margin, -margin, margin, margin));
    // The filters count in plain dots and get the scale as an argument; the ratio returns below
    // for the mask, which is in logical units.
    image.setDevicePixelRatio(1);

    if (_object.colorTransform() != ColorTransform())
        ColorMatrixFilter(_object.colorTransform().matrix()).apply(image, scale);
    for (const auto& filter : _object.filters())
        filter->apply(image, scale);

    image.setDevicePixelRatio(scale);
    if (_object.mask()) {
        // Comes after the filters, so the mask cuts what they spread as well. What lies in both a
        // plain mask shape and the rectangle is covered twice, an even count, and stays; what lies
        // in the rectangle alone is erased.
        QPainterPath outside = _object.maskArea().translated(-origin);
        outside.addRect(outside.controlPointRect() | QRectF(image.rect()));
        outside.setFillRule(Qt::OddEvenFill);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.fillPath(outside, Qt::black);
    }
    return QPixmap::fromImage(std::move(image));
}

std::optional<QByteArray> Compositor::settings(QPoint origin, double zoom) const
{
    QByteArray settings;
    QDataStream out(&settings, QIODevice::WriteOnly);
    const ColorTransform& tint = _object.colorTransform();
    out << origin << zoom << tint.redMultiplier << tint.greenMultiplier << tint.blueMultiplier
        << tint.redOffset << tint.greenOffset << tint.blueOffset;
    if (_object.mask())
        out << _object.maskArea();
    for (const auto& filter : _object.filters()) {
        const auto own = filter->settings();
        // One filter without settings makes the whole picture impossible to compare, so it is
        // composed in each paint.
        if (!own)
            return std::nullopt;
        out << *own;
    }
    return settings;
}

QPixmap FreshPictures::composed(const Compositor& compositor, const QPixmap& source, QPoint origin,
                                double zoom)
{
    const auto settings = compositor.settings(origin, zoom);
    const QImage dots = source.toImage();
    if (settings) {
        for (Picture& picture : _pictures) {
            // The short settings are compared before the dots. The ratio needs its own check,
            // because equal dots at another ratio give the filters another scale.
            if (picture.settings == *settings && picture.source == dots
                && picture.source.devicePixelRatio() == dots.devicePixelRatio()) {
                picture.used = true;
                return picture.result;
            }
        }
    }
    QPixmap result;
    guarded([&] { result = compositor.composed(source, origin, zoom); });
    if (settings)
        _pictures.push_back({*settings, dots, result});
    return result;
}

void FreshPictures::paintEnded()
{
    // A picture made or taken in this paint stays for the next one, and must be used there to last
    // longer.
    std::erase_if(_pictures, [](const Picture& picture) { return !picture.used; });
    for (Picture& picture : _pictures)
        picture.used = false;
}

} // namespace platform
