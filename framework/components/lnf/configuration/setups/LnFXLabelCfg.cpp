#include "framework/components/lnf/configuration/setups/LnFXLabelCfg.h"

#include "framework/components/lnf/LnFXLabel.h"
#include "framework/configuration/theme/BasicsColorTheme.h"

namespace sarvint {

LnFXLabelCfg::LnFXLabelCfg()
{
    using Control = LnFXLabel;
    setValues({
        {Control::CFG_KEY_COLOR, themeColor(BasicsColorTheme::LABEL_TEXT_COLOR)},
        {Control::CFG_KEY_DISABLED_COLOR, themeColor(BasicsColorTheme::LABEL_TEXT_DISABLED_COLOR)},
        {Control::CFG_KEY_CUSTOM_FONT_SIZE, FontManager::SIZE_ID_NORMAL},
        {Control::CFG_KEY_VERTICAL_ALIGN, VerticalAlign::Middle},
        {Control::CFG_KEY_SHADOW_ENABLED, false},
        {Control::CFG_KEY_LINE_BREAK, LineBreak::ToFit},
    });
}

} // namespace sarvint
