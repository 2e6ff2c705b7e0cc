#include "platform/ui/primitives/Shapes.h"

namespace platform {

void Shape::setStroke(std::shared_ptr<SolidColorStroke> stroke)
{
    follow(_stroke.get(), stroke.get());
    _stroke = std::move(stroke);
}

void Shape::setFill(std::shared_ptr<Fill> fill)
{
    follow(_fill.get(), fill.get());
    _fill = std::move(fill);
}

void Shape::follow(Paint* former, Paint* next)
{
    if (former)
        former->removeEventListeners(this);
    if (next)
        next->addEventListener(Event::CHANGE, this, &Shape::paintChanged);
    paintChanged();
}

void Shape::paintChanged()
{
    invalidateSize();
    invalidateDisplayList();
}

QSizeF Shape::measure()
{
    const double weight = _stroke ? std::max(_stroke->weight(), 0.0) : 0;
    return {weight, weight};
}

void Shape::updateDisplayList(QSizeF)
{
    const double inset = Shape::measure().width() / 2;
    const QRectF box = bounds().adjusted(inset, inset, -inset, -inset);
    graphics().clear();
    graphics().draw(outline(box), _fill ? _fill->brushFor(box) : Qt::NoBrush,
                    _stroke ? _stroke->pen() : Qt::NoPen);
}

void Rect::setRadii(const CornerRadii& radii)
{
    if (std::exchange(_radii, radii) != radii)
        invalidateDisplayList();
}

void Rect::setCornerRadius(QSizeF CornerRadii::*corner, double radius)
{
    CornerRadii radii = _radii;
    radii.*corner = {radius, radius};
    setRadii(radii);
}

void Line::setEnds(const QLineF& ends)
{
    _ends = ends;
    invalidateDisplayList();
}

QPainterPath Line::outline(const QRectF& box) const
{
    const auto inBox = [&](QPointF end) {
        return box.topLeft() + QPointF(end.x() * box.width(), end.y() * box.height());
    };
    QPainterPath path(inBox(_ends.p1()));
    path.lineTo(inBox(_ends.p2()));
    return path;
}

} // namespace platform
