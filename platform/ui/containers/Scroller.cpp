/*
 * Scrolls a viewport along two axes: a dragging finger sets the position directly, while wheel,
 * keys, focus and release give an axis a motion that onFrame() advances until both axes rest.
 * While _touch is set, the stage listeners are in place, wheel and key steps are refused and
 * layout leaves the position alone. animate() has to follow a change of motions, as it starts the
 * frame steps or tidies up. What depends on the content's size waits for afterLayout(), which
 * reveals the wanted element, brings resting content into range and places the bars.
 */
#include "platform/ui/containers/Scroller.h"

#include "platform/ui/containers/ScrollBar.h"
#include "platform/ui/display/Stage.h"

#include <QRegion>

#include <cmath>

namespace platform {
namespace {

// In density units, and in those a second.
constexpr double TOUCH_SLOP = 8;
// The way of one wheel step or arrow key, and the overlap that Page Up and Page Down leave.
constexpr double LINE_STEP = 56;
constexpr double FOCUS_MARGIN = 16;
constexpr double BAR_INSET = 2;
/// Content that creeps slower than this looks still, so a press on it is meant for it.
constexpr double CATCH_SPEED = 120;

/// Hears an event before the content can stop it. The handler has to pass over the bubbling phase.
void intercept(EventDispatcher& source, EventType<MouseEvent> type, Scroller* scroller,
               void (Scroller::*handler)(MouseEvent&))
{
    // A scroller inside one other gets 2 and the outer one 1, so on the stage, where both listen,
    // the inner one can capture the pointer before the outer one asks for it. In the constructor
    // there is no ancestor yet, which does no harm because each scroller listens on itself there.
    int depth = 0; // inner scrollers first
    for (const Scroller* outer = scroller; outer; outer = outer->ancestor<Scroller>())
        ++depth;
    // The capturing listener hears events on their way down to the content, the other one those
    // aimed at the source itself.
    for (const bool useCapture : {true, false})
        source.addEventListener(type, scroller, handler, {.useCapture = useCapture, .priority = depth});
}

} // namespace

Scroller::Scroller()
{
    intercept(*this, MouseEvent::MOUSE_DOWN, this, &Scroller::onPress);
    // This and the keys are heard after the content, which can keep an event for itself by
    // preventing its default.
    addEventListener(MouseEvent::MOUSE_WHEEL, this, &Scroller::onWheel);
    addEventListener(KeyboardEvent::KEY_DOWN, this, &Scroller::onKey);
    addEventListener(FocusEvent::FOCUS_IN, this, &Scroller::onFocus);
    addEventListener(REMOVED_FROM_STAGE, this, &Scroller::onLeavingStage);
}

void Scroller::setViewport(std::shared_ptr<Group> viewport)
{
    if (viewport == _viewport)
        return;
    // Touch and motions hold positions and speeds that belong to the former viewport, so they end
    // before the exchange; otherwise the next move or frame would apply them to the new content.
    endTouch();
    stopScrolling();
    removeBars();
    if (const auto former = std::exchange(_viewport, std::move(viewport))) {
        former->removeEventListeners(this);
        former->setClipAndEnableScrolling(false);
        removeChild(former.get());
    }
    if (_viewport) {
        _viewport->setClipAndEnableScrolling(true);
        // A change of the content's size or scroll position has to reach the bars and the limits,
        // so a property change asks for another afterLayout().
        _viewport->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this,
                                    [this] { _afterLayout.schedule(); });
        // At index 0 the viewport lies behind the bars, which are added after it.
        addChildAt(_viewport, 0);
    }
    invalidateSize();
    invalidateDisplayList();
}

void Scroller::setMeasuredSizeIncludesScrollBars(bool include)
{
    _measuredSizeIncludesScrollBars = include;
    invalidateSize();
}

void Scroller::ensureElementIsVisible(DisplayObject* element)
{
    // Only the latest request counts, and the weak reference lets the element go away before the
    // layout is done.
    _wanted = element;
    _afterLayout.schedule();
}

