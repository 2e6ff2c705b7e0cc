#include "platform/ui/display/DisplayObject.h"

#include "platform/runtime/Runtime.h"
#include "platform/ui/display/Compositor.h"
#include "platform/ui/display/Stage.h"

#include <QGraphicsEffect>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QRegion>
#include <QtMath>

#include <algorithm>
#include <ranges>

namespace platform {

class DisplayObject::Item : public QGraphicsItem {
public:
    explicit Item(const DisplayObject& object) : _object(object)
    {
        setFlag(ItemHasNoContents);
        setAcceptedMouseButtons(Qt::NoButton);
    }

    void setBounds(const QRectF& bounds)
    {
        if (bounds == _bounds)
            return;
        prepareGeometryChange();
        _bounds = bounds;
    }
    QRectF boundingRect() const override { return _bounds; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        guarded([&] {
            // Its repaints take a clipping group to paint no more than its box, its own graphics included.
            const bool clips = flags() & ItemClipsChildrenToShape;
            if (clips) {
                painter->save();
                painter->setClipRect(_bounds, Qt::IntersectClip);
            }
            _object.paint(*painter);
            _object._graphics.paint(*painter);
            if (clips)
                painter->restore();
        });
    }

private:
    const DisplayObject& _object;
    QRectF _bounds;
};

namespace {

QRectF unite(const QRectF& one, const QRectF& other)
{
    return one.isEmpty() ? other : other.isEmpty() ? one : one | other;
}

bool isDrawn(const QGraphicsItem& item)
{
    return item.scene() && item.isVisible() && item.effectiveOpacity() > 0;
}

QRectF withEffect(const QGraphicsItem& item, const QRectF& area)
{
    const auto* effect = item.graphicsEffect();
    return effect && effect->isEnabled() && !area.isEmpty() ? effect->boundingRectFor(area) : area;
}

/// Where on the scene the item shows `area`, given in its own coordinates: through its own effect, then the
/// transforms, clips and effects of those above it.
QRectF onScene(const QGraphicsItem& item, QRectF area)
{
    if (area.isEmpty() || !isDrawn(item))
        return {};
    area = withEffect(item, area);
    for (const QGraphicsItem* level = &item;;) {
        area = level->mapRectToParent(area);
        level = level->parentItem();
        if (!level)
            return area;
        if (level->flags() & QGraphicsItem::ItemClipsChildrenToShape)
            area &= level->boundingRect();
        area = withEffect(*level, area);
    }
}

/// What the item paints itself, in its own coordinates. Smoothing touches the dots beside an edge, as Qt's
/// own repaints allow for; a clipping group paints no more than its box.
QRectF ownAreaOf(const QGraphicsItem& item)
{
    if (item.flags() & QGraphicsItem::ItemHasNoContents)
        return {};
    if (item.flags() & QGraphicsItem::ItemClipsChildrenToShape)
        return item.boundingRect();
    return item.boundingRect().adjusted(-2, -2, 2, 2);
}

/// What the item and those below it paint, in its own coordinates, before its own effect. The walk goes by
/// Qt's items, so that it meets the focus mark and the embedded editors as well.
QRectF extentOf(const QGraphicsItem& item)
{
    QRectF area = ownAreaOf(item);
    // Nothing below a clipping group reaches out of its box.
    if (!area.isEmpty() && item.flags() & QGraphicsItem::ItemClipsChildrenToShape)
        return area;
    for (const QGraphicsItem* child : item.childItems()) {
        if (!child->isVisibleTo(&item) || child->opacity() <= 0)
            continue;
        const QRectF below = withEffect(*child, extentOf(*child));
        if (!below.isEmpty())
            area = unite(area, child->mapRectToParent(below));
    }
    if (item.flags() & QGraphicsItem::ItemClipsChildrenToShape)
        area &= item.boundingRect();
    return area;
}

} // namespace

/// What few objects have.
struct DisplayObject::Effects {
    ColorTransform colorTransform;
    Filters filters;
    std::shared_ptr<DisplayObject> mask;
    /// The object whose mask this one is.
    Weak<DisplayObject> masked;
    bool cacheAsBitmap = false;
};

DisplayObject::DisplayObject() : _item(std::make_unique<Item>(*this)) {}

DisplayObject::~DisplayObject()
{
    // Qt would delete the children's items with ours, but a child may live on.
    for (const auto& child : _children | std::views::reverse) {
        child->_parent = nullptr;
        child->detachItem();
    }
}

int DisplayObject::childIndex(const DisplayObject* child) const
{
    const auto found = std::ranges::find_if(_children, [&](const auto& own) { return own.get() == child; });
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

bool DisplayObject::contains(const DisplayObject* other) const
{
    while (other && other != this)
        other = other->_parent;
    return other;
}

void DisplayObject::addChild(std::shared_ptr<DisplayObject> child)
{
    addChildAt(std::move(child), numChildren());
}

void DisplayObject::addChildAt(std::shared_ptr<DisplayObject> child, int index)
{
    if (!child || child->contains(this))
        throw ArgumentError("A child must exist, and cannot hold its own parent.");
    if (index < 0 || index > numChildren())
        throw RangeError("The child index is out of bounds.");

    const auto guard = keepAlive();
    const QGraphicsScene* formerScene = child->_item->scene();
    QRectF before;
    if (child->_parent == this) {
        before = child->shownArea();
        std::erase(_children, child);
    } else {
        child->removeFromParent();
    }
    index = std::min(index, numChildren());
    const bool appended = index == numChildren() && !child->_parent;
    _children.insert(_children.begin() + index, child);
    child->_parent = this;
    child->_item->setParentItem(_item.get());
    child->renewTransformsBelowEffects();
    if (child->_item->scene() != formerScene)
        child->renewPicturesBelowEffects();
    restack(appended ? index : 0);
    child->repaintScene(before, child->shownArea());
    child->updateMaskedObjects(); // a mask that moves elsewhere lets through another part
    childrenChanged();
    if (_stage)
        child->enterStage(_stage);
}

void DisplayObject::removeChild(DisplayObject* child)
{
    if (!child || child->_parent != this)
        return;
    const auto guard = keepAlive();
    const auto leaving = _children[childIndex(child)];
    if (_stage)
        _stage->releaseInput(*child);
    child->announceLeaving();
    if (child->_parent != this) // a listener has moved it already
        return;
    child->repaintScene(child->shownArea(), {}); // while it still has a scene
    std::erase(_children, leaving);
    child->_parent = nullptr;
    child->leaveStage();
    child->detachItem();
    child->updateMaskedObjects();
    childrenChanged();
}

void DisplayObject::removeChildren()
{
    const auto guard = keepAlive();
    for (const Children children = _children; const auto& child : children | std::views::reverse)
        removeChild(child.get());
}

void DisplayObject::removeFromParent()
{
    if (_parent)
        _parent->removeChild(this);
}

// Listeners may rebuild the tree at any point of these walks, so each step checks that it still applies.
void DisplayObject::enterStage(Stage* stage)
{
    if (_stage)
        return;
    _stage = stage;
    enteringStage();
    if (_stage)
        dispatchEvent(ADDED_TO_STAGE);
    for (const Children children = _children; const auto& child : children) {
        if (_stage && child->_parent == this)
            child->enterStage(stage);
    }
    if (_stage)
        enteredStage();
}

void DisplayObject::announceLeaving()
{
    if (!_stage || std::exchange(_leaving, true))
        return;
    dispatchEvent(REMOVED_FROM_STAGE);
    for (const Children children = _children; const auto& child : children) {
        if (child->_parent == this)
            child->announceLeaving();
    }
}

void DisplayObject::leaveStage()
{
    _stage = nullptr;
    _leaving = false;
    for (const auto& child : _children)
        child->leaveStage();
}

void DisplayObject::detachItem()
{
    if (auto* scene = _item->scene())
        scene->removeItem(_item.get());
    _item->setParentItem(nullptr);
}

void DisplayObject::restack(int from)
{
    double z = from > 0 ? _children[from - 1]->_item->zValue() : 0;
    for (const auto& child : _children | std::views::drop(from))
        child->_item->setZValue(++z);
}

void DisplayObject::moveTo(QPointF position)
{
    position = {std::isfinite(position.x()) ? position.x() : 0,
                std::isfinite(position.y()) ? position.y() : 0};
    if (std::exchange(_position, position) == position)
        return;
    // A move takes what is below the object along as it is: its extent is worked out once.
    const QRectF extent = isDrawn(*_item) ? extentOf(*_item) : QRectF();
    const QRectF before = onScene(*_item, extent);
    placeItem();
    repaintScene(before, onScene(*_item, extent));
    updateMaskedObjects();
}

void DisplayObject::setActualSize(QSizeF size)
{
    const auto extent = [](double value) { return std::isfinite(value) && value > 0 ? value : 0; };
    const QSizeF former = std::exchange(_size, {extent(size.width()), extent(size.height())});
    if (former == _size)
        return;
    const auto guard = keepAlive();
    sizeChanged(former);
    repaint();
    dispatchEvent(RESIZE);
}

void DisplayObject::setRotation(double degrees)
{
    _rotation = degrees;
    changeShown([&] {
        _item->setRotation(degrees);
        renewTransformsBelowEffects();
    });
    updateMaskedObjects();
}

void DisplayObject::setScrollOffset(std::optional<QPointF> offset)
{
    if (std::exchange(_scrollOffset, offset) == offset)
        return;
    changeShown([&] {
        _item->setFlag(QGraphicsItem::ItemClipsChildrenToShape, offset.has_value());
        updateItemBounds();
        placeItem();
        if (_item->graphicsEffect()) // its picture of what the box shows
            _item->update();
    });
    updateMaskedObjects();
}

void DisplayObject::placeItem()
{
    _item->setPos(_position - bounds().topLeft());
    renewTransformsBelowEffects();
}

// Qt works an item's place on the scene out when it next needs it, and only then marks its children's as
// stale. While it paints it does so level by level, but not below an effect that shows the picture it keeps:
// the children there kept their former places, and when the picture was made again they were drawn there, out
// of it. So each move brings the effects below up to date at once, which marks their children.
void DisplayObject::renewTransformsBelowEffects() const
{
    if (_item->graphicsEffect())
        _item->sceneTransform();
    for (const auto& child : _children)
        child->renewTransformsBelowEffects();
}

// Qt keeps the picture of an effect's source through a time off the scene, though what it holds may have
// changed meanwhile without a scene to tell.
void DisplayObject::renewPicturesBelowEffects() const
{
    if (_item->graphicsEffect())
        _item->update();
    for (const auto& child : _children)
        child->renewPicturesBelowEffects();
}

QRectF DisplayObject::stageBounds() const
{
    return _item->mapRectToScene(bounds());
}
QPointF DisplayObject::globalToLocal(QPointF point) const
{
    return _item->mapFromScene(point);
}

void DisplayObject::setVisible(bool visible)
{
    if (std::exchange(_visible, visible) == visible)
        return;
    updateItemVisibility();
    if (_stage && !visible)
        _stage->releaseInput(*this);
}

void DisplayObject::updateItemVisibility()
{
    changeShown([&] { _item->setVisible(_visible && !effects().masked); });
}

bool DisplayObject::isShowing() const
{
    return _stage && _item->isVisible();
}

bool DisplayObject::isLeavingStage() const
{
    for (const DisplayObject* object = this; object; object = object->_parent) {
        if (object->_leaving)
            return true;
    }
    return false;
}

void DisplayObject::setAlpha(double alpha)
{
    _alpha = alpha;
    updateOpacity();
}

void DisplayObject::setDimming(double factor)
{
    _dimming = factor;
    updateOpacity();
}

void DisplayObject::setCovered(bool covered)
{
    _covered = covered;
    updateOpacity();
}

/// Qt draws no fully transparent item, nor its children.
void DisplayObject::updateOpacity()
{
    const double opacity = _covered ? 0 : _alpha * _dimming;
    if (opacity != _item->opacity())
        changeShown([&] { _item->setOpacity(opacity); });
}

const DisplayObject::Effects& DisplayObject::effects() const
{
    static const Effects none;
    return _effects ? *_effects : none;
}

DisplayObject::Effects& DisplayObject::editEffects()
{
    if (!_effects)
        _effects = std::make_unique<Effects>();
    return *_effects;
}

const ColorTransform& DisplayObject::colorTransform() const
{
    return effects().colorTransform;
}

void DisplayObject::setColorTransform(const ColorTransform& transform)
{
    if (transform != colorTransform())
        changeEffects([&] { editEffects().colorTransform = transform; });
}

const Filters& DisplayObject::filters() const
{
    return effects().filters;
}

void DisplayObject::setFilters(Filters filters)
{
    if (filters == this->filters())
        return;
    for (const auto& filter : this->filters())
        filter->removeEventListeners(this);
    for (const auto& filter : filters)
        filter->addEventListener(Event::CHANGE, this, &DisplayObject::filterChanged);
    changeEffects([&] { editEffects().filters = std::move(filters); });
}

bool DisplayObject::cacheAsBitmap() const
{
    return effects().cacheAsBitmap;
}

void DisplayObject::setCacheAsBitmap(bool cache)
{
    if (cache != cacheAsBitmap())
        changeEffects([&] { editEffects().cacheAsBitmap = cache; });
}

const std::shared_ptr<DisplayObject>& DisplayObject::mask() const
{
    return effects().mask;
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask)
{
    const auto assign = [](const std::shared_ptr<DisplayObject>& mask, DisplayObject* masked) {
        if (!mask)
            return;
        mask->editEffects().masked = masked;
        mask->updateItemVisibility();
    };
    assign(this->mask(), nullptr);
    assign(mask, this);
    changeEffects([&] { editEffects().mask = std::move(mask); });
}

QPainterPath DisplayObject::maskArea() const
{
    return mask()->filledArea(*this);
}

QPainterPath DisplayObject::filledArea(const DisplayObject& space) const
{
    QPainterPath area = _item->mapToItem(space._item.get(), _graphics.filledArea());
    for (const auto& child : _children) {
        if (child->_visible)
            area |= child->filledArea(space);
    }
    return area;
}

void DisplayObject::changeEffects(const std::function<void()>& change)
{
    changeShown([&] {
        change();
        updateCompositor();
    });
}

// The filter's reach may have changed with its parameters already; where its effect painted last is
// repainted all the same.
void DisplayObject::filterChanged()
{
    changeEffects([] {});
}

/// Only as a part of a change of what the object shows.
void DisplayObject::updateCompositor()
{
    auto* compositor = static_cast<Compositor*>(_item->graphicsEffect());
    if (!cacheAsBitmap() && !mask() && filters().empty() && colorTransform() == ColorTransform())
        _item->setGraphicsEffect(nullptr);
    else if (compositor)
        compositor->invalidate();
    else
        _item->setGraphicsEffect(new Compositor(*this));
}

void DisplayObject::updateMaskedObjects()
{
    if (mask())
        changeEffects([] {});
    for (const auto* object = this; object; object = object->_parent) {
        if (object->_effects && object->_effects->masked)
            object->_effects->masked->changeEffects([] {});
    }
}

void DisplayObject::repaint()
{
    const QRectF before = onScene(*_item, ownAreaOf(*_item));
    const bool painted = updateItemBounds();
    repaintScene(before, onScene(*_item, ownAreaOf(*_item)));
    // For the picture that its own effect keeps of it, which a clipping group's new box changes as well.
    if (painted || _scrollOffset)
        _item->update();
    updateMaskedObjects();
}

bool DisplayObject::updateItemBounds()
{
    const QRectF painted = unite(_graphics.bounds(), paintedBounds());
    _item->setBounds(_scrollOffset ? bounds() : painted);
    // Qt clips the repaints of a clipping item's children to it only when the item itself is painted.
    _item->setFlag(QGraphicsItem::ItemHasNoContents, painted.isEmpty() && !_scrollOffset);
    return !painted.isEmpty();
}

QRectF DisplayObject::shownArea() const
{
    return isDrawn(*_item) ? onScene(*_item, extentOf(*_item)) : QRectF();
}

// Qt's own account of what to repaint leaves out what an effect paints beyond the items below it, and all
// that an item without contents covers: so the display list keeps its own, for every change.
void DisplayObject::changeShown(const std::function<void()>& change)
{
    const QRectF before = shownArea();
    change();
    repaintScene(before, shownArea());
}

void DisplayObject::repaintScene(const QRectF& before, const QRectF& after) const
{
    auto* scene = _item->scene();
    const auto repaintArea = [scene](const QRectF& area) {
        if (scene && !area.isEmpty()) // an empty rectangle would stand for the whole scene
            scene->update(area);
    };
    repaintArea(before);
    repaintArea(after);
    // An effect works its picture out anew from all that it holds, and so may change all that it painted: its
    // own and those of the effects above, which keep a picture of what lies below them, even when nothing
    // shows them at the moment.
    for (const QGraphicsItem* level = _item.get(); level; level = level->parentItem()) {
        auto* compositor = static_cast<Compositor*>(level->graphicsEffect());
        if (!compositor)
            continue;
        if (level != _item.get())
            compositor->update();
        repaintArea(compositor->painted());
    }
}

void DisplayObject::addOpaqueArea(QRegion& area, const QRectF& clip) const
{
    // Only what Qt paints as it is: an effect, a translucency or a turn changes the dots.
    if (!_item->isVisible() || _item->opacity() < 1 || _item->graphicsEffect() || _rotation != 0)
        return;
    const QRectF shown = _scrollOffset ? clip & stageBounds() : clip;
    const QRectF opaque = _item->mapRectToScene(opaqueBounds()) & shown;
    const QPoint topLeft(qCeil(opaque.left()), qCeil(opaque.top()));
    const QPoint bottomRight(qFloor(opaque.right()), qFloor(opaque.bottom()));
    if (topLeft.x() < bottomRight.x() && topLeft.y() < bottomRight.y())
        area += QRect(topLeft, bottomRight - QPoint(1, 1));
    for (const auto& child : _children)
        child->addOpaqueArea(area, shown);
}

DisplayObject* DisplayObject::hitTest(QPointF stagePoint)
{
    if (!_item->isVisible())
        return nullptr;
    const QPointF point = globalToLocal(stagePoint);
    if ((_scrollOffset && !bounds().contains(point)) || (mask() && !maskArea().contains(point)))
        return nullptr;

    DisplayObject* hit = nullptr;
    for (auto child = _children.rbegin(); !hit && child != _children.rend(); ++child)
        hit = (*child)->hitTest(stagePoint);
    if (!hit || !_mouseChildren)
        hit = _mouseEnabled && (hit || isHitAt(point)) ? this : nullptr;
    // A disabled object still covers what lies behind it, and a drag that starts on it still scrolls.
    return hit && !enabled() ? _parent : hit;
}

void DisplayObject::setFocus()
{
    if (_stage)
        _stage->focusManager().setFocus(this);
}

bool DisplayObject::hasFocus() const
{
    return _stage && _stage->focusManager().focus() == this;
}

QGraphicsItem& DisplayObject::sceneItem() const
{
    return *_item;
}

} // namespace platform
