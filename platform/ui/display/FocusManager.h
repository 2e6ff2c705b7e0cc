#pragma once

#include "platform/ui/display/DisplayObject.h"

namespace platform {

/// Two rings, so that one stands out on any background; inside the box, so that nothing clips them.
void drawFocusMark(Graphics& graphics, const QRectF& box, Rgb color);

/// Knows which object the keys go to, walks the tab order, and marks a focus that the keyboard has moved.
class FocusManager : public Object {
public:
    explicit FocusManager(Stage& stage);

    DisplayObject* focus() const { return _focus.get(); }
    /// Null leaves nothing focused. An object that is not on this stage, or is leaving it, is refused.
    void setFocus(DisplayObject* object, bool byKeyboard = false);
    /// To the next or previous object that is `tabEnabled`, in the order of the display list, and round
    /// again.
    void moveFocus(bool forward);

private:
    void drawMark();

    Stage& _stage;
    Weak<DisplayObject> _focus;
    /// No child of the focused object, so that layouts and hit tests do not see it; only its item is.
    DisplayObject _mark;
};

} // namespace platform
