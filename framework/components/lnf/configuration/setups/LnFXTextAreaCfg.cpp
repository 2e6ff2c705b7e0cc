/*
 * Fills a configuration with text area defaults: editable text on several wrapped lines, without
 * automatic sizing. The text field configuration derives from this one, so a value changed here
 * reaches it too unless it is overridden there.
 */
#include "framework/components/lnf/configuration/setups/LnFXTextAreaCfg.h"

#include "framework/components/lnf/LnFXTextArea.h"
#include "framework/configuration/theme/BasicsColorTheme.h"

namespace sarvint {

LnFXTextAreaCfg::LnFXTextAreaCfg()
{
    using Control = LnFXTextArea;
    // The paddings are given in DP, whereas the border weight is converted by toPX first.
    setValues({
        {Control::CFG_KEY_COLOR, themeColor(BasicsColorTheme::TEXT_AREA_TEXT_COLOR)},
        {Control::CFG_KEY_EDITABLE, true},
        {Control::CFG_KEY_AUTOSIZE, TextFieldAutoSize::None},
        {Control::CFG_KEY_PADDING_RIGHT_DP, 5},
        {Control::CFG_KEY_PADDING_LEFT_DP, 5},
        {Control::CFG_KEY_PADDING_BOTTOM_DP, 3},
        {Control::CFG_KEY_PADDING_TOP_DP, 3},
        {Control::CFG_KEY_MULTILINE, true},
        {Control::CFG_KEY_WORDWRAP, true},
        {Control::CFG_KEY_BORDER_WEIGHT, toPX(2)},
        {Control::CFG_KEY_BORDER_COLOR, themeColor(BasicsColorTheme::TEXT_AREA_BORDER_COLOR)},
    });
}

} // namespace sarvint
