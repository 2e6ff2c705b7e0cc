#pragma once

#include "platform/runtime/time/Frames.h"
#include "platform/ui/containers/Group.h"
#include "platform/ui/containers/ScrollMotion.h"

namespace platform {

class ScrollBar;

/// Auto scrolls content that does not fit; On lets the finger pull even content that does.
enum class ScrollPolicy { Auto, On, Off };
constexpr auto wordsOf(ScrollPolicy)
{
    return std::array{"auto", "on", "off"};
}

/// Where in the viewport an element lines up when scrolling comes to rest.
enum class ScrollSnappingMode { None, LeadingEdge, Center, TrailingEdge };

/// Scrolls a group, its viewport, by finger, wheel and keys. The viewport gets the scroller's size.
///
/// A press that turns into a drag, or that stops a fling, is cancelled for the content (PRESS_CANCELED). Of
/// nested scrollers, the innermost that can move the way the finger goes takes the drag.
///
/// Styles: "horizontalScrollPolicy", "verticalScrollPolicy".
class Scroller : public UIComponent {
    REFLECT(Scroller, "platform.ui", UIComponent)
public:
    Scroller();

    const std::shared_ptr<Group>& viewport() const { return _viewport; }
    void setViewport(std::shared_ptr<Group> viewport);

    void setHorizontalScrollPolicy(ScrollPolicy policy) { setStyle("horizontalScrollPolicy", policy); }
    void setVerticalScrollPolicy(ScrollPolicy policy) { setStyle("verticalScrollPolicy", policy); }
    ScrollSnappingMode scrollSnappingMode() const { return _snappingMode; }
    void setScrollSnappingMode(ScrollSnappingMode mode) { _snappingMode = mode; }
    /// A swipe then moves on by exactly one viewport.
    bool pageScrollingEnabled() const { return _pageScrolling; }
    void setPageScrollingEnabled(bool enabled) { _pageScrolling = enabled; }
    /// Bars float above the content; this asks for the room of those whose policy is On.
    bool measuredSizeIncludesScrollBars() const { return _measuredSizeIncludesScrollBars; }
    void setMeasuredSizeIncludesScrollBars(bool include);

    /// Null until the content first moves that way.
    ScrollBar* horizontalScrollBar() const { return _axes[0].bar.get(); }
    ScrollBar* verticalScrollBar() const { return _axes[1].bar.get(); }

    /// Glides to an element at any depth of the viewport, once the frame's layout is done.
    void ensureElementIsVisible(DisplayObject* element);
    /// Ends a fling or a glide where it is.
    void stopScrolling();

protected:
    /// Null for no bar.
    virtual std::shared_ptr<ScrollBar> createScrollBar(Qt::Orientation axis) const;

    QSizeF measure() override;
    void updateDisplayList(QSizeF size) override;
    void styleChanged(StyleName name) override;

private:
    struct Axis {
        Qt::Orientation orientation;
        ScrollMotion motion;
        std::shared_ptr<ScrollBar> bar;
    };
    struct Touch {
        QPointF start;
        QPointF last;
        QPointF startPosition;
        VelocityTracker tracker;
        bool dragging = false;
    };

    ScrollPolicy policy(Qt::Orientation axis) const;
    ScrollRange range(Qt::Orientation axis) const;
    double scrollPosition(Qt::Orientation axis) const { return along(axis, _viewport->scrollPosition()); }
    bool canScroll(Qt::Orientation axis) const;
    bool hasRoom(Qt::Orientation axis, double direction) const;
    bool isMoving() const;

    void onPress(MouseEvent& event);
    void onMove(MouseEvent& event);
    void onRelease(MouseEvent& event);
    void onWheel(MouseEvent& event);
    void onKey(KeyboardEvent& event);
    void onFocus(FocusEvent& event);
    void onLeavingStage();
    void onFrame();

    bool claimsDrag(QPointF travel) const;
    void endTouch();
    void letGo(Axis& axis, double velocity, double startPosition);
    bool scrollBy(Axis& axis, double distance);
    double snapped(Qt::Orientation axis, double position) const;
    void animate();
    void scrollTo(Axis& axis, double position);
    void afterLayout();
    const DisplayObject& withItsOwn(const DisplayObject& element) const;
    std::pair<double, double> coveredEnds() const;
    void reveal(const DisplayObject& element, double margin);
    void removeBars();
    void updateBars();

    std::shared_ptr<Group> _viewport;
    std::array<Axis, 2> _axes{{{Qt::Horizontal, {}, {}}, {Qt::Vertical, {}, {}}}};
    std::optional<Touch> _touch;
    std::optional<Milliseconds> _lastStep;
    Weak<DisplayObject> _wanted;
    EndOfFrameCall _afterLayout{[this] { afterLayout(); }};
    ScrollSnappingMode _snappingMode = ScrollSnappingMode::None;
    bool _pageScrolling = false;
    bool _measuredSizeIncludesScrollBars = true;
};

} // namespace platform
