#pragma once

#include "platform/ui/display/DisplayObject.h"

namespace platform {

/// Makes a control a tab stop that the keyboard can press: Space clicks it when it is let go, Enter at once.
/// Meant to be a member of that control.
class KeyPress : public Object {
public:
    /// `changed` hears that the key went down or up, the latter before the click.
    KeyPress(DisplayObject& control, std::function<void(bool)> changed);

    bool isDown() const { return _down; }

private:
    void onKeyDown(KeyboardEvent& event);
    void onKeyUp(KeyboardEvent& event);
    void setDown(bool down);
    void click();

    DisplayObject& _control;
    std::function<void(bool)> _changed;
    bool _down = false;
};

} // namespace platform
