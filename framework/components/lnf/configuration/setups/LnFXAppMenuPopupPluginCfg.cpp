#include "framework/components/lnf/configuration/setups/LnFXAppMenuPopupPluginCfg.h"

#include "framework/shell/popup/LnFXAppMenuPopupPlugin.h"

namespace sarvint {

LnFXAppMenuPopupPluginCfg::LnFXAppMenuPopupPluginCfg(bool constant) : AbstractGUICfg(constant)
{
    using Control = LnFXAppMenuPopupPlugin;
    setValues({
        {Control::CFG_KEY_VERTICAL_ALIGN, VerticalAlign::Top},
        {Control::CFG_KEY_HORIZONTAL_ALIGN, HorizontalAlign::Right},
    });
}

} // namespace sarvint
