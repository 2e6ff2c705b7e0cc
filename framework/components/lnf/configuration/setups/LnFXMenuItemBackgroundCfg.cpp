#include "framework/components/lnf/configuration/setups/LnFXMenuItemBackgroundCfg.h"

#include "framework/components/lnf/LnFXSimpleRect.h"
#include "framework/configuration/theme/BasicsColorTheme.h"
#include "framework/configuration/theme/ColorProvider.h"

namespace sarvint {

LnFXMenuItemBackgroundCfg::LnFXMenuItemBackgroundCfg(QString mode) : _mode(std::move(mode))
{
    using Control = LnFXSimpleRect;
    using Theme = BasicsColorTheme;
    // The theme has each key of the standard row twice more, behind a prefix.
    const QString prefix = _mode == MODE_EXPANDED          ? "EXPANDED_"
                           : _mode == MODE_EXPANDED_PARENT ? "EXPANDED_PARENT_"
                                                           : "";
    setValues({
        {Control::CFG_KEY_BACKGROUND_COLOR,
         ColorProvider::getColor(prefix + Theme::MENU_ITEM_BACKGROUND_COLOR)},
        {Control::CFG_KEY_BACKGROUND_ALPHA,
         ColorProvider::getAlpha(prefix + Theme::MENU_ITEM_BACKGROUND_ALPHA)},
        {Control::CFG_KEY_SHOW_BORDER, ColorProvider::getBoolean(prefix + Theme::MENU_ITEM_SHOW_BORDER)},
        {Control::CFG_KEY_BORDER_COLOR, ColorProvider::getColor(prefix + Theme::MENU_ITEM_BORDER_COLOR)},
        {Control::CFG_KEY_BORDER_ALPHA, ColorProvider::getAlpha(prefix + Theme::MENU_ITEM_BORDER_ALPHA)},
        {Control::CFG_KEY_BORDER_WEIGHT_DP, 1},
        {Control::CFG_KEY_BOTTOM_LEFT_RADIUS_DP, 1},
        {Control::CFG_KEY_BOTTOM_RIGHT_RADIUS_DP, 1},
        {Control::CFG_KEY_TOP_LEFT_RADIUS_DP, 1},
        {Control::CFG_KEY_TOP_RIGHT_RADIUS_DP, 1},
    });
}

} // namespace sarvint
