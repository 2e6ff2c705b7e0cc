#pragma once

#include "platform/runtime/events/Event.h"

namespace platform {

/// The device's on-screen keyboard has come up or gone down. Bubbles from the object that it types into, or
/// comes at the stage when there is none.
class SoftKeyboardEvent : public Event {
public:
    static constexpr EventType<SoftKeyboardEvent> SOFT_KEYBOARD_ACTIVATE{"softKeyboardActivate"};
    static constexpr EventType<SoftKeyboardEvent> SOFT_KEYBOARD_DEACTIVATE{"softKeyboardDeactivate"};

    explicit SoftKeyboardEvent(EventType<SoftKeyboardEvent> type) : Event(type.name, {.bubbles = true}) {}
};

} // namespace platform
