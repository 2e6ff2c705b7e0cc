#include "framework/components/lnf/configuration/setups/LnFXGradientBackgroundRectCfg.h"

#include "framework/components/lnf/LnFXGradientBackgroundRect.h"
#include "framework/configuration/theme/BasicsColorTheme.h"

namespace sarvint {

LnFXGradientBackgroundRectCfg::LnFXGradientBackgroundRectCfg()
{
    const Rgb background = themeColor(BasicsColorTheme::COMPONENT_BACKGROUND_COLOR);
    const Rgb border = themeColor(BasicsColorTheme::COMPONENT_BORDER_COLOR);
    using Control = LnFXGradientBackgroundRect;
    setValues({
        {Control::CFG_KEY_BORDER_WEIGHT_DP, 2},
        {Control::CFG_KEY_BORDER_COLOR, border},
        {Control::CFG_KEY_BACKGROUND_ALPHA, 1},
        {Control::CFG_KEY_BACKGROUND_GRADIENT_COLORS, ValueList{background, border}},
        {Control::CFG_KEY_BOTTOM_LEFT_RADIUS_DP, 0},
        {Control::CFG_KEY_BOTTOM_RIGHT_RADIUS_DP, 0},
        {Control::CFG_KEY_TOP_RIGHT_RADIUS_DP, 0},
        {Control::CFG_KEY_TOP_LEFT_RADIUS_DP, 0},
    });
}

} // namespace sarvint
