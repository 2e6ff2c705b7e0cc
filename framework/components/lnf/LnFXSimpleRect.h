/*
 * Declares a rectangle whose colors, alphas, border and corner radii can be set by configuration
 * or by code. The overriding setters pass their value to route() with a key, and the table behind
 * CFG_KEYS() ends each key at a setter of XSimpleRect. The first initialization also arranges that
 * later changes are drawn at once.
 */
#pragma once

#include "framework/components/lnf/Configurable.h"
#include "framework/components/xtension/XSimpleRect.h"

namespace sarvint {

/// The rectangle behind buttons, rows, bars, menus and popups.
class LnFXSimpleRect : public Configurable<XSimpleRect> {
    REFLECT(LnFXSimpleRect, "de.sarvint.components.lnf", XSimpleRect, LnFGUIConfigurable)
public:
    static constexpr auto CFG_KEY_BACKGROUND_COLOR = "BACKGROUND_COLOR";
    static constexpr auto CFG_KEY_BORDER_COLOR = "BORDER_COLOR";
    static constexpr auto CFG_KEY_BORDER_ALPHA = "BORDER_ALPHA";
    static constexpr auto CFG_KEY_BACKGROUND_ALPHA = "BACKGROUND_ALPHA";
    static constexpr auto CFG_KEY_BORDER_WEIGHT = "BORDER_WEIGHT";
    // Converted with toPX() and then handed to the same base setter as BORDER_WEIGHT. If a
    // configuration holds both, the one applied last counts. It has no setter of its own here.
    static constexpr auto CFG_KEY_BORDER_WEIGHT_DP = "BORDER_WEIGHT_DP";
    static constexpr auto CFG_KEY_SHOW_BORDER = "SHOW_BORDER";
    static constexpr auto CFG_KEY_BOTTOM_LEFT_RADIUS_DP = "BOTTOM_LEFT_RADIUS_DP";
    static constexpr auto CFG_KEY_BOTTOM_RIGHT_RADIUS_DP = "BOTTOM_RIGHT_RADIUS_DP";
    static constexpr auto CFG_KEY_TOP_LEFT_RADIUS_DP = "TOP_LEFT_RADIUS_DP";
    static constexpr auto CFG_KEY_TOP_RIGHT_RADIUS_DP = "TOP_RIGHT_RADIUS_DP";
    static const ConfigurationKeys& CFG_KEYS();

    LnFXSimpleRect() : Configurable(CFG_KEYS()) {}

    void setBgrColor(Rgb color) override { route(CFG_KEY_BACKGROUND_COLOR, color); }
    void setBorderColor(Rgb color) override { route(CFG_KEY_BORDER_COLOR, color); }
    void setBorderAlpha(double alpha) override { route(CFG_KEY_BORDER_ALPHA, alpha); }
    void setBgrAlpha(double alpha) override { route(CFG_KEY_BACKGROUND_ALPHA, alpha); }
    void setBorderWeight(double weight) override { route(CFG_KEY_BORDER_WEIGHT, weight); }
    void setShowBorder(bool show) override { route(CFG_KEY_SHOW_BORDER, show); }
    void setBottomLeftRadiusDP(double dp) override { route(CFG_KEY_BOTTOM_LEFT_RADIUS_DP, dp); }
    void setBottomRightRadiusDP(double dp) override { route(CFG_KEY_BOTTOM_RIGHT_RADIUS_DP, dp); }
    void setTopLeftRadiusDP(double dp) override { route(CFG_KEY_TOP_LEFT_RADIUS_DP, dp); }
    void setTopRightRadiusDP(double dp) override { route(CFG_KEY_TOP_RIGHT_RADIUS_DP, dp); }

    // Only a call on a rectangle that is not initialized yet schedules the switch to immediate
    // updates.
    bool doInitialize() override;
    bool doReinitialize() override { return reinitializeThroughConfigurator(); }
};

} // namespace sarvint
