#include "framework/components/lnf/configuration/setups/LnFXMenuItemCfg.h"

#include "framework/components/lnf/configuration/setups/LnFXMenuItemBackgroundCfg.h"
#include "framework/components/lnf/menu/LnFXMenuItem.h"
#include "framework/configuration/theme/BasicsColorTheme.h"
#include "framework/configuration/theme/ColorProvider.h"

namespace sarvint {

LnFXMenuItemCfg::LnFXMenuItemCfg()
{
    using Control = LnFXMenuItem;
    setValues({
        {Control::CFG_KEY_BACKGROUND_CFG, std::make_shared<LnFXMenuItemBackgroundCfg>()},
        {Control::CFG_KEY_BACKGROUND_DRAW_DROP_SHADOW,
         ColorProvider::getBoolean(BasicsColorTheme::MENU_ITEM_BACKGROUND_DRAW_DROP_SHADOW)},
        {Control::CFG_KEY_TEXT_COLOR, themeColor(BasicsColorTheme::MENU_ITEM_TEXT_COLOR)},
        {Control::CFG_KEY_TEXT_COLOR_OVER, themeColor(BasicsColorTheme::MENU_ITEM_TEXT_COLOR_OVER)},
        {Control::CFG_KEY_TEXT_COLOR_DOWN, themeColor(BasicsColorTheme::MENU_ITEM_TEXT_COLOR_DOWN)},
        {Control::CFG_KEY_TEXT_MAX_LINES, 2},
        {Control::CFG_KEY_ICON_SCALING, ScaleMode::Letterbox},
    });
}

} // namespace sarvint
