#include "platform/ui/primitives/Paints.h"

#include <QLinearGradient>
#include <QtMath>

#include <cmath>

namespace platform {

QPen StrokeStyle::pen() const
{
    constexpr std::array capStyles{Qt::FlatCap, Qt::RoundCap, Qt::SquareCap};
    constexpr std::array joinStyles{Qt::MiterJoin, Qt::RoundJoin, Qt::BevelJoin};
    const double width = pixelHinting ? std::round(weight) : weight;
    if (!(width > 0))
        return Qt::NoPen;
    QPen pen(toColor(color, alpha), width, Qt::SolidLine, capStyles[std::size_t(caps)],
             joinStyles[std::size_t(joints)]);
    pen.setMiterLimit(miterLimit);
    pen.setCosmetic(scaleMode == LineScaleMode::None);
    return pen;
}

QBrush LinearGradient::brushFor(const QRectF& area) const
{
    const double angle = qDegreesToRadians(_rotation);
    const QPointF half(std::cos(angle) * area.width() / 2, std::sin(angle) * area.height() / 2);
    QLinearGradient gradient(area.center() - half, area.center() + half);
    const double last = std::max(double(_entries.size()) - 1, 1.0);
    for (int index = 0; const auto& [color, alpha] : _entries)
        gradient.setColorAt(index++ / last, toColor(color, alpha));
    return gradient;
}

} // namespace platform
