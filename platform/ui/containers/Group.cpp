/*
 * Keeps child components under an exchangeable layout and turns layout results into a content size
 * and scroll state that a scroller can use. Measuring and arranging both pass the elements that
 * take part in layout to the layout object; a change of children or of the layout only
 * invalidates, and the work follows in measure and updateDisplayList. The scroll position is kept
 * exactly as given, while the offset that shifts the picture exists only with clipping on and is
 * rounded to whole pixels.
 */
#include "platform/ui/containers/Group.h"

#include "platform/runtime/core/Error.h"

#include <QPainter>

#include <algorithm>

namespace platform {
namespace {

Layout::Items inLayout(const Elements& elements)
{
    Layout::Items items;
    for (const auto& element : elements) {
        if (element->includeInLayout())
            items.push_back(element.get());
    }
    return items;
}

} // namespace

Group::Group()
{
    setLayout(std::make_shared<BasicLayout>());
}

// Drops what is no longer wanted first, then walks the new order and moves or inserts only where
// the child at an index differs. From A, B, C to C, A: B goes, C is put at 0, and A is then
// already at 1.
void Group::setContent(Elements content)
{
    const auto guard = keepAlive();
    for (const auto& element : elements()) {
        if (std::ranges::find(content, element) == content.end())
            removeElement(element.get());
    }
    for (int index = 0; const auto& element : content) {
        if (index >= numElements() || elementAt(index) != element.get())
            addElementAt(element, std::min(index, numElements()));
        ++index;
    }
}

Elements Group::elements() const
{
    Elements elements;
    elements.reserve(children().size());
    for (const auto& child : children()) {
        // The aliasing pointer shares ownership of the child, so a caller's list keeps it alive.
        if (UIComponent* component = child->asComponent())
            elements.emplace_back(child, component);
    }
    return elements;
}

UIComponent* Group::elementAt(int index) const
{
    if (index < 0 || index >= numElements())
        throw RangeError("The element index is out of bounds.");
    return children()[index]->asComponent();
}

void Group::setLayout(std::shared_ptr<Layout> layout)
{
    if (!layout)
        throw ArgumentError("A group needs a layout.");
    _layout = std::move(layout);
    // The target must be set before the invalidation, which goes to it.
    _layout->_target = this;
    _layout->invalidateTarget();
}

void Group::setClipAndEnableScrolling(bool clip)
{
    // On whole pixels, which keeps text and edges crisp.
    setScrollOffset(clip ? std::optional<QPointF>(scrollPosition().toPoint()) : std::nullopt);
}

void Group::setScrollPosition(QPointF position)
{
    if (position == scrollPosition())
        return;
    const auto guard = keepAlive();
    // The offset moves before the properties are announced, so their listeners find the picture
    // already scrolled; a position of 10.4 shows at 10 but is kept as 10.4.
    if (clipAndEnableScrolling())
        setScrollOffset(position.toPoint());
    changeProperty("horizontalScrollPosition", _horizontalScrollPosition, position.x());
    changeProperty("verticalScrollPosition", _verticalScrollPosition, position.y());
    scrollPositionChanged();
}

std::vector<QRectF> Group::elementBoundsAround(Qt::Orientation, double) const
{
    std::vector<QRectF> boxes;
    for (const UIComponent* element : inLayout(elements()))
        boxes.emplace_back(element->position(), element->size());
    return boxes;
}

void Group::setContentSize(QSizeF size)
{
    changeProperty("contentWidth", _contentWidth, size.width());
    changeProperty("contentHeight", _contentHeight, size.height());
}

QColor Group::backgroundFill() const
{
    const auto color = style<std::optional<Rgb>>("backgroundColor");
    return color ? toColor(*color, style("backgroundAlpha", 1.0)) : QColor();
}

void Group::updateBackground()
{
    if (const QColor fill = backgroundFill(); std::exchange(_background, fill) != fill)
        repaint();
}

void Group::commitProperties()
{
    setDimming(enabled() ? 1 : style("disabledAlpha", 0.5));
}

QSizeF Group::measure()
{
    return _layout->measure(inLayout(elements()));
}

void Group::updateDisplayList(QSizeF size)
{
    updateBackground();
    const Elements all = elements(); // also keeps them alive through their resize listeners
    // This copy keeps the layout alive should arranging lead to setLayout.
    const auto layout = _layout;
    setContentSize(layout->arrange(inLayout(all), size));
    for (const auto& element : all) {
        // Visible elements outside the layout keep their place but still need a size.
        if (!element->includeInLayout() && element->visible())
            element->setActualSize(element->preferredSize());
    }
}

void Group::styleChanged(StyleName name)
{
    UIComponent::styleChanged(name);
    if (name == "disabledAlpha")
        invalidateProperties();
}

void Group::childrenChanged()
{
    invalidateSize();
    invalidateDisplayList();
}

QRectF Group::paintedBounds() const
{
    // A fill with zero alpha paints nothing, yet isHitAt still counts it as a background.
    return _background.isValid() && _background.alpha() > 0 ? bounds() : QRectF();
}

void Group::paint(QPainter& painter) const
{
    if (_background.isValid())
        fillBox(painter, bounds(), _background);
}

bool Group::isHitAt(QPointF point) const
{
    const auto listens = [this](auto... types) { return (hasEventListener(types) || ...); };
    if (graphics().contains(point))
        return true;
    return bounds().contains(point)
           && (_background.isValid()
               || (_mouseEnabledWhereTransparent
                   && listens(MouseEvent::CLICK, MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP)));
}

} // namespace platform
