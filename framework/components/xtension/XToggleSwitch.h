/*
 * Gives the toggle switch its own reflected type and adds no behaviour.
 */
#pragma once

#include "framework/Namespace.h"
#include "platform/ui/controls/ToggleSwitch.h"

namespace sarvint {

class XToggleSwitch : public ToggleSwitch {
    REFLECT(XToggleSwitch, "de.sarvint.components.xtension", ToggleSwitch)
};

} // namespace sarvint
