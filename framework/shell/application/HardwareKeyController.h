#pragma once

#include "framework/Namespace.h"
#include "platform/runtime/events/Event.h"

namespace sarvint {

/// Decides what the device's keys do. Each gets the cancelable notice that the active screen received.
class HardwareKeyController {
public:
    virtual ~HardwareKeyController() = default;

    virtual bool onBackHardwareButtonPressed(Event& notice) = 0;
    virtual bool onMenuHardwareButtonPressed(Event& notice) = 0;
};

} // namespace sarvint
