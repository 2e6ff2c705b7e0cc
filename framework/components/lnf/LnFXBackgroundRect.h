#pragma once

#include "framework/components/lnf/Configurable.h"
#include "framework/components/xtension/XBackgroundRect.h"

namespace sarvint {

class LnFXBackgroundRect : public Configurable<XBackgroundRect> {
    REFLECT(LnFXBackgroundRect, "de.sarvint.components.lnf", XBackgroundRect, LnFGUIConfigurable)
public:
    static constexpr auto CFG_KEY_BORDER_COLOR = "BORDER_COLOR";
    static constexpr auto CFG_KEY_BORDER_ALPHA = "BORDER_ALPHA";
    static constexpr auto CFG_KEY_BORDER_WEIGHT_DP = "BORDER_WEIGHT_DP";
    static constexpr auto CFG_KEY_BACKGROUND_COLOR = "BACKGROUND_COLOR";
    static constexpr auto CFG_KEY_BACKGROUND_ALPHA = "BACKGROUND_ALPHA";
    static constexpr auto CFG_KEY_BOTTOM_LEFT_RADIUS_DP = "BOTTOM_LEFT_RADIUS_DP";
    static constexpr auto CFG_KEY_BOTTOM_RIGHT_RADIUS_DP = "BOTTOM_RIGHT_RADIUS_DP";
    static constexpr auto CFG_KEY_TOP_RIGHT_RADIUS_DP = "TOP_RIGHT_RADIUS_DP";
    static constexpr auto CFG_KEY_TOP_LEFT_RADIUS_DP = "TOP_LEFT_RADIUS_DP";
    static const ConfigurationKeys& CFG_KEYS();

    LnFXBackgroundRect() : Configurable(CFG_KEYS()) {}

    void setBorderColor(Rgb color) override { route(CFG_KEY_BORDER_COLOR, color); }
    void setBorderAlpha(double alpha) override { route(CFG_KEY_BORDER_ALPHA, alpha); }
    void setBorderWeightDP(unsigned dp) override { route(CFG_KEY_BORDER_WEIGHT_DP, dp); }
    void setBgrColor(Rgb color) override { route(CFG_KEY_BACKGROUND_COLOR, color); }
    void setBgrAlpha(double alpha) override { route(CFG_KEY_BACKGROUND_ALPHA, alpha); }
    void setBottomLeftRadiusDP(int dp) override { route(CFG_KEY_BOTTOM_LEFT_RADIUS_DP, dp); }
    void setBottomRightRadiusDP(int dp) override { route(CFG_KEY_BOTTOM_RIGHT_RADIUS_DP, dp); }
    void setTopRightRadiusDP(int dp) override { route(CFG_KEY_TOP_RIGHT_RADIUS_DP, dp); }
    void setTopLeftRadiusDP(int dp) override { route(CFG_KEY_TOP_LEFT_RADIUS_DP, dp); }

    bool doReinitialize() override { return reinitializeThroughConfigurator(); }
};

} // namespace sarvint
