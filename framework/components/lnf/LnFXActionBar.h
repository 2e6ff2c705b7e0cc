#pragma once

#include "framework/components/lnf/Configurable.h"
#include "framework/components/xtension/XActionBar.h"

namespace sarvint {

/// Entries are placed when they are given, so an activation that is configured comes too late for those given
/// before the bar initialises.
class LnFXActionBar : public Configurable<XActionBar> {
    REFLECT(LnFXActionBar, "de.sarvint.components.lnf", XActionBar, LnFGUIConfigurable)
public:
    static constexpr auto CFG_KEY_BACKGROUND_RECT_CFG = "BACKGROUND_RECT_CFG";
    static constexpr auto CFG_KEY_LEFT_GROUP_VERTICAL_ALIGN = "LEFT_GROUP_VERTICAL_ALIGN";
    static constexpr auto CFG_KEY_LEFT_GROUP_HORIZONTAL_ALIGN = "LEFT_GROUP_HORIZONTAL_ALIGN";
    static constexpr auto CFG_KEY_RIGHT_GROUP_VERTICAL_ALIGN = "RIGHT_GROUP_VERTICAL_ALIGN";
    static constexpr auto CFG_KEY_RIGHT_GROUP_HORIZONTAL_ALIGN = "RIGHT_GROUP_HORIZONTAL_ALIGN";
    static constexpr auto CFG_KEY_LEFT_GROUP_PERCENT_WIDTH = "LEFT_GROUP_PERCENT_WIDTH";
    static constexpr auto CFG_KEY_RIGHT_GROUP_PERCENT_WIDTH = "RIGHT_GROUP_PERCENT_WIDTH";
    static constexpr auto CFG_KEY_LEFT_GROUP_ACTIVATE = "LEFT_GROUP_ACTIVATE";
    static constexpr auto CFG_KEY_RIGHT_GROUP_ACTIVATE = "RIGHT_GROUP_ACTIVATE";
    static constexpr auto CFG_KEY_GROUP_GAP_DP = "GAP_DP";
    static constexpr auto CFG_KEY_LEFT_GROUP_PADDING_LEFT_DP = "LEFT_GROUP_PADDING_LEFT_DP";
    static constexpr auto CFG_KEY_LEFT_GROUP_PADDING_RIGHT_DP = "LEFT_GROUP_PADDING_RIGHT_DP";
    static constexpr auto CFG_KEY_LEFT_GROUP_PADDING_TOP_DP = "LEFT_GROUP_PADDING_TOP_DP";
    static constexpr auto CFG_KEY_LEFT_GROUP_PADDING_BOTTOM_DP = "LEFT_GROUP_PADDING_BOTTOM_DP";
    static constexpr auto CFG_KEY_RIGHT_GROUP_PADDING_LEFT_DP = "RIGHT_GROUP_PADDING_LEFT_DP";
    static constexpr auto CFG_KEY_RIGHT_GROUP_PADDING_RIGHT_DP = "RIGHT_GROUP_PADDING_RIGHT_DP";
    static constexpr auto CFG_KEY_RIGHT_GROUP_PADDING_TOP_DP = "RIGHT_GROUP_PADDING_TOP_DP";
    static constexpr auto CFG_KEY_RIGHT_GROUP_PADDING_BOTTOM_DP = "RIGHT_GROUP_PADDING_BOTTOM_DP";
    static constexpr auto CFG_KEY_LEFT_GROUP_GAP_DP = "LEFT_GROUP_GAP_DP";
    static constexpr auto CFG_KEY_RIGHT_GROUP_GAP_DP = "RIGHT_GROUP_GAP_DP";
    static const ConfigurationKeys& CFG_KEYS();

    LnFXActionBar();

    void setLeftGroupVAlign(VerticalAlign align) override { route(CFG_KEY_LEFT_GROUP_VERTICAL_ALIGN, align); }
    void setLeftGroupHAlign(HorizontalAlign align) override
    {
        route(CFG_KEY_LEFT_GROUP_HORIZONTAL_ALIGN, align);
    }
    void setRightGroupVAlign(VerticalAlign align) override
    {
        route(CFG_KEY_RIGHT_GROUP_VERTICAL_ALIGN, align);
    }
    void setRightGroupHAlign(HorizontalAlign align) override
    {
        route(CFG_KEY_RIGHT_GROUP_HORIZONTAL_ALIGN, align);
    }
    void setLeftGroupPercentWidth(double percent) override
    {
        route(CFG_KEY_LEFT_GROUP_PERCENT_WIDTH, percent);
    }
    void setRightGroupPercentWidth(double percent) override
    {
        route(CFG_KEY_RIGHT_GROUP_PERCENT_WIDTH, percent);
    }
    void setActivateLeftGroup(bool active) override { route(CFG_KEY_LEFT_GROUP_ACTIVATE, active); }
    void setActivateRightGroup(bool active) override { route(CFG_KEY_RIGHT_GROUP_ACTIVATE, active); }
    void setLeftToRightGapDP(int dp) override { route(CFG_KEY_GROUP_GAP_DP, dp); }
    void setLeftGroupPaddingLeftDP(double dp) override { route(CFG_KEY_LEFT_GROUP_PADDING_LEFT_DP, dp); }
    void setLeftGroupPaddingRightDP(double dp) override { route(CFG_KEY_LEFT_GROUP_PADDING_RIGHT_DP, dp); }
    void setLeftGroupPaddingTopDP(double dp) override { route(CFG_KEY_LEFT_GROUP_PADDING_TOP_DP, dp); }
    void setLeftGroupPaddingBottomDP(double dp) override { route(CFG_KEY_LEFT_GROUP_PADDING_BOTTOM_DP, dp); }
    void setRightGroupPaddingLeftDP(double dp) override { route(CFG_KEY_RIGHT_GROUP_PADDING_LEFT_DP, dp); }
    void setRightGroupPaddingRightDP(double dp) override { route(CFG_KEY_RIGHT_GROUP_PADDING_RIGHT_DP, dp); }
    void setRightGroupPaddingTopDP(double dp) override { route(CFG_KEY_RIGHT_GROUP_PADDING_TOP_DP, dp); }
    void setRightGroupPaddingBottomDP(double dp) override
    {
        route(CFG_KEY_RIGHT_GROUP_PADDING_BOTTOM_DP, dp);
    }
    void setLeftGroupGapDP(double dp) override { route(CFG_KEY_LEFT_GROUP_GAP_DP, dp); }
    void setRightGroupGapDP(double dp) override { route(CFG_KEY_RIGHT_GROUP_GAP_DP, dp); }
};

} // namespace sarvint
