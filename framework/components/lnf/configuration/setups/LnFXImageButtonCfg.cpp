#include "framework/components/lnf/configuration/setups/LnFXImageButtonCfg.h"

#include "framework/components/lnf/LnFXImageButton.h"
#include "framework/configuration/theme/BasicsColorTheme.h"

namespace sarvint {

LnFXImageButtonCfg::LnFXImageButtonCfg()
{
    using Control = LnFXImageButton;
    setValues({
        {Control::CFG_KEY_GLOW_COLOR, themeColor(BasicsColorTheme::IMAGE_BUTTON_GLOW_COLOR)},
        {Control::CFG_KEY_SCALE_MODE, ScaleMode::Letterbox},
        {Control::CFG_KEY_SMOOTH, true},
    });
}

} // namespace sarvint
