#include "framework/components/lnf/configuration/setups/LnFMessagePopupCfg.h"

#include "framework/configuration/theme/BasicsColorTheme.h"
#include "framework/shell/popup/LnFMessagePopup.h"

namespace sarvint {

LnFMessagePopupCfg::LnFMessagePopupCfg()
{
    using Control = LnFMessagePopup;
    setValues({
        {Control::CFG_KEY_HEADER_TEXT_COLOR, themeColor(BasicsColorTheme::POPUP_HEADER_TEXT_COLOR)},
        {Control::CFG_KEY_LABEL_TEXT_COLOR, themeColor(BasicsColorTheme::POPUP_MESSAGE_TEXT_COLOR)},
    });
}

} // namespace sarvint
