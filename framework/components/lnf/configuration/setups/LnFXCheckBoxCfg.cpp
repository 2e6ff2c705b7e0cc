#include "framework/components/lnf/configuration/setups/LnFXCheckBoxCfg.h"

#include "framework/components/lnf/LnFXCheckBox.h"
#include "framework/configuration/theme/BasicsColorTheme.h"

namespace sarvint {

LnFXCheckBoxCfg::LnFXCheckBoxCfg()
{
    using Control = LnFXCheckBox;
    setValues({
        {Control::CFG_KEY_BACKGROUND_COLOR, themeColor(BasicsColorTheme::CHECKBOX_BACKGROUND_COLOR)},
        {Control::CFG_KEY_BORDER_COLOR, themeColor(BasicsColorTheme::CHECKBOX_BORDER_COLOR)},
        {Control::CFG_KEY_BORDER_WEIGHT, toPX(2)},
        {Control::CFG_KEY_CHECK_COLOR, themeColor(BasicsColorTheme::CHECKBOX_CHECK_COLOR)},
    });
}

} // namespace sarvint
