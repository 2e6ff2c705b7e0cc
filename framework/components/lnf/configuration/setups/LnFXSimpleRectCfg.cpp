/*
 * Fills a configuration with defaults for a plain rectangle: themed colours for background and
 * border, both opaque, a visible border and square corners.
 */
#include "framework/components/lnf/configuration/setups/LnFXSimpleRectCfg.h"

#include "framework/components/lnf/LnFXSimpleRect.h"
#include "framework/configuration/theme/BasicsColorTheme.h"

namespace sarvint {

LnFXSimpleRectCfg::LnFXSimpleRectCfg()
{
    using Control = LnFXSimpleRect;
    // The border weight goes through toPX and is stored in pixels, while the radii stay in DP, as
    // their keys say.
    setValues({
        {Control::CFG_KEY_BACKGROUND_COLOR, themeColor(BasicsColorTheme::COMPONENT_BACKGROUND_COLOR)},
        {Control::CFG_KEY_BORDER_COLOR, themeColor(BasicsColorTheme::COMPONENT_BORDER_COLOR)},
        {Control::CFG_KEY_BORDER_ALPHA, 1},
        {Control::CFG_KEY_BACKGROUND_ALPHA, 1},
        {Control::CFG_KEY_BORDER_WEIGHT, toPX(2)},
        {Control::CFG_KEY_SHOW_BORDER, true},
        {Control::CFG_KEY_BOTTOM_LEFT_RADIUS_DP, 0},
        {Control::CFG_KEY_BOTTOM_RIGHT_RADIUS_DP, 0},
        {Control::CFG_KEY_TOP_LEFT_RADIUS_DP, 0},
        {Control::CFG_KEY_TOP_RIGHT_RADIUS_DP, 0},
    });
}

} // namespace sarvint
