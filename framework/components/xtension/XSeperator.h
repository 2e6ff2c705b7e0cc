/*
 * A group whose whole content is one line and the stroke that draws it. The colour is kept here as
 * well as in the stroke, while the caps and the weight live in the stroke alone and are passed
 * through.
 */
#pragma once

#include "framework/components/xtension/XGroup.h"
#include "framework/components/xtension/XSolidColorStroke.h"
#include "platform/ui/primitives/Shapes.h"

namespace sarvint {

/// A horizontal line across the group. Bindable: "color".
class XSeperator : public XGroup {
    REFLECT(XSeperator, "de.sarvint.components.xtension", XGroup)
public:
    XSeperator();

    Line& entryLine() const { return *_entryLine; }
    // A colour set through this reference reaches the stroke, but `color` keeps its old value and
    // no change is announced.
    XSolidColorStroke& entrySeparator() const { return *_entrySeparator; }

    Rgb color() const { return _color; }
    void setColor(Rgb color);

    CapsStyle separatorCaps() const { return _entrySeparator->caps(); }
    double separatorWeight() const { return _entrySeparator->weight(); }
    int separatorWeightDP() const { return _entrySeparator->weightDP(); }
    void setSeparatorCaps(CapsStyle caps) { _entrySeparator->setCaps(caps); }
    void setSeparatorWeight(double weight) { _entrySeparator->setWeight(weight); }
    void setSeparatorWeightDP(double dp) { _entrySeparator->setWeightDP(dp); }

private:
    std::shared_ptr<Line> _entryLine;
    std::shared_ptr<XSolidColorStroke> _entrySeparator;
    Rgb _color = 0;
};

} // namespace sarvint
