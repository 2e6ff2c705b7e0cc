#include "platform/ui/display/Graphics.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QRegion>

#include <algorithm>

namespace platform {
namespace {

/// A plain rectangle on whole pixels needs no rasteriser.
bool isPixelRect(const QPainterPath& path)
{
    if (path.elementCount() != 5)
        return false;
    const QRectF bounds = path.controlPointRect();
    return bounds == QRectF(bounds.toRect()) && path == rectPath(bounds);
}

void fillShape(QPainter& painter, const QPainterPath& path, const QBrush& fill)
{
    if (isPixelRect(path))
        fillBox(painter, path.controlPointRect(), fill);
    else
        painter.fillPath(path, fill);
}

/// Puts the painter on the device's own dots, and gives where they begin among the dots that the engine
/// paints, which for a widget are its window's. The device transform and the repaint's clip count in those.
QPointF onOwnDots(QPainter& painter)
{
    const double ratio = painter.device()->devicePixelRatio();
    painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    return painter.deviceTransform().map(QPointF());
}

template<class Bitmap>
void draw(QPainter& painter, QPointF topLeft, const Bitmap& bitmap)
{
    if constexpr (std::is_same_v<Bitmap, QPixmap>)
        painter.drawPixmap(topLeft, bitmap);
    else
        painter.drawImage(topLeft, bitmap);
}

/// Qt's own routine for a bitmap that is only moved needs a clip of one rectangle. A repaint of several parts
/// is none, and Qt would take its general blend, spread over the threads of its pool. Each part drawn on its
/// own still blends every dot once, and with the same result.
template<class Bitmap>
void drawByParts(QPainter& painter, QPointF topLeft, const Bitmap& bitmap, const QRegion& repainted)
{
    const QPointF at = painter.deviceTransform().map(topLeft);
    painter.save();
    const QPoint start = onOwnDots(painter).toPoint();
    if (painter.deviceTransform() != QTransform::fromTranslate(start.x(), start.y())) {
        painter.restore();
        draw(painter, topLeft, bitmap);
        return;
    }
    const QRegion parts = repainted & QRectF(at, bitmap.deviceIndependentSize()).toAlignedRect();
    for (const QRect& part : parts) {
        painter.save();
        painter.setClipRect(part.translated(-start), Qt::IntersectClip);
        draw(painter, at - start, bitmap);
        painter.restore();
    }
    painter.restore();
}

template<class Bitmap>
void drawUnsmoothed(QPainter& painter, QPointF topLeft, const Bitmap& bitmap)
{
    if (painter.deviceTransform().type() > QTransform::TxTranslate) {
        draw(painter, topLeft, bitmap);
        return;
    }
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (const QRegion repainted = painter.paintEngine()->systemClip(); repainted.rectCount() > 1)
        drawByParts(painter, topLeft, bitmap, repainted);
    else
        draw(painter, topLeft, bitmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

/// Qt blends a translucent colour of many lines on the threads of its pool, but replaces dots on this one. On
/// a transparent layer the two come to the same, and so does the layer blitted onto the device.
bool needsLayer(const QPainter& painter, const QBrush& fill)
{
    return fill.style() == Qt::SolidPattern && (fill.color().alpha() < 255 || painter.opacity() < 1)
           && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

/// The dots of the painter's device that a translucent fill of the path is blended through: those that the
/// device has, the repaint renews and the clip lets through.
QRect layerDots(const QPainter& painter, const QPainterPath& path)
{
    const QPaintEngine& engine = *painter.paintEngine();
    QRect dots = painter.deviceTransform().mapRect(path.controlPointRect()).toAlignedRect()
                 & QRect(0, 0, engine.paintDevice()->width(), engine.paintDevice()->height());
    if (const QRegion repainted = engine.systemClip(); !repainted.isEmpty())
        dots &= repainted.boundingRect();
    if (painter.hasClipping())
        dots &= painter.deviceTransform().mapRect(painter.clipBoundingRect()).toAlignedRect();
    return dots;
}

constinit QSize largestSoFar(0, 0);

void fillThroughLayer(QPainter& painter, const QPainterPath& path, const QColor& color)
{
    const QTransform toDevice = painter.deviceTransform();
    const QRect dots = layerDots(painter, path);
    if (dots.isEmpty())
        return;
    largestSoFar = largestSoFar.expandedTo(dots.size());
    QImage layer(dots.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter onLayer(&layer);
    onLayer.setRenderHints(painter.renderHints());
    onLayer.setCompositionMode(QPainter::CompositionMode_Source);
    onLayer.setOpacity(painter.opacity());
    onLayer.setTransform(toDevice * QTransform::fromTranslate(-dots.left(), -dots.top()));
    fillShape(onLayer, path, color);
    onLayer.end();

    painter.save();
    const QPointF start = onOwnDots(painter);
    painter.setOpacity(1);
    blit(painter, dots.topLeft() - start, layer);
    painter.restore();
}

} // namespace

void fillBox(QPainter& painter, const QRectF& box, const QBrush& fill)
{
    const QTransform& toDevice = painter.deviceTransform();
    const QRectF dots = toDevice.mapRect(box);
    const bool smooth = painter.testRenderHint(QPainter::Antialiasing);
    if (!smooth || toDevice.type() > QTransform::TxScale || dots != QRectF(dots.toRect())) {
        painter.fillRect(box, fill);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(box, fill);
    painter.setRenderHint(QPainter::Antialiasing, true);
}

QSize largestLayer()
{
    return largestSoFar;
}

void blit(QPainter& painter, QPointF topLeft, const QPixmap& bitmap)
{
    drawUnsmoothed(painter, topLeft, bitmap);
}

void blit(QPainter& painter, QPointF topLeft, const QImage& bitmap)
{
    drawUnsmoothed(painter, topLeft, bitmap);
}

QColor toColor(Rgb rgb, double alpha)
{
    QColor color = QColor::fromRgb(rgb);
    color.setAlphaF(alpha > 0 ? static_cast<float>(std::min(alpha, 1.0)) : 0);
    return color;
}

CornerRadii CornerRadii::circular(double topLeft, double topRight, double bottomLeft, double bottomRight)
{
    return {{topLeft, topLeft}, {topRight, topRight}, {bottomLeft, bottomLeft}, {bottomRight, bottomRight}};
}

QPainterPath rectPath(const QRectF& rect, const CornerRadii& radii)
{
    QPainterPath path;
    if (!(rect.width() > 0 && rect.height() > 0))
        return path;
    if (radii == CornerRadii()) {
        path.addRect(rect);
        return path;
    }

    const double side = std::min(rect.width(), rect.height());
    const auto corner = [&](QPointF point, QSizeF radius, double startAngle) {
        const QSizeF size = (radius * 2).boundedTo({side, side});
        const QRectF arc(point.x() - (point.x() > rect.left() ? size.width() : 0),
                         point.y() - (point.y() > rect.top() ? size.height() : 0), size.width(),
                         size.height());
        size.isEmpty() ? path.lineTo(point) : path.arcTo(arc, startAngle, -90);
    };
    path.moveTo(rect.left(), rect.center().y());
    corner(rect.topLeft(), radii.topLeft, 180);
    corner(rect.topRight(), radii.topRight, 90);
    corner(rect.bottomRight(), radii.bottomRight, 0);
    corner(rect.bottomLeft(), radii.bottomLeft, 270);
    path.closeSubpath();
    return path;
}

QPainterPath ellipsePath(const QRectF& rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

QPainterPath polygonPath(const QList<QPointF>& corners)
{
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

void Graphics::clear()
{
    if (_shapes.empty())
        return;
    _shapes.clear();
    _bounds = {};
    _changed();
}

void Graphics::draw(QPainterPath path, QBrush fill, QPen stroke)
{
    if (path.isEmpty())
        return;
    if (!(stroke.widthF() > 0)) // to Qt a width of 0 means a hairline
        stroke = Qt::NoPen;
    const double reach = stroke.style() == Qt::NoPen ? 0 : stroke.widthF();
    _bounds |= path.controlPointRect().adjusted(-reach, -reach, reach, reach);
    _shapes.push_back({std::move(path), std::move(fill), std::move(stroke)});
    _changed();
}

QPainterPath Graphics::filledArea() const
{
    QPainterPath area;
    for (const Shape& shape : _shapes) {
        if (shape.fill.style() != Qt::NoBrush)
            area |= shape.path;
    }
    return area;
}

QRectF Graphics::opaqueBounds() const
{
    QRectF largest;
    for (const Shape& shape : _shapes) {
        const QRectF box = shape.path.controlPointRect();
        if (shape.fill.style() == Qt::SolidPattern && shape.fill.isOpaque() && isPixelRect(shape.path)
            && box.width() * box.height() > largest.width() * largest.height())
            largest = box;
    }
    return largest;
}

bool Graphics::contains(QPointF point) const
{
    return std::ranges::any_of(_shapes, [&](const Shape& shape) {
        return shape.fill.style() != Qt::NoBrush && shape.path.contains(point);
    });
}

void Graphics::paint(QPainter& painter) const
{
    for (const auto& [path, fill, stroke] : _shapes) {
        if (needsLayer(painter, fill))
            fillThroughLayer(painter, path, fill.color());
        else if (fill.style() != Qt::NoBrush)
            fillShape(painter, path, fill);
        if (stroke.style() != Qt::NoPen)
            painter.strokePath(path, stroke);
    }
}

} // namespace platform
