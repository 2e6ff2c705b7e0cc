#include "framework/components/lnf/configuration/setups/LnFXExpandableMenuItemCfg.h"

#include "framework/components/lnf/configuration/setups/LnFXMenuItemBackgroundCfg.h"
#include "framework/components/lnf/menu/LnFXExpandableMenuItem.h"

namespace sarvint {

LnFXExpandableMenuItemCfg::LnFXExpandableMenuItemCfg()
{
    using Background = LnFXMenuItemBackgroundCfg;
    using Control = LnFXExpandableMenuItem;
    setValues({
        {Control::CFG_KEY_EXPANDED_BACKGROUND_CFG, std::make_shared<Background>(Background::MODE_EXPANDED)},
        {Control::CFG_KEY_EXPANDED_PARENT_BACKGROUND_CFG,
         std::make_shared<Background>(Background::MODE_EXPANDED_PARENT)},
    });
}

} // namespace sarvint
