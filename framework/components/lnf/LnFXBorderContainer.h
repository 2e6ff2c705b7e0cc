#pragma once

#include "framework/components/lnf/Configurable.h"
#include "framework/components/xtension/XBorderContainer.h"

namespace sarvint {

class LnFXBorderContainer : public Configurable<XBorderContainer> {
    REFLECT(LnFXBorderContainer, "de.sarvint.components.lnf", XBorderContainer, LnFGUIConfigurable)
public:
    static constexpr auto CFG_KEY_BORDER_COLOR = "BORDER_COLOR";
    static constexpr auto CFG_KEY_BORDER_ALPHA = "BORDER_ALPHA";
    static constexpr auto CFG_KEY_BORDER_WEIGHT_DP = "BORDER_WEIGHT_DP";
    static constexpr auto CFG_KEY_DRAW_BORDER = "DRAW_BORDER";
    static constexpr auto CFG_KEY_BACKGROUND_COLOR = "BACKGROUND_COLOR";
    static constexpr auto CFG_KEY_BACKGROUND_ALPHA = "BACKGROUND_ALPHA";
    static constexpr auto CFG_KEY_RADIUS_DP = "RADIUS_DP";
    static const ConfigurationKeys& CFG_KEYS();

    LnFXBorderContainer() : Configurable(CFG_KEYS()) {}

    void setBorderColor(Rgb color) { route(CFG_KEY_BORDER_COLOR, color); }
    void setBorderAlpha(double alpha) { route(CFG_KEY_BORDER_ALPHA, alpha); }
    void setBorderWeightDP(double dp) override { route(CFG_KEY_BORDER_WEIGHT_DP, dp); }
    void setBorderVisible(bool visible) { route(CFG_KEY_DRAW_BORDER, visible); }
    void setBackgroundColor(Rgb color) { route(CFG_KEY_BACKGROUND_COLOR, color); }
    void setBackgroundAlpha(double alpha) { route(CFG_KEY_BACKGROUND_ALPHA, alpha); }
    void setCornerRadiusDP(double dp) override { route(CFG_KEY_RADIUS_DP, dp); }
};

} // namespace sarvint
