/*
 * Tracks which objects are hovered, pressed and capturing, and dispatches MouseEvents as these
 * change. Presses, moves, releases and wheel turns first go through track(), which stores the
 * position, picks the captor or the hit object and updates the hover path before the event itself
 * goes out. Objects are held through Weak, since a listener may destroy them between two events.
 */
#include "platform/ui/display/Pointer.h"

#include "platform/ui/display/Stage.h"

#include <algorithm>
#include <ranges>

namespace platform {
namespace {

std::vector<Weak<DisplayObject>> pathFrom(DisplayObject* object)
{
    std::vector<Weak<DisplayObject>> path;
    for (; object; object = object->parent())
        path.emplace_back(object);
    return path;
}

bool holds(const std::vector<Weak<DisplayObject>>& path, const DisplayObject* object)
{
    return std::ranges::any_of(path, [&](const auto& step) { return step == object; });
}

} // namespace

bool Pointer::press(QPointF position)
{
    // Ends a press that got no release. Clearing the captor then lets the hit test choose the
    // target.
    cancelPress();
    _captor = nullptr;
    _pressed = track(position);
    _down = true;
    return send(_pressed.get(), MouseEvent::MOUSE_DOWN);
}

void Pointer::move(QPointF position)
{
    send(track(position), MouseEvent::MOUSE_MOVE);
}

void Pointer::release(QPointF position)
{
    if (!_down)
        return;
    const Weak<DisplayObject> target = track(position);
    // Taken before MOUSE_UP, whose listeners may rearrange the tree.
    const Path released = pathFrom(target.get());
    _down = false;
    _captor = nullptr;
    const bool mayEndFocus = send(target.get(), MouseEvent::MOUSE_UP);

    // Climbs from the pressed object to the first one also released on. Pressed on A and released
    // on B in the same row, A hears RELEASE_OUTSIDE and the row CLICK. If a MOUSE_UP listener
    // cancelled the press, the path is empty.
    for (const auto& step : pathFrom(std::exchange(_pressed, nullptr).get())) {
        if (!step || !holds(released, step.get())) {
            send(step.get(), MouseEvent::RELEASE_OUTSIDE);
            continue;
        }
        // A tap elsewhere ends editing, but not the keyboard's hold on the control that was tapped.
        if (auto* focus = _stage.focusManager().focus(); mayEndFocus && focus && !focus->contains(step.get())
                                                         && (focus->embedsEditor() || !step->contains(focus)))
            _stage.focusManager().setFocus(nullptr);
        send(step.get(), MouseEvent::CLICK);
        break;
    }
}

void Pointer::wheel(QPointF position, QPointF steps)
{
    if (auto* target = track(position))
        target->dispatchEvent(MouseEvent(MouseEvent::MOUSE_WHEEL, position, _down, steps));
}

void Pointer::leave()
{
    if (!_down)
        hover(nullptr);
}

void Pointer::cancelPress()
{
    send(std::exchange(_pressed, nullptr).get(), MouseEvent::PRESS_CANCELED);
}

void Pointer::capture(DisplayObject* captor)
{
    if (!_down)
        return;
    _captor = captor;
    cancelPress();
    // Read again, since a PRESS_CANCELED listener may have destroyed the captor.
    hover(_captor.get());
}

void Pointer::forget(const DisplayObject& object)
{
    if (object.contains(_captor.get()))
        _captor = nullptr;
    if (object.contains(_pressed.get()))
        cancelPress();
    if (holds(_hovered, &object))
        hover(object.parent());
}

/// Moves the pointer, and gives the object that its events go to.
DisplayObject* Pointer::track(QPointF position)
{
    _position = position;
    const Weak<DisplayObject> target = _captor ? _captor.get() : _stage.hitTest(position);
    hover(target.get());
    return target.get();
}

void Pointer::hover(DisplayObject* object)
{
    if (_hovered.empty() ? !object : object && _hovered.front() == object)
        return;
    const Path now = pathFrom(object);
    // Stored before any event goes out, so that a listener that re-enters finds the new path. From
    // A to B in one row, A hears ROLL_OUT and B ROLL_OVER, but the row, being on both paths, gets
    // neither.
    const Path before = std::exchange(_hovered, now);
    if (!before.empty())
        send(before.front().get(), MouseEvent::MOUSE_OUT);
    for (const auto& step : before) {
        if (!holds(now, step.get()))
            send(step.get(), MouseEvent::ROLL_OUT);
    }
    for (const auto& step : now | std::views::reverse) {
        if (!holds(before, step.get()))
            send(step.get(), MouseEvent::ROLL_OVER);
    }
    if (!now.empty())
        send(now.front().get(), MouseEvent::MOUSE_OVER);
}

bool Pointer::send(DisplayObject* target, EventType<MouseEvent> type) const
{
    // True also when the target is gone or off the stage: nobody prevented the default.
    return !target || !target->stage() || target->dispatchEvent(MouseEvent(type, _position, _down));
}

} // namespace platform
