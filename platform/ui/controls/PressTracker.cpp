/*
 * Folds hovering, pointer and key into one interaction, and calls the host back when it may have
 * changed. The timer started by showPress() outlasts a quick release, whereas dropPress() ends the
 * highlight at once.
 */
#include "platform/ui/controls/PressTracker.h"

namespace platform {
namespace {

constexpr auto SHORTEST_PRESS = 100ms;

} // namespace

PressTracker::PressTracker(DisplayObject& host, std::function<void()> changed)
    : _host(host), _changed(std::move(changed))
{
    host.setMouseChildren(false);
    host.addEventListener(MouseEvent::ROLL_OVER, this, [this] { setFlag(_hovered, true); });
    host.addEventListener(MouseEvent::ROLL_OUT, this, [this] { setFlag(_hovered, false); });
    host.addEventListener(MouseEvent::MOUSE_DOWN, this, [this] {
        _pointerDown = true;
        showPress();
    });
    host.addEventListener(MouseEvent::MOUSE_UP, this, [this] { setFlag(_pointerDown, false); });
    host.addEventListener(MouseEvent::RELEASE_OUTSIDE, this, &PressTracker::dropPress);
    host.addEventListener(MouseEvent::PRESS_CANCELED, this, &PressTracker::dropPress);
    host.addEventListener(DisplayObject::REMOVED_FROM_STAGE, this, &PressTracker::dropPress);
}

double PressTracker::highlightAlpha() const
{
    return std::array{0.0, 0.07, 0.2, 0.0}[std::size_t(interaction())];
}

PressTracker::Interaction PressTracker::interaction() const
{
    if (!_host.enabled())
        return Interaction::Disabled;
    // While the pointer is down only hovering counts, so sliding off the host shows it as up.
    // After a tap of 30 ms the afterglow keeps it down for the rest of the 100 ms.
    if (_pointerDown ? _hovered : _key.isDown() || _afterglow.running())
        return Interaction::Down;
    return _hovered ? Interaction::Over : Interaction::Up;
}

void PressTracker::setFlag(bool& flag, bool value)
{
    if (std::exchange(flag, value) != value)
        _changed();
}

void PressTracker::showPress()
{
    // Started before the callback, which may already ask for interaction().
    _afterglow.start(SHORTEST_PRESS, [this] { _changed(); });
    _changed();
}

void PressTracker::dropPress()
{
    _pointerDown = false;
    _afterglow.stop();
    _changed();
}

} // namespace platform
