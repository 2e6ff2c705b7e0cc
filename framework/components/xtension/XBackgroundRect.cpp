/*
 * Creates the stroke and the fill from the colours registered for this class, and makes one
 * rectangle drawn with both the group's content.
 */
#include "framework/components/xtension/XBackgroundRect.h"

#include "framework/components/xtension/ComponentColors.h"

namespace sarvint {

XBackgroundRect::XBackgroundRect()
{
    const auto& colors = ComponentColors::atFirstUseOf<XBackgroundRect>();
    // Kept as a member, so that the setters can alter the stroke that the rectangle already uses.
    _borderStroke =
        std::make_shared<SolidColorStroke>(StrokeStyle{.color = colors.border, .joints = JointStyle::Miter});
    _solidColor = std::make_shared<SolidColor>(colors.background);
    setContent(
        {make<XRect>(into(_rect), with::fill, with::stroke(_borderStroke), with::filling(_solidColor))});
}

} // namespace sarvint
