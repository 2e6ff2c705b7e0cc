/*
 * Measures and places elements that each follow their own anchors, percent size or position. The
 * measuring pass adds up the room an element needs per axis, and the arranging pass turns the
 * given size into a position and size per axis. Neither pass lets one element influence another;
 * both merely keep the largest extent reached.
 */
#include "platform/ui/layout/Layout.h"

#include <cmath>

namespace platform {
namespace {

struct Span {
    double position;
    double size;
};

double extentOf(const UIComponent& item, Qt::Orientation axis)
{
    const AxisConstraints& wish = item.constraints(axis);
    const double size = along(axis, item.preferredSize());
    if (wish.start || wish.end)
        return wish.start.value_or(0) + size + wish.end.value_or(0);
    // An offset from the centre counts twice, since it pushes the element towards one side only:
    // 40 wide with offset 10 asks for 60, where it then lies from 20 to 60.
    return wish.center ? size + 2 * std::abs(*wish.center) : along(axis, item.position()) + size;
}

Span spanOf(const UIComponent& item, Qt::Orientation axis, double available)
{
    const AxisConstraints& wish = item.constraints(axis);
    const double between = available - wish.start.value_or(0) - wish.end.value_or(0);
    double size = along(axis, item.preferredSize());
    // A percent size wins over stretching between two anchors, and is taken of what the anchors
    // leave: 50 percent of 200 with anchors of 10 and 10 gives 90.
    if (wish.percent)
        size = wish.clamp(std::round(between * std::min(*wish.percent, 100.0) / 100));
    else if (wish.start && wish.end)
        size = wish.clamp(between);

    if (wish.center)
        return {std::round((available - size) / 2 + *wish.center), size};
    if (wish.start)
        return {*wish.start, size};
    return {wish.end ? available - *wish.end - size : along(axis, item.position()), size};
}

} // namespace

void Layout::invalidateTarget()
{
    if (!_target)
        return;
    _target->invalidateSize();
    _target->invalidateDisplayList();
}

QSizeF BasicLayout::measure(const Items& items) const
{
    QSizeF size(0, 0);
    for (const UIComponent* item : items)
        size = size.expandedTo(
            {std::ceil(extentOf(*item, Qt::Horizontal)), std::ceil(extentOf(*item, Qt::Vertical))});
    return size;
}

QSizeF BasicLayout::arrange(const Items& items, QSizeF size) const
{
    QSizeF content(0, 0);
    for (UIComponent* item : items) {
        const Span x = spanOf(*item, Qt::Horizontal, size.width());
        const Span y = spanOf(*item, Qt::Vertical, size.height());
        item->moveTo({x.position, y.position});
        item->setActualSize({x.size, y.size});
        content = content.expandedTo({x.position + x.size, y.position + y.size});
    }
    return content;
}

} // namespace platform
