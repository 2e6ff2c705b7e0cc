/*
 * Declares a group whose look is entirely that of one rectangle. The class stores no colours,
 * weights or radii of its own: each accessor reads or changes the stroke, the fill or the
 * rectangle. There is thus no second copy to keep in step, and no commit step in between.
 */
#pragma once

#include "framework/components/xtension/XGroup.h"
#include "framework/components/xtension/XRect.h"

namespace sarvint {

/// A group that is filled by one bordered rectangle.
class XBackgroundRect : public XHGroup {
    REFLECT(XBackgroundRect, "de.sarvint.components.xtension", XHGroup)
public:
    XBackgroundRect();

    XRect& rect() const { return *_rect; }
    SolidColorStroke& borderStroke() const { return *_borderStroke; }
    SolidColor& solidColor() const { return *_solidColor; }

    Rgb borderColor() const { return _borderStroke->color(); }
    double borderAlpha() const { return _borderStroke->alpha(); }
    // The stroke holds its weight in pixels, so both accessors convert.
    unsigned borderWeightDP() const { return toDP(_borderStroke->weight()); }
    Rgb bgrColor() const { return _solidColor->color(); }
    double bgrAlpha() const { return _solidColor->alpha(); }
    virtual void setBorderColor(Rgb color) { _borderStroke->setColor(color); }
    virtual void setBorderAlpha(double alpha) { _borderStroke->setAlpha(alpha); }
    virtual void setBorderWeightDP(unsigned dp) { _borderStroke->setWeight(toPX(dp)); }
    virtual void setBgrColor(Rgb color) { _solidColor->setColor(color); }
    virtual void setBgrAlpha(double alpha) { _solidColor->setAlpha(alpha); }

    // Reads the horizontal radius of the corner, which stands for both directions.
    int topLeftRadiusDP() const { return toDP(_rect->radii().topLeft.width()); }
    int topRightRadiusDP() const { return toDP(_rect->radii().topRight.width()); }
    int bottomLeftRadiusDP() const { return toDP(_rect->radii().bottomLeft.width()); }
    int bottomRightRadiusDP() const { return toDP(_rect->radii().bottomRight.width()); }
    virtual void setTopLeftRadiusDP(int dp) { _rect->setTopLeftRadiusDP(dp); }
    virtual void setTopRightRadiusDP(int dp) { _rect->setTopRightRadiusDP(dp); }
    virtual void setBottomLeftRadiusDP(int dp) { _rect->setBottomLeftRadiusDP(dp); }
    virtual void setBottomRightRadiusDP(int dp) { _rect->setBottomRightRadiusDP(dp); }

private:
    // All three are set in the constructor and not replaced afterwards, so the accessors can
    // dereference them at any time after that.
    std::shared_ptr<XRect> _rect;
    std::shared_ptr<SolidColorStroke> _borderStroke;
    std::shared_ptr<SolidColor> _solidColor;
};

} // namespace sarvint
