#include "framework/components/lnf/configuration/setups/LnFXActionBarCfg.h"

#include "framework/components/lnf/LnFXActionBar.h"
#include "framework/components/lnf/configuration/setups/LnFXActionBarBackgroundCfg.h"

namespace sarvint {

LnFXActionBarCfg::LnFXActionBarCfg(bool constant) : AbstractGUICfg(constant)
{
    using Control = LnFXActionBar;
    setValues({
        {Control::CFG_KEY_BACKGROUND_RECT_CFG, std::make_shared<LnFXActionBarBackgroundCfg>()},
        {Control::CFG_KEY_LEFT_GROUP_VERTICAL_ALIGN, VerticalAlign::Middle},
        {Control::CFG_KEY_LEFT_GROUP_HORIZONTAL_ALIGN, HorizontalAlign::Left},
        {Control::CFG_KEY_RIGHT_GROUP_VERTICAL_ALIGN, VerticalAlign::Middle},
        {Control::CFG_KEY_RIGHT_GROUP_HORIZONTAL_ALIGN, HorizontalAlign::Right},
        {Control::CFG_KEY_LEFT_GROUP_PERCENT_WIDTH, 100},
        {Control::CFG_KEY_RIGHT_GROUP_PERCENT_WIDTH, 100},
        {Control::CFG_KEY_LEFT_GROUP_ACTIVATE, true},
        {Control::CFG_KEY_RIGHT_GROUP_ACTIVATE, true},
        {Control::CFG_KEY_GROUP_GAP_DP, 10},
        {Control::CFG_KEY_LEFT_GROUP_PADDING_LEFT_DP, 10},
        {Control::CFG_KEY_LEFT_GROUP_PADDING_RIGHT_DP, 0},
        {Control::CFG_KEY_LEFT_GROUP_PADDING_TOP_DP, 10},
        {Control::CFG_KEY_LEFT_GROUP_PADDING_BOTTOM_DP, 10},
        {Control::CFG_KEY_RIGHT_GROUP_PADDING_LEFT_DP, 0},
        {Control::CFG_KEY_RIGHT_GROUP_PADDING_RIGHT_DP, 10},
        {Control::CFG_KEY_RIGHT_GROUP_PADDING_TOP_DP, 10},
        {Control::CFG_KEY_RIGHT_GROUP_PADDING_BOTTOM_DP, 10},
        {Control::CFG_KEY_LEFT_GROUP_GAP_DP, 10},
        {Control::CFG_KEY_RIGHT_GROUP_GAP_DP, 30},
    });
}

} // namespace sarvint
