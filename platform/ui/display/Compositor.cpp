#include "platform/ui/display/Compositor.h"

#include "platform/runtime/Runtime.h"
#include "platform/ui/display/DisplayObject.h"

#include <QPainter>
#include <QtMath>

namespace platform {

void Compositor::invalidate()
{
    _sourceKey = 0;
    updateBoundingRect();
    update();
}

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
    QPoint origin;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &origin, NoPad);
    if (source.isNull())
        return;
    origin -= QPoint(reach(), reach());
    if (source.cacheKey() != _sourceKey)
        guarded([&] { compose(source, origin); });
    // Qt has drawn the source with the object's opacity already.
    const double opacity = painter->opacity();
    painter->setOpacity(1);
    painter->drawPixmap(origin, _result);
    painter->setOpacity(opacity);
}

void Compositor::compose(const QPixmap& source, QPoint origin)
{
    _sourceKey = source.cacheKey();
    const double scale = source.devicePixelRatio();
    const int margin = qRound(reach() * scale);
    QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (margin > 0)
        image = image.copy(image.rect().adjusted(-margin, -margin, margin, margin));
    image.setDevicePixelRatio(1);

    if (_object.colorTransform() != ColorTransform())
        ColorMatrixFilter(_object.colorTransform().matrix()).apply(image, scale);
    for (const auto& filter : _object.filters())
        filter->apply(image, scale);

    image.setDevicePixelRatio(scale);
    if (_object.mask()) {
        QPainterPath outside = _object.maskArea().translated(-origin);
        outside.addRect(outside.controlPointRect() | QRectF(image.rect()));
        outside.setFillRule(Qt::OddEvenFill);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.fillPath(outside, Qt::black);
    }
    _result = QPixmap::fromImage(std::move(image));
}

} // namespace platform
