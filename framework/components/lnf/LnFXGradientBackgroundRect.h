#pragma once

#include "framework/components/lnf/ConfigurableBackground.h"
#include "framework/components/xtension/XGradientBackgroundRect.h"

namespace sarvint {

/// The colours are applied before the alpha, so a configuration's alpha shows only once colours are set
/// again.
class LnFXGradientBackgroundRect : public ConfigurableBackground<XGradientBackgroundRect> {
    REFLECT(LnFXGradientBackgroundRect, "de.sarvint.components.lnf", XGradientBackgroundRect,
            LnFGUIConfigurable)
public:
    static constexpr auto CFG_KEY_BACKGROUND_GRADIENT_COLORS = "BACKGROUND_GRADIENT_COLOR";
    static const ConfigurationKeys& CFG_KEYS();

    LnFXGradientBackgroundRect() : ConfigurableBackground(CFG_KEYS()) {}

    void setBgrGradientColors(const std::vector<Rgb>& colors) override
    {
        route(CFG_KEY_BACKGROUND_GRADIENT_COLORS, ValueList(colors.begin(), colors.end()));
    }
};

} // namespace sarvint
