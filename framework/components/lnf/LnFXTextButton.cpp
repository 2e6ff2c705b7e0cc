/*
 * Turns the keys of the text button into styles and gives it the skin that draws with them.
 */
#include "framework/components/lnf/LnFXTextButton.h"

#include "framework/components/lnf/skins/LnFTextButtonSkin.h"

namespace sarvint {

const ConfigurationKeys& LnFXTextButton::CFG_KEYS()
{
    // The style names are plain strings, so a name changed here has to change in the skin as well;
    // the compiler finds no mismatch. Numbers are read as double except the line count, which is
    // an int.
    static const ConfigurationKeys keys{
        ConfigurationKeys::UnknownKey,
        {
            {CFG_KEY_COLOR, toStyle<Rgb>("color")},
            {CFG_KEY_BACKGROUND_COLOR, toStyle<Rgb>("backgroundColor")},
            {CFG_KEY_BORDER_COLOR, toStyle<Rgb>("borderColor")},
            {CFG_KEY_SHOW_BORDER, toStyle<bool>("showBorder")},
            {CFG_KEY_FONT_SIZE, toStyle<double>("fontSize")},
            {CFG_KEY_MAX_DISPLAYED_LINES, toStyle<int>("maxDisplayedLines")},
            {CFG_KEY_BOTTOM_LEFT_RADIUS_DP, toStyle<double>("bottomLeftRadiusDP")},
            {CFG_KEY_BOTTOM_RIGHT_RADIUS_DP, toStyle<double>("bottomRightRadiusDP")},
            {CFG_KEY_TOP_RIGHT_RADIUS_DP, toStyle<double>("topRightRadiusDP")},
            {CFG_KEY_TOP_LEFT_RADIUS_DP, toStyle<double>("topLeftRadiusDP")},
        },
    };
    return keys;
}

LnFXTextButton::LnFXTextButton() : Configurable(CFG_KEYS())
{
    setSkinClass<LnFTextButtonSkin>();
}

} // namespace sarvint
