/*
 * Draws a bar whose current colour widens by one percent of the width per frame event, over the
 * colour before it. Showing the bar restarts the cycle and hooks up step, which moves the
 * counters; updateDisplayList turns them into two rectangles.
 */
#include "app/components/ColorAnimation.h"

#include "platform/runtime/core/Error.h"
#include "platform/runtime/time/Frames.h"

namespace orvane {

void ColorAnimation::setColors(std::vector<Rgb> colors)
{
    if (colors.empty())
        throw ArgumentError("The busy bar needs a colour.");
    _colors = std::move(colors);
    // Keeps the index inside a shorter list: index 2 with two new colours becomes 0.
    _colorIndex %= _colors.size();
    invalidateDisplayList();
}

void ColorAnimation::setVisible(bool visible)
{
    if (visible) {
        _colorIndex = 0;
        _innerPercentage = 0;
        Frames::instance().addEventListener(Frames::EXIT_FRAME, this, &ColorAnimation::step);
    } else {
        Frames::instance().removeEventListener(Frames::EXIT_FRAME, this, &ColorAnimation::step);
    }
    UIComponent::setVisible(visible);
}

void ColorAnimation::step()
{
    // The count reaches 99 at most. The step to 100 makes the next colour current at 1 percent,
    // with the last one filling the background.
    if (++_innerPercentage >= 100) {
        _colorIndex = (_colorIndex + 1) % _colors.size();
        _innerPercentage = 1;
    }
    invalidateDisplayList();
}

void ColorAnimation::updateDisplayList(QSizeF size)
{
    const double grown = size.width() / 100 * _innerPercentage;
    // Adding the size first keeps the unsigned value from wrapping: index 0 of three gives 2.
    const std::size_t previous = (_colorIndex + _colors.size() - 1) % _colors.size();
    graphics().clear();
    graphics().fill(rectPath(bounds()), toColor(_colors[previous]));
    graphics().fill(rectPath({(size.width() - grown) / 2, 0, grown, size.height()}),
                    toColor(_colors[_colorIndex]));
}

} // namespace orvane
