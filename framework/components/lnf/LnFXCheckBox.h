#pragma once

#include "framework/components/lnf/Configurable.h"
#include "framework/components/xtension/XCheckBox.h"

namespace sarvint {

/// It has no routed setters: a colour that is set before its initialisation gives way to the configured one.
class LnFXCheckBox : public Configurable<XCheckBox> {
    REFLECT(LnFXCheckBox, "de.sarvint.components.lnf", XCheckBox, LnFGUIConfigurable)
public:
    static constexpr auto CFG_KEY_BORDER_COLOR = "BORDER_COLOR";
    static constexpr auto CFG_KEY_BORDER_WEIGHT = "BORDER_WEIGHT"; // in pixels
    static constexpr auto CFG_KEY_BACKGROUND_COLOR = "BACKGROUND_COLOR";
    static constexpr auto CFG_KEY_CHECK_COLOR = "CHECK_COLOR";
    static const ConfigurationKeys& CFG_KEYS();

    LnFXCheckBox();
};

} // namespace sarvint
