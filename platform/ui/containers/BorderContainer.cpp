/*
 * Draws a filled, stroked frame and fits one content group inside it. Measuring and layout take
 * the border's width from the same helper, so the room asked for matches the room used.
 */
#include "platform/ui/containers/BorderContainer.h"

namespace platform {

BorderContainer::BorderContainer()
{
    addChild(_contentGroup);
}

double BorderContainer::inset() const
{
    return style("borderVisible", true) ? std::max(style("borderWeight", 1.0), 0.0) : 0;
}

QSizeF BorderContainer::measure()
{
    return _contentGroup->preferredSize() + QSizeF(2, 2) * inset();
}

void BorderContainer::updateDisplayList(QSizeF)
{
    const double weight = inset();
    // The path runs along the middle of the stroke: weight 4 and radius 10 give a path 2 inside
    // the bounds with radius 8.
    const auto frame = [&](double by) {
        return rectPath(bounds().adjusted(by, by, -by, -by),
                        CornerRadii::all(std::max(style("cornerRadius", 0.0) - by, 0.0)));
    };
    const QColor border = toColor(style<Rgb>("borderColor", 0xB7BABC), style("borderAlpha", 1.0));
    graphics().clear();
    graphics().fill(frame(weight / 2),
                    toColor(style<Rgb>("backgroundColor", 0xFFFFFF), style("backgroundAlpha", 1.0)));
    graphics().stroke(frame(weight / 2), QPen(border, weight, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    _contentGroup->moveTo({weight, weight});
    _contentGroup->setActualSize(size() - QSizeF(2, 2) * weight);
}

} // namespace platform
