#pragma once

#include "framework/components/lnf/Configurable.h"
#include "framework/components/xtension/XGradientBackgroundRect.h"

namespace sarvint {

/// The colours are applied before the alpha, so a configuration's alpha shows only once colours are set
/// again.
class LnFXGradientBackgroundRect : public Configurable<XGradientBackgroundRect> {
    REFLECT(LnFXGradientBackgroundRect, "de.sarvint.components.lnf", XGradientBackgroundRect,
            LnFGUIConfigurable)
public:
    static constexpr auto CFG_KEY_BORDER_COLOR = "BORDER_COLOR";
    static constexpr auto CFG_KEY_BORDER_ALPHA = "BORDER_ALPHA";
    static constexpr auto CFG_KEY_BORDER_WEIGHT_DP = "BORDER_WEIGHT_DP";
    static constexpr auto CFG_KEY_BACKGROUND_GRADIENT_COLORS = "BACKGROUND_GRADIENT_COLOR";
    static constexpr auto CFG_KEY_BACKGROUND_ALPHA = "BACKGROUND_ALPHA";
    static constexpr auto CFG_KEY_BOTTOM_LEFT_RADIUS_DP = "BOTTOM_LEFT_RADIUS_DP";
    static constexpr auto CFG_KEY_BOTTOM_RIGHT_RADIUS_DP = "BOTTOM_RIGHT_RADIUS_DP";
    static constexpr auto CFG_KEY_TOP_RIGHT_RADIUS_DP = "TOP_RIGHT_RADIUS_DP";
    static constexpr auto CFG_KEY_TOP_LEFT_RADIUS_DP = "TOP_LEFT_RADIUS_DP";
    static const ConfigurationKeys& CFG_KEYS();

    LnFXGradientBackgroundRect() : Configurable(CFG_KEYS()) {}

    void setBorderColor(Rgb color) override { route(CFG_KEY_BORDER_COLOR, color); }
    void setBorderAlpha(double alpha) override { route(CFG_KEY_BORDER_ALPHA, alpha); }
    void setBorderWeightDP(unsigned dp) override { route(CFG_KEY_BORDER_WEIGHT_DP, dp); }
    void setBgrAlpha(double alpha) override { route(CFG_KEY_BACKGROUND_ALPHA, alpha); }
    void setBottomLeftRadiusDP(int dp) override { route(CFG_KEY_BOTTOM_LEFT_RADIUS_DP, dp); }
    void setBottomRightRadiusDP(int dp) override { route(CFG_KEY_BOTTOM_RIGHT_RADIUS_DP, dp); }
    void setTopRightRadiusDP(int dp) override { route(CFG_KEY_TOP_RIGHT_RADIUS_DP, dp); }
    void setTopLeftRadiusDP(int dp) override { route(CFG_KEY_TOP_LEFT_RADIUS_DP, dp); }
    void setBgrGradientColors(const std::vector<Rgb>& colors) override
    {
        route(CFG_KEY_BACKGROUND_GRADIENT_COLORS, ValueList(colors.begin(), colors.end()));
    }

    bool doReinitialize() override { return reinitializeThroughConfigurator(); }
};

} // namespace sarvint