void Scroller::stopScrolling()
{
    for (Axis& axis : _axes)
        axis.motion.stop();
    _lastStep.reset();
    Frames::instance().removeEventListener(Frames::ENTER_FRAME, this, &Scroller::onFrame);
    // Once nothing moves, afterLayout() clamps the position and lets the bars fade.
    _afterLayout.schedule();
}

ScrollPolicy Scroller::policy(Qt::Orientation axis) const
{
    return style(axis == Qt::Horizontal ? "horizontalScrollPolicy" : "verticalScrollPolicy",
                 ScrollPolicy::Auto);
}

ScrollRange Scroller::range(Qt::Orientation axis) const
{
    const double page = along(axis, size());
    // Content of 2000 in a page of 800 can travel 1200. Content that is smaller than the page
    // gives 0 and not a negative maximum, which clamp() could not take.
    return {std::max(std::round(along(axis, _viewport->contentSize()) - page), 0.0), page};
}

bool Scroller::canScroll(Qt::Orientation axis) const
{
    if (!_viewport || !enabled())
        return false;
    // With On this holds even for a maximum of 0: a finger can then stretch the content, while
    // hasRoom() stays false and wheel and keys pass on.
    return policy(axis) == ScrollPolicy::Auto ? range(axis).maximum > 0 : policy(axis) == ScrollPolicy::On;
}

bool Scroller::hasRoom(Qt::Orientation axis, double direction) const
{
    // A position stretched beyond an end has no room further that way, but has room back.
    return canScroll(axis)
           && (direction < 0 ? scrollPosition(axis) > 0 : scrollPosition(axis) < range(axis).maximum);
}

bool Scroller::isMoving() const
{
    return std::ranges::any_of(_axes, [](const Axis& axis) { return axis.motion.running(); });
}

// The finger

void Scroller::onPress(MouseEvent& event)
{
    if (event.phase() == Event::Phase::Bubbling || !stage()
        || !(canScroll(Qt::Horizontal) || canScroll(Qt::Vertical)))
        return;
    // Has to be read before stopScrolling(), which sets the speeds to zero.
    const bool caught = std::ranges::any_of(_axes, [](const Axis& axis) {
        return std::abs(axis.motion.velocity()) > densityPixels(CATCH_SPEED);
    });
    stopScrolling();
    // The last value makes a caught press a drag from the start. It needs no slop, and
    // claimsDrag(), which refuses once the pointer has a captor, is not asked.
    _touch = {event.stagePosition(), event.stagePosition(), _viewport->scrollPosition(), {}, caught};
    _touch->tracker.add(event.stagePosition());
    intercept(*stage(), MouseEvent::MOUSE_MOVE, this, &Scroller::onMove);
    intercept(*stage(), MouseEvent::MOUSE_UP, this, &Scroller::onRelease);
    if (caught) {
        event.consume();
        stage()->pointer().capture(this);
    }
}

bool Scroller::claimsDrag(QPointF travel) const
{
    // The larger part of the travel decides the axis, and a tie goes to the vertical one. Refusing
    // is not final, as the next move asks again with the whole travel since the press.
    const auto axis = std::abs(travel.x()) > std::abs(travel.y()) ? Qt::Horizontal : Qt::Vertical;
    const double distance = along(axis, travel);
    if (std::abs(distance) <= densityPixels(TOUCH_SLOP) || !canScroll(axis) || stage()->pointer().captor())
        return false;
    const Scroller* outer = ancestor<Scroller>();
    // An inner list at its end leaves the drag to an outer scroller that can still move that way.
    // When the outer one is at its end too, the inner one takes the drag and stretches.
    return hasRoom(axis, distance) || !outer || !outer->hasRoom(axis, distance);
}

