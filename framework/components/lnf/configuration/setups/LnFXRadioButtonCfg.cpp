/*
 * Fills a configuration with default values for a radio button. It has no theme entries of its
 * own: background and border use the button colours, and the selection takes the button's text
 * colour.
 */
#include "framework/components/lnf/configuration/setups/LnFXRadioButtonCfg.h"

#include "framework/components/lnf/LnFXRadioButton.h"
#include "framework/configuration/theme/BasicsColorTheme.h"

namespace sarvint {

LnFXRadioButtonCfg::LnFXRadioButtonCfg()
{
    using Control = LnFXRadioButton;
    setValues({
        {Control::CFG_KEY_RADIO_BUTTON_BACKGROUND_COLOR,
         themeColor(BasicsColorTheme::BUTTON_BACKGROUND_COLOR)},
        {Control::CFG_KEY_RADIO_BUTTON_BORDER_COLOR, themeColor(BasicsColorTheme::BUTTON_BORDER_COLOR)},
        {Control::CFG_KEY_RADIO_BUTTON_BORDER_THICKNESS, 2},
        {Control::CFG_KEY_RADIO_SELECTION_COLOR, themeColor(BasicsColorTheme::BUTTON_TEXT_COLOR)},
    });
}

} // namespace sarvint
