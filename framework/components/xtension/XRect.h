/*
 * Lets a rectangle's corner radii be set in dp. Each setter converts its value to pixels and picks
 * its one corner by member pointer; the dp value itself is not kept here.
 */
#pragma once

#include "framework/components/xtension/DPTwins.h"
#include "platform/ui/primitives/Shapes.h"

namespace sarvint {

class XRect : public GeometryDP<Rect> {
    REFLECT(XRect, "de.sarvint.components.xtension", Rect)
public:
    void setTopLeftRadiusDP(double dp) { setCornerRadius(&CornerRadii::topLeft, toPX(dp)); }
    void setTopRightRadiusDP(double dp) { setCornerRadius(&CornerRadii::topRight, toPX(dp)); }
    void setBottomLeftRadiusDP(double dp) { setCornerRadius(&CornerRadii::bottomLeft, toPX(dp)); }
    void setBottomRightRadiusDP(double dp) { setCornerRadius(&CornerRadii::bottomRight, toPX(dp)); }
};

} // namespace sarvint