void Scroller::onMove(MouseEvent& event)
{
    if (event.phase() == Event::Phase::Bubbling)
        return;
    const QPointF finger = event.stagePosition();
    _touch->tracker.add(finger);
    if (!_touch->dragging) {
        // Start minus finger, because content follows the finger: moving up from 300 to 280 gives
        // +20, and the scroll position grows.
        const QPointF travel = _touch->start - finger;
        if (!claimsDrag(travel))
            return;
        // The content starts from where the slop ended, so that it does not jump.
        _touch->last -= travel * densityPixels(TOUCH_SLOP) / std::hypot(travel.x(), travel.y());
        // Set before the capture, which can end the touch and leave _touch empty.
        _touch->dragging = true;
        stage()->pointer().capture(this);
        if (!_touch) // the cancelled press has taken the scroller off the stage
            return;
    }
    // With a slop of 8, a first travel of 20 straight up moves the content by 12, and later moves
    // pass on in full. Both axes follow from here on, not just the one that claimed the drag.
    const QPointF distance = std::exchange(_touch->last, finger) - finger;
    for (Axis& axis : _axes) {
        const auto way = axis.orientation;
        if (canScroll(way))
            scrollTo(axis, range(way).dragged(scrollPosition(way), along(way, distance)));
    }
}

void Scroller::onRelease(MouseEvent& event)
{
    // A copy, since endTouch() clears _touch and its values are still needed below.
    Touch touch = *_touch;
    endTouch();
    // Adding the release drops samples older than the tracker's window. A finger that rested
    // before it lifted leaves just this one, and so no speed.
    touch.tracker.add(event.stagePosition());
    const QPointF velocity = touch.dragging ? -touch.tracker.velocity() : QPointF();
    for (Axis& axis : _axes) {
        // Also done without a drag: the press has stopped whatever was moving, so the content may
        // have to return from beyond an end or go on to a snapping position.
        if (canScroll(axis.orientation))
            letGo(axis, along(axis.orientation, velocity), along(axis.orientation, touch.startPosition));
    }
    animate();
    // A swipe across the scrolling direction moves nothing, but is no tap either.
    if ((event.stagePosition() - touch.start).manhattanLength() > 3 * densityPixels(TOUCH_SLOP))
        stage()->pointer().cancelPress();
}

void Scroller::endTouch()
{
    // Does nothing when no touch is under way, so it can be called at any time. It removes all of
    // this scroller's listeners from the stage, not just those for the finger.
    if (std::exchange(_touch, std::nullopt))
        stage()->removeEventListeners(this);
}

void Scroller::letGo(Axis& axis, double velocity, double startPosition)
{
    const ScrollRange limits = range(axis.orientation);
    const double position = scrollPosition(axis.orientation);
    ScrollMotion& motion = axis.motion;
    // Started first even when another motion replaces it below, since it caps the speed and tells
    // how far the swipe would carry.
    motion.fling(velocity);
    const double destination = motion.destination(position);

    // Beyond an end the swipe's speed is dropped, and the content just returns.
    if (position != limits.clamp(position)) {
        motion.glide(position, limits.clamp(position), 0);
    } else if (_pageScrolling && limits.page > 0) {
        const double pageStart = snapped(axis.orientation, startPosition);
        // With pages of 400 and a drag that began at 400, a swipe that would reach 1500 is held to
        // 800, the next page. One that would reach 550 snaps back to 400.
        const double reach = std::clamp(destination, pageStart - limits.page, pageStart + limits.page);
        motion.glide(position, snapped(axis.orientation, reach), motion.velocity());
    } else if (_snappingMode != ScrollSnappingMode::None) {
        motion.flingTo(position, snapped(axis.orientation, destination), motion.velocity());
    }
}

