#pragma once

#include "platform/runtime/events/EventDispatcher.h"
#include "platform/ui/display/Filters.h"
#include "platform/ui/display/Graphics.h"
#include "platform/ui/display/InputEvents.h"

#include <QPointF>
#include <QRectF>

class QGraphicsItem;
class QRegion;

namespace platform {

class Stage;
class UIComponent;

/// A node of the display list: a drawing, with children in front of it. Behind it stands one item of a Qt
/// graphics scene, which transforms, clips and repaints.
class DisplayObject : public EventDispatcher {
    REFLECT(DisplayObject, "platform.ui", Object)
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    /// Parents hear these two before their children. REMOVED_FROM_STAGE comes while `stage()` still answers.
    static constexpr EventType<Event> ADDED_TO_STAGE{"addedToStage"};
    static constexpr EventType<Event> REMOVED_FROM_STAGE{"removedFromStage"};
    static constexpr EventType<Event> RESIZE{"resize"};

    DisplayObject();
    ~DisplayObject() override;

    // The tree

    DisplayObject* parent() const { return _parent; }
    Stage* stage() const { return _stage; }
    const Children& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    /// -1 for an object that is no child.
    int childIndex(const DisplayObject* child) const;
    /// Whether the other is this object or lies below it.
    bool contains(const DisplayObject* other) const;

    /// Takes the child from its former parent. An own child only changes its place, and stays on the stage.
    void addChild(std::shared_ptr<DisplayObject> child);
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);
    /// Does nothing for an object that is no child.
    void removeChild(DisplayObject* child);
    void removeChildren();
    void removeFromParent();

    /// The nearest object above this one that is a T.
    template<class T>
    T* ancestor() const
    {
        auto* match = dynamic_cast<T*>(_parent);
        return match || !_parent ? match : _parent->ancestor<T>();
    }
    virtual UIComponent* asComponent() { return nullptr; }

    // Geometry, in the parent's pixels

    double x() const { return _position.x(); }
    double y() const { return _position.y(); }
    QPointF position() const { return _position; }
    double width() const { return _size.width(); }
    double height() const { return _size.height(); }
    QSizeF size() const { return _size; }
    virtual void setX(double x) { moveTo({x, y()}); }
    virtual void setY(double y) { moveTo({x(), y}); }
    virtual void setWidth(double width) { setActualSize({width, height()}); }
    virtual void setHeight(double height) { setActualSize({width(), height}); }
    /// Place and size as a layout or an animation gives them: no layout is asked to run again.
    void moveTo(QPointF position);
    void setActualSize(QSizeF size);

    /// In degrees, clockwise around the object's origin.
    double rotation() const { return _rotation; }
    void setRotation(double degrees);

    /// With a scroll offset the object shows only its own size, from that point of its content on.
    const std::optional<QPointF>& scrollOffset() const { return _scrollOffset; }
    void setScrollOffset(std::optional<QPointF> offset);
    /// The object's box in its own coordinates, which are those of its children.
    QRectF bounds() const { return {_scrollOffset.value_or(QPointF()), _size}; }
    QRectF stageBounds() const;
    QPointF globalToLocal(QPointF point) const;

    // Appearance

    Graphics& graphics() { return _graphics; }
    const Graphics& graphics() const { return _graphics; }

    bool visible() const { return _visible; }
    virtual void setVisible(bool visible);
    /// On the stage, and visible with all its ancestors.
    bool isShowing() const;
    /// While it or an ancestor is being told of REMOVED_FROM_STAGE.
    bool isLeavingStage() const;
    double alpha() const { return _alpha; }
    virtual void setAlpha(double alpha);
    /// While something opaque covers it whole, it and its children are not drawn; they still take part in
    /// layout and input, and count as showing.
    void setCovered(bool covered);

    const ColorTransform& colorTransform() const;
    void setColorTransform(const ColorTransform& transform);
    const Filters& filters() const;
    void setFilters(Filters filters);
    bool cacheAsBitmap() const;
    void setCacheAsBitmap(bool cache);
    /// The object shows, and is hit, only where the mask or its children fill something. The mask needs a
    /// place in the tree, and is not drawn itself.
    const std::shared_ptr<DisplayObject>& mask() const;
    void setMask(std::shared_ptr<DisplayObject> mask);
    /// What the mask lets through, in this object's coordinates.
    QPainterPath maskArea() const;

