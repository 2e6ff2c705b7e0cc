#include "framework/shell/popup/LnFXAppMenuPopupPlugin.h"

#include "framework/components/lnf/LnFXAppMenu.h"

namespace sarvint {

const ConfigurationKeys& LnFXAppMenuPopupPlugin::CFG_KEYS()
{
    static const ConfigurationKeys keys{
        ConfigurationKeys::MustBeSubclassed,
        {
            {CFG_KEY_VERTICAL_ALIGN,
             [](Plain& plugin, VerticalAlign align) { plugin.menuGroup().setVerticalAlign(align); }},
            {CFG_KEY_HORIZONTAL_ALIGN,
             [](Plain& plugin, HorizontalAlign align) { plugin.menuGroup().setHorizontalAlign(align); }},
        },
    };
    return keys;
}

LnFXAppMenuPopupPlugin::LnFXAppMenuPopupPlugin() : Configurable(CFG_KEYS())
{
    setMenuGroup(std::make_shared<LnFXAppMenu>());
}

} // namespace sarvint