/// The nearest position at which the content may rest. Its two ends always are such positions.
double Scroller::snapped(Qt::Orientation axis, double position) const
{
    const ScrollRange limits = range(axis);
    // Offsets and distances below are measured from inside the range, even when the caller aims
    // past an end.
    position = limits.clamp(position);
    double stop = position;
    if (_pageScrolling && limits.page > 0) {
        stop = std::round(position / limits.page) * limits.page;
    } else if (_snappingMode != ScrollSnappingMode::None) {
        constexpr std::array shares{0.0, 0.0, 0.5, 1.0};
        // Indexed by the mode, so the shares have to keep the order of ScrollSnappingMode. The
        // same share of the page and of the element is lined up.
        const double share = shares[std::size_t(_snappingMode)];
        const double line = position + share * limits.page;
        double nearest = std::numeric_limits<double>::infinity();
        for (const QRectF& element : _viewport->elementBoundsAround(axis, line)) {
            // Centered in a page of 400 at position 100, the line lies at 300. An element from 250
            // to 330 has its middle at 290, so the offset is -10 and the stop 90.
            const double offset = along(axis, element.topLeft()) + share * along(axis, element.size()) - line;
            if (std::abs(offset) < std::abs(nearest))
                nearest = offset;
        }
        // Without elements around the line, the position stays as it is.
        stop += std::isfinite(nearest) ? nearest : 0;
    }
    // With pages of 400 and a maximum of 950, position 900 rounds to 800, but the end is closer
    // and wins. Without the ends as candidates, a last page that is cut short could not be
    // reached. On a tie the stop wins, as it comes first.
    return std::ranges::min({limits.clamp(stop), 0.0, limits.maximum}, {},
                            [&](double candidate) { return std::abs(candidate - position); });
}

// Wheel, keys and focus

void Scroller::onWheel(MouseEvent& event)
{
    if (event.isDefaultPrevented() || !_viewport)
        return;
    QPointF steps = -event.wheelSteps();
    // A scroller that cannot move vertically uses the turn for its horizontal axis, but inside
    // another scroller it leaves the turn to that one.
    if (!canScroll(Qt::Vertical) && steps.x() == 0 && !ancestor<Scroller>())
        steps = steps.transposed(); // most wheels turn only one way
    for (Axis& axis : _axes) {
        const double unit = _pageScrolling ? range(axis.orientation).page : densityPixels(LINE_STEP);
        // The event counts as used only if an axis had room, so at an end an outer scroller can
        // take it.
        if (scrollBy(axis, along(axis.orientation, steps) * unit))
            event.preventDefault();
    }
}

void Scroller::onKey(KeyboardEvent& event)
{
    // Keys pressed in an editor belong to its text and cursor.
    if (event.isDefaultPrevented() || static_cast<DisplayObject*>(event.target())->embedsEditor())
        return;
    const double line = densityPixels(LINE_STEP);
    // A height of 600 with a line of 56 moves by 544, so one line stays in sight. The maximum
    // keeps very low viewports moving by at least a line.
    const double page = _pageScrolling ? height() : std::max(height() - line, line);
    const std::map<int, double> distances{
        {Qt::Key_Up, -line}, {Qt::Key_Down, line}, {Qt::Key_PageUp, -page}, {Qt::Key_PageDown, page}};
    if (distances.contains(event.key()) && scrollBy(_axes[1], distances.at(event.key())))
        event.preventDefault();
}

/// Adds to a glide that is under way. False when there is nowhere to go.
bool Scroller::scrollBy(Axis& axis, double distance)
{
    if (distance == 0 || _touch || !hasRoom(axis.orientation, distance))
        return false;
    const double position = scrollPosition(axis.orientation);
    const double pending = axis.motion.destination(position);
    // Halfway through a glide from 0 to 56, another step of 56 aims at 112 and not at 84. A step
    // the other way ignores the pending rest and starts from where the content is.
    const double from = (pending - position) * distance > 0 ? pending : position;
    // Elements may be longer than a step, and snapping must not hold the content back.
    double target = from;
    // With elements 300 long that snap at their leading edge, steps of 56 and 112 from 0 snap back
    // to 0, and 224 reaches 300. The break ends the search once the reach exceeds the whole range.
    for (double reach = distance; (target - from) * distance <= 0; reach *= 2) {
        target = snapped(axis.orientation, from + reach);
        if (std::abs(reach) > range(axis.orientation).maximum)
            break;
    }
    axis.motion.glide(position, target, axis.motion.velocity());
    animate();
    return true;
}

void Scroller::onFocus(FocusEvent& event)
{
    // Focus that comes from a press does not scroll, so the content stays put under the finger.
    if (stage() && !stage()->pointer().isDown())
        ensureElementIsVisible(static_cast<DisplayObject*>(event.target()));
}

