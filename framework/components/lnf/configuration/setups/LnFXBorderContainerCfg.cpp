#include "framework/components/lnf/configuration/setups/LnFXBorderContainerCfg.h"

#include "framework/components/lnf/LnFXBorderContainer.h"
#include "framework/configuration/theme/BasicsColorTheme.h"

namespace sarvint {

LnFXBorderContainerCfg::LnFXBorderContainerCfg(bool constant) : AbstractGUICfg(constant)
{
    using Control = LnFXBorderContainer;
    setValues({
        {Control::CFG_KEY_DRAW_BORDER, true},
        {Control::CFG_KEY_BORDER_WEIGHT_DP, 2},
        {Control::CFG_KEY_BORDER_COLOR, themeColor(BasicsColorTheme::COMPONENT_BORDER_COLOR)},
        {Control::CFG_KEY_BORDER_ALPHA, 1},
        {Control::CFG_KEY_BACKGROUND_ALPHA, 1},
        {Control::CFG_KEY_BACKGROUND_COLOR, themeColor(BasicsColorTheme::COMPONENT_BACKGROUND_COLOR)},
        {Control::CFG_KEY_RADIUS_DP, 0},
    });
}

} // namespace sarvint
