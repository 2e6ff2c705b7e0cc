/*
 * Draws the rectangle afresh from its stored settings whenever the display list is updated. The
 * setters store a value and then ask for a redraw, at once or at the end of the frame, and a value
 * that changes nothing asks for none. Each corner carries a second radius for the fill inside the
 * border, so a change of the border weight or of the corner's own radius works it out again.
 */
#include "framework/components/xtension/XSimpleRect.h"

#include "framework/components/xtension/ComponentColors.h"
#include "platform/ui/primitives/Paints.h"

#include <cmath>

namespace sarvint {

XSimpleRect::XSimpleRect()
    : _bgrColor(ComponentColors::atFirstUseOf<XSimpleRect>().background),
      _borderColor(ComponentColors::atFirstUseOf<XSimpleRect>().border)
{
}

void XSimpleRect::setBorderColor(Rgb color)
{
    if (changeProperty("borderColor", _borderColor, color))
        scheduleRedraw();
}

void XSimpleRect::setBorderWeight(double weight)
{
    if (!changeProperty("borderWeight", _borderWeight, weight))
        return;
    // Half the weight is cut to a whole number here but not in `round`, so with an odd weight the order of
    // the two settings shows.
    for (Corner* corner : {&_topLeft, &_topRight, &_bottomLeft, &_bottomRight})
        corner->innerRadius = std::max(corner->radius - std::trunc(weight / 2), 0.0);
    scheduleRedraw();
}

void XSimpleRect::setRadiusDP(double dp)
{
    // Through the virtual setters, so that an override for a single corner takes part here too.
    setTopLeftRadiusDP(dp);
    setTopRightRadiusDP(dp);
    setBottomLeftRadiusDP(dp);
    setBottomRightRadiusDP(dp);
}

void XSimpleRect::round(Corner& corner, double radiusDP)
{
    const double radius = toPX(radiusDP);
    if (radius == corner.radius)
        return;
    // With a weight of 3, a radius of 8 gives an inner radius of 6.5 here, but 7 when the weight
    // is set after it. The lower limit of 0 covers borders thicker than the corner is round.
    corner = {radius, std::max(radius - _borderWeight / 2, 0.0)};
    scheduleRedraw();
}

void XSimpleRect::scheduleRedraw()
{
    _updateImmediately ? invalidateDisplayList() : _redraw.schedule();
}

CornerRadii XSimpleRect::radii(double Corner::*which) const
{
    return CornerRadii::circular(_topLeft.*which, _topRight.*which, _bottomLeft.*which, _bottomRight.*which);
}

void XSimpleRect::updateDisplayList(QSizeF)
{
    const auto inset = [this](double by) { return bounds().adjusted(by, by, -by, -by); };
    const CornerRadii outer = radii(&Corner::radius);
    const QColor fill = toColor(_bgrColor, _bgrAlpha);

    graphics().clear();
    if (!_showBorder)
        return graphics().fill(rectPath(bounds(), outer), fill);
    // A box 10 high with a weight of 10 is inset by 5 on each side, which leaves no height, so the
    // border's colour fills it all.
    if (inset(_borderWeight / 2).isEmpty()) // too thin to have a path for the stroke
        return graphics().fill(rectPath(bounds(), outer), toColor(_borderColor, _borderAlpha));

    const StrokeStyle border{
        .color = _borderColor,
        .weight = _borderWeight,
        .alpha = _borderAlpha,
        .pixelHinting = true,
        .caps = CapsStyle::None,
        .joints = outer == CornerRadii() ? JointStyle::Miter : JointStyle::Round,
    };
    // The fill starts where the border ends: with a weight of 4 it is inset by 4, and the stroke,
    // centred 2 inside the edge, covers 0 to 4. A translucent border therefore does not mix with
    // the fill along the straight sides.
    graphics().fill(rectPath(inset(_borderWeight), radii(&Corner::innerRadius)), fill);
    graphics().stroke(rectPath(inset(_borderWeight / 2), outer), border.pen());
}

} // namespace sarvint
