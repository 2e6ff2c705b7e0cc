#include "framework/components/lnf/configuration/setups/LnFXActionBarBackgroundCfg.h"

#include "framework/components/lnf/LnFXSimpleRect.h"
#include "framework/configuration/theme/BasicsColorTheme.h"

namespace sarvint {

LnFXActionBarBackgroundCfg::LnFXActionBarBackgroundCfg(bool constant) : AbstractGUICfg(constant)
{
    using Control = LnFXSimpleRect;
    setValues({
        {Control::CFG_KEY_BACKGROUND_COLOR, themeColor(BasicsColorTheme::ACTION_BAR_BACKGROUND_COLOR)},
        {Control::CFG_KEY_BORDER_COLOR, themeColor(BasicsColorTheme::ACTION_BAR_BORDER_COLOR)},
    });
}

} // namespace sarvint
