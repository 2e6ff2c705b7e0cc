#pragma once

#include "framework/components/lnf/Configurable.h"

namespace sarvint {

/// The border, the alpha and the corners of a configurable background. A subclass adds the key for its fill.
template<class Base>
class ConfigurableBackground : public Configurable<Base> {
public:
    static constexpr auto CFG_KEY_BORDER_COLOR = "BORDER_COLOR";
    static constexpr auto CFG_KEY_BORDER_ALPHA = "BORDER_ALPHA";
    static constexpr auto CFG_KEY_BORDER_WEIGHT_DP = "BORDER_WEIGHT_DP";
    static constexpr auto CFG_KEY_BACKGROUND_ALPHA = "BACKGROUND_ALPHA";
    static constexpr auto CFG_KEY_BOTTOM_LEFT_RADIUS_DP = "BOTTOM_LEFT_RADIUS_DP";
    static constexpr auto CFG_KEY_BOTTOM_RIGHT_RADIUS_DP = "BOTTOM_RIGHT_RADIUS_DP";
    static constexpr auto CFG_KEY_TOP_RIGHT_RADIUS_DP = "TOP_RIGHT_RADIUS_DP";
    static constexpr auto CFG_KEY_TOP_LEFT_RADIUS_DP = "TOP_LEFT_RADIUS_DP";

    void setBorderColor(Rgb color) override { route(CFG_KEY_BORDER_COLOR, color); }
    void setBorderAlpha(double alpha) override { route(CFG_KEY_BORDER_ALPHA, alpha); }
    void setBorderWeightDP(unsigned dp) override { route(CFG_KEY_BORDER_WEIGHT_DP, dp); }
    void setBgrAlpha(double alpha) override { route(CFG_KEY_BACKGROUND_ALPHA, alpha); }
    void setBottomLeftRadiusDP(int dp) override { route(CFG_KEY_BOTTOM_LEFT_RADIUS_DP, dp); }
    void setBottomRightRadiusDP(int dp) override { route(CFG_KEY_BOTTOM_RIGHT_RADIUS_DP, dp); }
    void setTopRightRadiusDP(int dp) override { route(CFG_KEY_TOP_RIGHT_RADIUS_DP, dp); }
    void setTopLeftRadiusDP(int dp) override { route(CFG_KEY_TOP_LEFT_RADIUS_DP, dp); }

    bool doReinitialize() override { return this->reinitializeThroughConfigurator(); }

protected:
    using Plain = Base;
    using Configurable<Base>::Configurable;
    using Configurable<Base>::route;

    static ConfigurationKeys keysWith(ConfigurationKeys::Row fill)
    {
        return {
            ConfigurationKeys::MustBeSubclassed,
            {
                {CFG_KEY_BORDER_COLOR, PLAIN(setBorderColor)},
                {CFG_KEY_BORDER_ALPHA, PLAIN(setBorderAlpha)},
                {CFG_KEY_BORDER_WEIGHT_DP, PLAIN(setBorderWeightDP)},
                std::move(fill),
                {CFG_KEY_BACKGROUND_ALPHA, PLAIN(setBgrAlpha)},
                {CFG_KEY_BOTTOM_LEFT_RADIUS_DP, PLAIN(setBottomLeftRadiusDP)},
                {CFG_KEY_BOTTOM_RIGHT_RADIUS_DP, PLAIN(setBottomRightRadiusDP)},
                {CFG_KEY_TOP_RIGHT_RADIUS_DP, PLAIN(setTopRightRadiusDP)},
                {CFG_KEY_TOP_LEFT_RADIUS_DP, PLAIN(setTopLeftRadiusDP)},
            },
        };
    }
};

} // namespace sarvint
