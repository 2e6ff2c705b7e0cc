/*
 * Builds a line as wide as the group, drawn with a square-capped stroke, and hands each new colour
 * to that stroke before announcing it.
 */
#include "framework/components/xtension/XSeperator.h"

namespace sarvint {

XSeperator::XSeperator()
    : _entrySeparator(std::make_shared<XSolidColorStroke>(StrokeStyle{.caps = CapsStyle::Square}))
{
    setContent({make<Line>(into(_entryLine), with::fillWidth, with::verticalCenter(0),
                           with::stroke(_entrySeparator))});
}

void XSeperator::setColor(Rgb color)
{
    _entrySeparator->setColor(color);
    changeProperty("color", _color, color);
}

} // namespace sarvint
