/*
 * Keeps one rectangle in step with the group's border, corner and gradient properties. Border and
 * corner values pass through updateRect, while new colours build a new gradient fill. The
 * constructor makes the rectangle first, as both paths write to it.
 */
#include "framework/components/xtension/XGradientBackgroundRect.h"

#include "framework/components/xtension/ComponentColors.h"

namespace sarvint {

XGradientBackgroundRect::XGradientBackgroundRect()
    : _borderStroke(std::make_shared<SolidColorStroke>(StrokeStyle{.joints = JointStyle::Miter})),
      _borderColor(ComponentColors().border)
{
    setContent({make<XRect>(into(_rect), with::fill, with::stroke(_borderStroke))});
    updateRect();
}

void XGradientBackgroundRect::setBgrGradientColors(const std::vector<Rgb>& colors)
{
    // An empty list still clears the entries and sends the event, so bgrGradientColors can be
    // empty while a gradient is shown.
    _gradientEntries.clear();
    for (const Rgb color : colors)
        _gradientEntries.push_back({color, _bgrAlpha});
    if (!colors.empty()) {
        _linearGradient = std::make_shared<LinearGradient>(_gradientEntries, 90);
        _rect->setFill(_linearGradient);
    }
    dispatchEvent(
        PropertyChangeEvent("bgrGradientColors", {}, ValueList(colors.begin(), colors.end()), this));
}

void XGradientBackgroundRect::updateRect()
{
    // The rectangle was given this same stroke object, so it is altered in place and not set
    // again.
    _borderStroke->setColor(_borderColor);
    _borderStroke->setAlpha(_borderAlpha);
    _borderStroke->setWeight(toPX(_borderWeightDP));
    _rect->setRadii(CornerRadii::circular(toPX(_topLeftRadiusDP), toPX(_topRightRadiusDP),
                                          toPX(_bottomLeftRadiusDP), toPX(_bottomRightRadiusDP)));
}

} // namespace sarvint
