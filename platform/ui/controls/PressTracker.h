#pragma once

#include "platform/runtime/time/Clock.h"
#include "platform/ui/controls/KeyPress.h"

namespace platform {

/// Makes its host one thing to press: by the finger, or by Space or Enter while it has the focus. Each way
/// ends in MouseEvent::CLICK. It is a member of the host, so `changed` may capture `this`.
class PressTracker : public Object {
public:
    enum class Interaction { Up, Over, Down, Disabled };

    /// `changed` runs whenever the pointer or a key may have changed the interaction.
    PressTracker(DisplayObject& host, std::function<void()> changed);

    Interaction interaction() const;
    /// For a host without a skin: how strongly to wash it with a colour, so that hovering and pressing show.
    double highlightAlpha() const;

private:
    void setFlag(bool& flag, bool value);
    void showPress();
    void dropPress();

    DisplayObject& _host;
    std::function<void()> _changed;
    bool _hovered = false;
    bool _pointerDown = false;
    KeyPress _key{_host, [this](bool down) { down ? showPress() : _changed(); }};
    /// Keeps the host down for long enough to be seen, however short the tap.
    Timer _afterglow;
};

} // namespace platform
