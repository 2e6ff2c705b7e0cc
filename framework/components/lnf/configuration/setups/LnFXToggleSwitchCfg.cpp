/*
 * Fills a configuration with toggle switch defaults. The thumb is sized from the height of the
 * normal font, so it grows with the text. The labels of both states start with the same size and
 * plain style, and take their colours from separate theme entries.
 */
#include "framework/components/lnf/configuration/setups/LnFXToggleSwitchCfg.h"

#include "framework/components/lnf/LnFXToggleSwitch.h"
#include "framework/components/xtension/DPTwins.h"
#include "framework/configuration/theme/BasicsColorTheme.h"

namespace sarvint {

LnFXToggleSwitchCfg::LnFXToggleSwitchCfg(bool constant) : AbstractGUICfg(constant)
{
    using Control = LnFXToggleSwitch;
    // Used for both label sizes and for measuring the thumb, which keeps the three in step.
    const int fontSize = FontManager::getNormalFontSize();
    // The thumb keys expect DP, hence the conversion; a fraction does not survive the int.
    const int textHeightDP = toDP(FontManager::getFontHeightForSize(fontSize));
    // With a text height of 15 DP the thumb is 15 + 2 = 17 DP high and 15 * 1.5 = 22.5 DP wide, so
    // the height is stored as an int and the width as a double.
    setValues({
        {Control::CFG_KEY_SELECTED, false},
        {Control::CFG_KEY_ACCENT_COLOR, themeColor(BasicsColorTheme::TOGGLE_SWITCH_ACCENT_COLOR)},
        {Control::CFG_KEY_SLIDE_DURATION, 200},
        {Control::CFG_KEY_TEXT_SHADOW_ALPHA, 0},
        {Control::CFG_KEY_TEXT_SHADOW_COLOR, 0},
        {Control::CFG_KEY_SELECTED_LABEL_COLOR,
         themeColor(BasicsColorTheme::TOGGLE_SWITCH_SELECTED_TEXT_COLOR)},
        {Control::CFG_KEY_SELECTED_LABEL_BOLD, false},
        {Control::CFG_KEY_SELECTED_LABEL_FONT_SIZE, fontSize},
        {Control::CFG_KEY_SELECTED_LABEL_ITALIC, false},
        {Control::CFG_KEY_SELECTED_LABEL_UNDERLINED, false},
        {Control::CFG_KEY_UNSELECTED_LABEL_COLOR,
         themeColor(BasicsColorTheme::TOGGLE_SWITCH_UNSELECTED_TEXT_COLOR)},
        {Control::CFG_KEY_UNSELECTED_LABEL_BOLD, false},
        {Control::CFG_KEY_UNSELECTED_LABEL_FONT_SIZE, fontSize},
        {Control::CFG_KEY_UNSELECTED_LABEL_ITALIC, false},
        {Control::CFG_KEY_UNSELECTED_LABEL_UNDERLINED, false},
        {Control::CFG_KEY_THUMB_HEIGHT_DP, textHeightDP + 2},
        {Control::CFG_KEY_THUMB_WIDTH_DP, textHeightDP * 1.5},
        {Control::CFG_KEY_THUMB_AND_UNSELECTED_BACKGROUND_COLOR,
         themeColor(BasicsColorTheme::TOGGLE_SWITCH_THUMB_COLOR)},
        {Control::CFG_KEY_INNER_PADDING_DP, 5},
        {Control::CFG_KEY_OUTER_PADDING_DP, 5},
        {Control::CFG_KEY_CORNER_ELLIPSE_SIZE_DP, 1},
        {Control::CFG_KEY_STROKE_WEIGHT_DP, 1},
        {Control::CFG_KEY_ADDITIONAL_WIDTH_DP, 0},
    });
}

} // namespace sarvint