/// The largest group around the element inside the viewport that holds no other control that takes the
/// focus, such as a form's row with its label, as far as it fits.
const DisplayObject& Scroller::withItsOwn(const DisplayObject& element) const
{
    const QSizeF room = _viewport->stageBounds().size();
    const DisplayObject* whole = &element;
    for (DisplayObject* group = element.parent(); group && group != _viewport.get();
         group = group->parent()) {
        const QSizeF size = group->stageBounds().size();
        // Groups further out contain this one, so once it is too large or has a second tab stop,
        // looking on is pointless.
        if (size.width() > room.width() || size.height() > room.height()
            || FocusManager::tabStops(*group).size() > 1)
            break;
        whole = group;
    }
    return *whole;
}

/// How far opaque objects in front of the scroller, such as a header, reach into it from its top and its
/// bottom.
std::pair<double, double> Scroller::coveredEnds() const
{
    const QRectF window = stage()->windowOf(*this) & stageBounds();
    const QRegion covered = stage()->coveredInFront(*this);
    // A part that covers just some of the width, such as a floating button, does not count.
    const auto across = [&](const QRectF& part) {
        return part.left() <= window.left() && part.right() >= window.right();
    };
    // The region's parts run from the top down.
    double top = window.top();
    // Parts that adjoin add up: with the window's top at 0, one of height 50 and one of height 30
    // below it move the top to 50 and then to 80. The 1 is needed because QRect::bottom() is the
    // last row inside, not the edge below it.
    for (const QRect& part : covered) {
        if (across(part) && part.top() <= top && part.bottom() + 1 > top)
            top = part.bottom() + 1;
    }
    double bottom = window.bottom();
    // From the bottom up, for the same reason: each part has to touch the edge found so far.
    for (auto part = covered.end(); part != covered.begin();) {
        --part;
        if (across(*part) && part->bottom() + 1 >= bottom && part->top() < bottom)
            bottom = part->top();
    }
    return {top - window.top(), window.bottom() - bottom};
}

void Scroller::reveal(const DisplayObject& element, double margin)
{
    const QRectF box(_viewport->globalToLocal(element.stageBounds().topLeft()), element.stageBounds().size());
    const auto [coveredTop, coveredBottom] = coveredEnds();
    for (Axis& axis : _axes) {
        const auto way = axis.orientation;
        const double position = scrollPosition(way);
        const bool vertical = way == Qt::Vertical;
        // The covered ends widen the span, so the element stops clear of them. For one that starts
        // at 500, with a margin of 16 and a header of 50, the span starts at 434, and the element
        // comes to lie 66 below the viewport's top.
        const double target =
            range(way).showing(position, along(way, box.topLeft()) - margin - (vertical ? coveredTop : 0),
                               along(way, box.bottomRight()) + margin + (vertical ? coveredBottom : 0));
        if (canScroll(way))
            axis.motion.glide(position, target, 0);
    }
    animate();
}

// Motion

void Scroller::animate()
{
    // Also reached when a release or a reveal has nowhere to go; stopping then schedules the
    // layout that lets the bars fade.
    if (!isMoving())
        return stopScrolling();
    // A motion that replaces a running one keeps the time of the last frame, so no time is lost
    // between them.
    if (!_lastStep)
        _lastStep = Clock::instance().now();
    Frames::instance().addEventListener(Frames::ENTER_FRAME, this, &Scroller::onFrame);
}

void Scroller::onFrame()
{
    const Milliseconds now = Clock::instance().now();
    // _lastStep is set here, because animate() fills it before it adds this listener and
    // stopScrolling() clears both together.
    const Milliseconds elapsed = now - *std::exchange(_lastStep, now);
    for (Axis& axis : _axes) {
        if (axis.motion.running())
            scrollTo(axis,
                     axis.motion.advance(scrollPosition(axis.orientation), elapsed, range(axis.orientation)));
    }
    if (!isMoving())
        stopScrolling();
}

