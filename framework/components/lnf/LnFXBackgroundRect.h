#pragma once

#include "framework/components/lnf/ConfigurableBackground.h"
#include "framework/components/xtension/XBackgroundRect.h"

namespace sarvint {

class LnFXBackgroundRect : public ConfigurableBackground<XBackgroundRect> {
    REFLECT(LnFXBackgroundRect, "de.sarvint.components.lnf", XBackgroundRect, LnFGUIConfigurable)
public:
    static constexpr auto CFG_KEY_BACKGROUND_COLOR = "BACKGROUND_COLOR";
    static const ConfigurationKeys& CFG_KEYS();

    LnFXBackgroundRect() : ConfigurableBackground(CFG_KEYS()) {}

    void setBgrColor(Rgb color) override { route(CFG_KEY_BACKGROUND_COLOR, color); }
};

} // namespace sarvint
