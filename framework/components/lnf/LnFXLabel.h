/*
 * Gives the label configurable properties, each under a key. A setter hands its value to route()
 * together with the key, and the table behind CFG_KEYS() decides what the key does. The setters
 * marked override replace virtual ones of XLabel, and their keys lead back to the base setter; the
 * keys of the others end as styles. So code that holds a plain XLabel and calls setAlpha() passes
 * through the key as well.
 */
#pragma once

#include "framework/components/lnf/Configurable.h"
#include "framework/components/xtension/XLabel.h"

namespace sarvint {

class LnFXLabel : public Configurable<XLabel> {
    REFLECT(LnFXLabel, "de.sarvint.components.lnf", XLabel, LnFGUIConfigurable)
public:
    static constexpr auto CFG_KEY_COLOR = "COLOR";
    static constexpr auto CFG_KEY_DISABLED_COLOR = "DISABLED_COLOR";
    static constexpr auto CFG_KEY_FONT_ANTIALIAS_TYPE = "FONT_ANTIALIAS_TYPE";
    static constexpr auto CFG_KEY_CUSTOM_FONT_SIZE =
        "FONT_SIZE"; // a size id here, pixels for the text button
    static constexpr auto CFG_KEY_FONT_STYLE = "FONT_STYLE";
    static constexpr auto CFG_KEY_FONT_THICKNESS = "FONT_THICKNESS";
    static constexpr auto CFG_KEY_FONT_WEIGHT = "FONT_WEIGHT";
    // The text of the key has no _DP, unlike the constant. LnFXTextArea spells its own
    // PADDING_LEFT_DP, so an entry written for one of the two does not match the other.
    static constexpr auto CFG_KEY_PADDING_LEFT_DP = "PADDING_LEFT";
    static constexpr auto CFG_KEY_PADDING_RIGHT_DP = "PADDING_RIGHT";
    static constexpr auto CFG_KEY_PADDING_TOP_DP = "PADDING_TOP";
    static constexpr auto CFG_KEY_PADDING_BOTTOM_DP = "PADDING_BOTTOM";
    static constexpr auto CFG_KEY_VERTICAL_ALIGN = "VERTICAL_ALIGN";
    static constexpr auto CFG_KEY_TEXT_ALIGN = "TEXT_ALIGN";
    static constexpr auto CFG_KEY_TEXT_DECORATION = "TEXT_DECORATION";
    static constexpr auto CFG_KEY_TEXT_INDENT = "TEXT_INDENT";
    static constexpr auto CFG_KEY_ALPHA = "ALPHA";
    static constexpr auto CFG_KEY_SHADOW_ENABLED = "SHADOW_ENABLED";
    static constexpr auto CFG_KEY_LINE_BREAK = "LINE_BREAK";
    static constexpr auto CFG_KEY_MAX_DISPLAYED_LINES = "MAX_DISPLAYED_LINES";
    static const ConfigurationKeys& CFG_KEYS();

    // CFG_KEYS() is static and can therefore run before the base class is constructed.
    LnFXLabel() : Configurable(CFG_KEYS()) {}

    void setColor(Rgb color) { route(CFG_KEY_COLOR, color); }
    void setDisabledColor(Rgb color) { route(CFG_KEY_DISABLED_COLOR, color); }
    void setFontAntiAliasType(const QString& type) { route(CFG_KEY_FONT_ANTIALIAS_TYPE, type); }
    // The key's effect must call the setter of the base class, not this override, or it would
    // route the same value again without end.
    void setCustomFontSize(const QString& sizeId) override { route(CFG_KEY_CUSTOM_FONT_SIZE, sizeId); }
    void setFontStyle(FontStyle style) { route(CFG_KEY_FONT_STYLE, style); }
    void setFontThickness(double thickness) { route(CFG_KEY_FONT_THICKNESS, thickness); }
    void setFontWeight(FontWeight weight) { route(CFG_KEY_FONT_WEIGHT, weight); }
    void setPaddingLeftDP(double dp) override { route(CFG_KEY_PADDING_LEFT_DP, dp); }
    void setPaddingRightDP(double dp) override { route(CFG_KEY_PADDING_RIGHT_DP, dp); }
    void setPaddingTopDP(double dp) override { route(CFG_KEY_PADDING_TOP_DP, dp); }
    void setPaddingBottomDP(double dp) override { route(CFG_KEY_PADDING_BOTTOM_DP, dp); }
    void setVerticalAlign(VerticalAlign align) { route(CFG_KEY_VERTICAL_ALIGN, align); }
    void setTextAlign(TextAlign align) { route(CFG_KEY_TEXT_ALIGN, align); }
    void setTextDecoration(TextDecoration decoration) { route(CFG_KEY_TEXT_DECORATION, decoration); }
    void setTextIndent(double indent) { route(CFG_KEY_TEXT_INDENT, indent); }
    void setAlpha(double alpha) override { route(CFG_KEY_ALPHA, alpha); }
    void setShadowEnabled(bool enabled) override { route(CFG_KEY_SHADOW_ENABLED, enabled); }
    void setLineBreak(LineBreak lineBreak) { route(CFG_KEY_LINE_BREAK, lineBreak); }
    void setMaxDisplayedLines(int lines) override { route(CFG_KEY_MAX_DISPLAYED_LINES, lines); }
};

} // namespace sarvint

namespace platform::with {
// Both names are tied to routed setters, so a value given this way goes through its key too.
BUILD_PROPERTY(fontWeight, setFontWeight)
BUILD_PROPERTY(textAlign, setTextAlign)
} // namespace platform::with