void Scroller::scrollTo(Axis& axis, double position)
{
    // Content that fits and is merely stretched gets no bar. The position is not clamped here, as
    // drags and bounces go beyond the ends on purpose.
    if (range(axis.orientation).maximum > 0 && position != scrollPosition(axis.orientation)) {
        if (!axis.bar && (axis.bar = createScrollBar(axis.orientation)))
            addChild(axis.bar);
        if (axis.bar)
            axis.bar->appear();
    }
    if (axis.orientation == Qt::Horizontal)
        _viewport->setHorizontalScrollPosition(position);
    else
        _viewport->setVerticalScrollPosition(position);
}

void Scroller::onLeavingStage()
{
    // Goes first, as it needs the stage to remove its listeners there.
    endTouch();
    stopScrolling();
    removeBars();
}

// Layout

QSizeF Scroller::measure()
{
    const auto room = [this](Qt::Orientation axis) {
        return _measuredSizeIncludesScrollBars && policy(axis) == ScrollPolicy::On ? ScrollBar::thickness()
                                                                                   : 0;
    };
    return (_viewport ? _viewport->preferredSize() : QSizeF(0, 0))
           + QSizeF(room(Qt::Vertical), room(Qt::Horizontal));
}

void Scroller::updateDisplayList(QSizeF size)
{
    if (!_viewport)
        return;
    // An on-screen keyboard takes room away: the field that is being edited stays in view.
    DisplayObject* focus = stage()->focusManager().focus();
    // Compares with the former height, so it has to come before setActualSize().
    if (size.height() < _viewport->height() && focus && focus->embedsEditor() && contains(focus))
        _wanted = focus;
    _viewport->moveTo({});
    _viewport->setActualSize(size);
    _afterLayout.schedule();
}

void Scroller::styleChanged(StyleName name)
{
    UIComponent::styleChanged(name);
    if (name == "interactionMode")
        removeBars();
}

/// Only now is the content's size known.
void Scroller::afterLayout()
{
    if (!_viewport || !stage())
        return;
    // The request is cleared even when it cannot be met, so one that arrives during a touch is
    // dropped and does not move the content later.
    if (const DisplayObject* element = std::exchange(_wanted, nullptr).get();
        _viewport->contains(element) && element->isShowing() && !_touch) {
        if (element->hasFocus())
            reveal(withItsOwn(*element), densityPixels(FOCUS_MARGIN));
        else
            reveal(*element, 0);
    }
    // A drag or a bounce may be beyond an end, and clamping would cut it short. A glide that
    // reveal() has just started also counts as moving.
    if (!_touch && !isMoving())
        _viewport->setScrollPosition({range(Qt::Horizontal).clamp(scrollPosition(Qt::Horizontal)),
                                      range(Qt::Vertical).clamp(scrollPosition(Qt::Vertical))});
    updateBars();
}

std::shared_ptr<ScrollBar> Scroller::createScrollBar(Qt::Orientation axis) const
{
    if (axis == Qt::Horizontal)
        return std::make_shared<HScrollBar>();
    return std::make_shared<VScrollBar>();
}

void Scroller::removeBars()
{
    // The pointer is cleared along with the child, so scrollTo() sees that there is no bar.
    for (Axis& axis : _axes)
        removeChild(std::exchange(axis.bar, nullptr).get());
}

void Scroller::updateBars()
{
    const double inset = std::round(densityPixels(BAR_INSET));
    const QRectF inner = bounds().adjusted(inset, inset, -inset, -inset);
    for (const Axis& axis : _axes) {
        if (!axis.bar)
            continue;
        QRectF place = inner;
        if (axis.orientation == Qt::Horizontal)
            place.setTop(inner.bottom() - ScrollBar::thickness());
        else
            place.setLeft(inner.right() - ScrollBar::thickness());
        axis.bar->moveTo(place.topLeft());
        axis.bar->setActualSize(place.size());
        axis.bar->setPosition(scrollPosition(axis.orientation), range(axis.orientation));
        // Layout also runs between the steps of a motion, and fading then would work against
        // appear().
        if (!_touch && !isMoving())
            axis.bar->fadeOut();
    }
}

} // namespace platform
