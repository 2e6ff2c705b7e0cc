#include "framework/components/lnf/configuration/setups/LnFXBackgroundRectCfg.h"

#include "framework/components/lnf/LnFXBackgroundRect.h"
#include "framework/configuration/theme/BasicsColorTheme.h"

namespace sarvint {

LnFXBackgroundRectCfg::LnFXBackgroundRectCfg()
{
    using Control = LnFXBackgroundRect;
    setValues({
        {Control::CFG_KEY_BORDER_WEIGHT_DP, 0},
        {Control::CFG_KEY_BORDER_COLOR, themeColor(BasicsColorTheme::COMPONENT_BORDER_COLOR)},
        {Control::CFG_KEY_BACKGROUND_ALPHA, 1},
        {Control::CFG_KEY_BACKGROUND_COLOR, themeColor(BasicsColorTheme::COMPONENT_BACKGROUND_COLOR)},
        {Control::CFG_KEY_BOTTOM_LEFT_RADIUS_DP, 0},
        {Control::CFG_KEY_BOTTOM_RIGHT_RADIUS_DP, 0},
        {Control::CFG_KEY_TOP_RIGHT_RADIUS_DP, 0},
        {Control::CFG_KEY_TOP_LEFT_RADIUS_DP, 0},
    });
}

} // namespace sarvint