    /// What a person reads on this very object.
    virtual QString shownText() const { return {}; }

    // Input

    /// A disabled object and all below it take neither pointer nor focus.
    virtual bool enabled() const { return true; }
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool enabled) { _mouseEnabled = enabled; }
    /// When false, a hit on a child counts as a hit on this object.
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool enabled) { _mouseChildren = enabled; }
    bool tabEnabled() const { return _tabEnabled; }
    void setTabEnabled(bool enabled) { _tabEnabled = enabled; }
    bool tabChildren() const { return _tabChildren; }
    void setTabChildren(bool enabled) { _tabChildren = enabled; }

    /// The object at or below this one that a press at the point would reach.
    DisplayObject* hitTest(QPointF stagePoint);
    virtual void setFocus();
    bool hasFocus() const;
    /// True for an object that embeds one of Qt's editors: a press focuses it, and Qt's own input reaches it.
    virtual bool embedsEditor() const { return false; }

    QGraphicsItem& sceneItem() const;

protected:
    /// For objects that paint more than `graphics()`, behind it: say where, paint, and call `repaint` on a
    /// change.
    virtual QRectF paintedBounds() const { return {}; }
    virtual void paint(QPainter&) const {}
    void repaint();
    /// Where the object's own painting is opaque, so that nothing behind it shows.
    virtual QRectF opaqueBounds() const { return _graphics.opaqueBounds(); }

    /// Whether the point, in the object's own coordinates, lies on the object itself.
    virtual bool isHitAt(QPointF point) const { return _graphics.contains(point); }
    /// A factor on `alpha()` that belongs to the object's state, not to its user.
    void setDimming(double factor);

    virtual void childrenChanged() {}
    virtual void sizeChanged(QSizeF /*former*/) {}
    /// Before ADDED_TO_STAGE, and after all children have had theirs.
    virtual void enteringStage() {}
    virtual void enteredStage() {}

    EventDispatcher* eventParent() const override { return _parent; }

private:
    friend class Stage;
    class Item;
    struct Effects;

    void enterStage(Stage* stage);
    void announceLeaving();
    void leaveStage();
    void detachItem();
    void restack(int from);
    void placeItem();
    void renewTransformsBelowEffects() const;
    void renewPicturesBelowEffects() const;
    /// False when the object paints nothing of its own.
    bool updateItemBounds();
    /// Where on the scene the object and those below it show, effects included.
    QRectF shownArea() const;
    /// Runs a change of what the object shows, and repaints where it showed before and where it shows now.
    void changeShown(const std::function<void()>& change);
    void repaintScene(const QRectF& before, const QRectF& after) const;
    void updateItemVisibility();
    void updateOpacity();
    const Effects& effects() const;
    Effects& editEffects();
    void changeEffects(const std::function<void()>& change);
    void filterChanged();
    void updateCompositor();
    void updateMaskedObjects();
    /// What this object and those below it hide of the stage, as far as their painting is plain.
    void addOpaqueArea(QRegion& area, const QRectF& clip) const;
    QPainterPath filledArea(const DisplayObject& space) const;

    std::unique_ptr<Item> _item;
    // Both are cleared before what they point at can die: a parent owns its children.
    DisplayObject* _parent = nullptr;
    Stage* _stage = nullptr;
    Children _children;
    Graphics _graphics{[this] { repaint(); }};
    std::unique_ptr<Effects> _effects;

    QPointF _position;
    QSizeF _size{0, 0};
    std::optional<QPointF> _scrollOffset;
    double _rotation = 0;
    double _alpha = 1;
    double _dimming = 1;
    bool _covered = false;
    bool _visible = true;
    bool _leaving = false;
    bool _mouseEnabled = true;
    bool _mouseChildren = true;
    bool _tabEnabled = false;
    bool _tabChildren = true;
};

} // namespace platform
