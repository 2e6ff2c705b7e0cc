#pragma once

#include "platform/ui/display/DisplayObject.h"
#include "platform/ui/text/SoftKeyboardEvent.h"

namespace platform {

/// The device's on-screen keyboard. It comes and goes in its own time, and on a desktop usually not at all.
class SoftKeyboard {
public:
    static SoftKeyboard& instance();

    void request();
    void dismiss();
    bool isRequested() const { return _requested; }

    /// What the input method reports. A change is announced with a SoftKeyboardEvent.
    void setShown(bool shown);

private:
    SoftKeyboard();

    /// The object that the keyboard came up for: it hears the keyboard go, though its focus has gone before.
    Weak<DisplayObject> _client;
    bool _requested = false;
    bool _shown = false;
};

} // namespace platform
