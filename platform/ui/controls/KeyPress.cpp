/*
 * Turns key events on a control into the same CLICK event that a mouse gives, placed at the
 * control's centre. _down links the two halves of a Space press, and losing the focus clears it,
 * so a release after that does not click.
 */
#include "platform/ui/controls/KeyPress.h"

namespace platform {

KeyPress::KeyPress(DisplayObject& control, std::function<void(bool)> changed)
    : _control(control), _changed(std::move(changed))
{
    control.setTabEnabled(true);
    control.addEventListener(KeyboardEvent::KEY_DOWN, this, &KeyPress::onKeyDown);
    control.addEventListener(KeyboardEvent::KEY_UP, this, &KeyPress::onKeyUp);
    control.addEventListener(FocusEvent::FOCUS_OUT, this, [this] { setDown(false); });
}

void KeyPress::onKeyDown(KeyboardEvent& event)
{
    const bool isEnter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    if (event.isDefaultPrevented() || (!isEnter && event.key() != Qt::Key_Space))
        return;
    // Done before the check for repeats, so that a held key counts as handled without pressing
    // again.
    event.preventDefault();
    if (event.isRepeat())
        return;
    setDown(true);
    if (isEnter)
        click();
}

void KeyPress::onKeyUp(KeyboardEvent& event)
{
    // Space clicks only if its press was seen here and is still in force.
    if (event.key() != Qt::Key_Space || event.isRepeat() || !_down)
        return;
    event.preventDefault();
    click();
}

void KeyPress::setDown(bool down)
{
    if (std::exchange(_down, down) != down)
        _changed(down);
}

void KeyPress::click()
{
    setDown(false);
    _control.dispatchEvent(MouseEvent(MouseEvent::CLICK, _control.stageBounds().center()));
}

} // namespace platform
