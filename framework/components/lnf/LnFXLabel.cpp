/*
 * Maps each configuration key of the label to its effect, either a setter of the base class or a
 * named style. The setters in the header route their values by these keys, so a key, its entry and
 * its setter belong together.
 */
#include "framework/components/lnf/LnFXLabel.h"

namespace sarvint {

const ConfigurationKeys& LnFXLabel::CFG_KEYS()
{
    // Built on the first call and then shared by all labels. The type given to toStyle() has to
    // fit what the setter in the header passes, such as a double for the text indent.
    static const ConfigurationKeys keys{
        ConfigurationKeys::MustBeSubclassed,
        {
            {CFG_KEY_COLOR, toStyle<Rgb>("color")},
            {CFG_KEY_DISABLED_COLOR, toStyle<Rgb>("disabledColor")},
            {CFG_KEY_FONT_ANTIALIAS_TYPE, toStyle<QString>("fontAntiAliasType")},
            {CFG_KEY_CUSTOM_FONT_SIZE, PLAIN(setCustomFontSize)},
            {CFG_KEY_FONT_STYLE, toStyle<FontStyle>("fontStyle")},
            {CFG_KEY_FONT_THICKNESS, toStyle<double>("fontThickness")},
            {CFG_KEY_FONT_WEIGHT, toStyle<FontWeight>("fontWeight")},
            {CFG_KEY_PADDING_LEFT_DP, PLAIN(setPaddingLeftDP)},
            {CFG_KEY_PADDING_RIGHT_DP, PLAIN(setPaddingRightDP)},
            {CFG_KEY_PADDING_TOP_DP, PLAIN(setPaddingTopDP)},
            {CFG_KEY_PADDING_BOTTOM_DP, PLAIN(setPaddingBottomDP)},
            {CFG_KEY_VERTICAL_ALIGN, toStyle<VerticalAlign>("verticalAlign")},
            {CFG_KEY_TEXT_ALIGN, toStyle<TextAlign>("textAlign")},
            {CFG_KEY_TEXT_DECORATION, toStyle<TextDecoration>("textDecoration")},
            {CFG_KEY_TEXT_INDENT, toStyle<double>("textIndent")},
            {CFG_KEY_ALPHA, PLAIN(setAlpha)},
            {CFG_KEY_SHADOW_ENABLED, PLAIN(setShadowEnabled)},
            {CFG_KEY_LINE_BREAK, toStyle<LineBreak>("lineBreak")},
            {CFG_KEY_MAX_DISPLAYED_LINES, PLAIN(setMaxDisplayedLines)},
        },
    };
    return keys;
}

} // namespace sarvint
