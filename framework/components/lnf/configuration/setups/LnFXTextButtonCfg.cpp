/*
 * Fills a configuration with text button defaults: the button colours of the theme, at most 3
 * displayed lines and the normal font size.
 */
#include "framework/components/lnf/configuration/setups/LnFXTextButtonCfg.h"

#include "framework/components/lnf/LnFXTextButton.h"
#include "framework/configuration/theme/BasicsColorTheme.h"

namespace sarvint {

LnFXTextButtonCfg::LnFXTextButtonCfg()
{
    using Control = LnFXTextButton;
    // The font size is asked of FontManager once, when the configuration is constructed.
    setValues({
        {Control::CFG_KEY_BACKGROUND_COLOR, themeColor(BasicsColorTheme::BUTTON_BACKGROUND_COLOR)},
        {Control::CFG_KEY_BORDER_COLOR, themeColor(BasicsColorTheme::BUTTON_BORDER_COLOR)},
        {Control::CFG_KEY_COLOR, themeColor(BasicsColorTheme::BUTTON_TEXT_COLOR)},
        {Control::CFG_KEY_MAX_DISPLAYED_LINES, 3},
        {Control::CFG_KEY_FONT_SIZE, FontManager::getNormalFontSize()},
    });
}

} // namespace sarvint
