/*
 * Offers the look of the switch as typed setters, as keys for a configuration and as getters. A
 * setter goes through route() to its key, whose entry in CFG_KEYS() sets a style; the getter,
 * where there is one, reads that same style back. The selected state is the exception and goes to
 * the base class. One flag decides whether a change of style is passed on at once or waits for the
 * end of the configuration.
 */
#pragma once

#include "framework/components/lnf/Configurable.h"
#include "framework/components/lnf/skins/LnFToggleSwitchSkin.h"
#include "framework/components/xtension/XToggleSwitch.h"

namespace sarvint {

/// Its skin hears of a whole configuration once, after the last key, and from then on of each change of
/// style.
class LnFXToggleSwitch : public Configurable<XToggleSwitch> {
    REFLECT(LnFXToggleSwitch, "de.sarvint.components.lnf", XToggleSwitch, LnFGUIConfigurable)
    using Look = LnFToggleSwitchSkin;

public:
    static constexpr auto CFG_KEY_SELECTED = "SELECTED";
    // This key and the next three, up to TEXT_SHADOW_COLOR, name their styles by literal strings
    // in the table and have no getter below. The later keys use constants of Look, which table and
    // getters share.
    static constexpr auto CFG_KEY_ACCENT_COLOR = "ACCENT_COLOR";
    static constexpr auto CFG_KEY_SLIDE_DURATION = "SLIDE_DURATION";
    static constexpr auto CFG_KEY_TEXT_SHADOW_ALPHA = "TEXT_SHADOW_ALPHA";
    static constexpr auto CFG_KEY_TEXT_SHADOW_COLOR = "TEXT_SHADOW_COLOR";
    // These five keys have counterparts with UNSELECTED, which are set on their own: bold set here
    // leaves the unselected label as it is.
    static constexpr auto CFG_KEY_SELECTED_LABEL_COLOR = "SELECTED_LABEL_COLOR";
    static constexpr auto CFG_KEY_SELECTED_LABEL_BOLD = "SELECTED_LABEL_BOLD";
    static constexpr auto CFG_KEY_SELECTED_LABEL_UNDERLINED = "SELECTED_LABEL_UNDERLINED";
    static constexpr auto CFG_KEY_SELECTED_LABEL_ITALIC = "SELECTED_LABEL_ITALIC";
    static constexpr auto CFG_KEY_SELECTED_LABEL_FONT_SIZE = "SELECTED_LABEL_FONT_SIZE";
    static constexpr auto CFG_KEY_UNSELECTED_LABEL_COLOR = "UNSELECTED_LABEL_COLOR";
    static constexpr auto CFG_KEY_UNSELECTED_LABEL_BOLD = "UNSELECTED_LABEL_BOLD";
    static constexpr auto CFG_KEY_UNSELECTED_LABEL_UNDERLINED = "UNSELECTED_LABEL_UNDERLINED";
    static constexpr auto CFG_KEY_UNSELECTED_LABEL_ITALIC = "UNSELECTED_LABEL_ITALIC";
    static constexpr auto CFG_KEY_UNSELECTED_LABEL_FONT_SIZE = "UNSELECTED_LABEL_FONT_SIZE";
    static constexpr auto CFG_KEY_THUMB_WIDTH_DP = "THUMB_WIDTH_DP";
    static constexpr auto CFG_KEY_THUMB_HEIGHT_DP = "THUMB_HEIGHT_DP";
    static constexpr auto CFG_KEY_THUMB_AND_UNSELECTED_BACKGROUND_COLOR =
        "THUMB_AND_UNSELECTED_BACKGROUND_COLOR";
    static constexpr auto CFG_KEY_INNER_PADDING_DP = "INNER_PADDING_DP";
    static constexpr auto CFG_KEY_OUTER_PADDING_DP = "OUTER_PADDING_DP";
    static constexpr auto CFG_KEY_CORNER_ELLIPSE_SIZE_DP = "CORNER_ELLIPSE_SIZE_DP";
    static constexpr auto CFG_KEY_STROKE_WEIGHT_DP = "STROKE_WEIGHT_DP";
    static constexpr auto CFG_KEY_ADDITIONAL_WIDTH_DP = "ADDITIONAL_WIDTH_DP";
    // A new setting takes a key, an entry in this table and a setter that routes the key.
    static const ConfigurationKeys& CFG_KEYS();

    // Installs the skin and subscribes to the configurator, whose event raises the flag below.
    LnFXToggleSwitch();

    // Overrides the setter of XToggleSwitch, so a caller with the base type is routed as well. The
    // effect of the key must not call this override again.
    void setSelected(bool selected) override { route(CFG_KEY_SELECTED, selected); }
    void setAccentColor(Rgb color) { route(CFG_KEY_ACCENT_COLOR, color); }
    void setSlideDuration(double milliseconds) { route(CFG_KEY_SLIDE_DURATION, milliseconds); }
    void setTextShadowAlpha(double alpha) { route(CFG_KEY_TEXT_SHADOW_ALPHA, alpha); }
    void setTextShadowColor(Rgb color) { route(CFG_KEY_TEXT_SHADOW_COLOR, color); }
    void setSelectedLabelColor(Rgb color) { route(CFG_KEY_SELECTED_LABEL_COLOR, color); }
    void setSelectedLabelBold(bool on) { route(CFG_KEY_SELECTED_LABEL_BOLD, on); }
    void setSelectedLabelUnderlined(bool on) { route(CFG_KEY_SELECTED_LABEL_UNDERLINED, on); }
    void setSelectedLabelItalic(bool on) { route(CFG_KEY_SELECTED_LABEL_ITALIC, on); }
    // Read as a double, so a size such as 12.5 is kept, unlike in setFontSize() of LnFXTextButton,
    // which takes whole pixels.
    void setSelectedLabelFontSize(double pixels) { route(CFG_KEY_SELECTED_LABEL_FONT_SIZE, pixels); }
    void setUnselectedLabelColor(Rgb color) { route(CFG_KEY_UNSELECTED_LABEL_COLOR, color); }
    void setUnselectedLabelBold(bool on) { route(CFG_KEY_UNSELECTED_LABEL_BOLD, on); }
    void setUnselectedLabelUnderlined(bool on) { route(CFG_KEY_UNSELECTED_LABEL_UNDERLINED, on); }
    void setUnselectedLabelItalic(bool on) { route(CFG_KEY_UNSELECTED_LABEL_ITALIC, on); }
    void setUnselectedLabelFontSize(double pixels) { route(CFG_KEY_UNSELECTED_LABEL_FONT_SIZE, pixels); }
    void setThumbWidthDP(double dp) { route(CFG_KEY_THUMB_WIDTH_DP, dp); }
    void setThumbHeightDP(double dp) { route(CFG_KEY_THUMB_HEIGHT_DP, dp); }
    void setThumbAndUnselectedBGRColor(Rgb color)
    {
        route(CFG_KEY_THUMB_AND_UNSELECTED_BACKGROUND_COLOR, color);
    }
    void setInnerPaddingDP(double dp) { route(CFG_KEY_INNER_PADDING_DP, dp); }
    void setOuterPaddingDP(double dp) { route(CFG_KEY_OUTER_PADDING_DP, dp); }
    void setCornerEllipseSizeDP(double dp) { route(CFG_KEY_CORNER_ELLIPSE_SIZE_DP, dp); }
    void setStrokeWeightDP(double dp) { route(CFG_KEY_STROKE_WEIGHT_DP, dp); }
    void setAdditionalWidthDP(double dp) { route(CFG_KEY_ADDITIONAL_WIDTH_DP, dp); }

    // Null while the style is unset
    Value selectedLabelColor() const { return getStyle(Look::STYLE_SELECTED_LABEL_COLOR); }
    // Returned as Value, not bool, so that unset and false can be told apart.
    Value selectedLabelBold() const { return getStyle(Look::STYLE_SELECTED_LABEL_BOLD); }
    Value selectedLabelUnderlined() const { return getStyle(Look::STYLE_SELECTED_LABEL_UNDERLINED); }
    Value selectedLabelItalic() const { return getStyle(Look::STYLE_SELECTED_LABEL_ITALIC); }
    Value selectedLabelFontSize() const { return getStyle(Look::STYLE_SELECTED_LABEL_FONT_SIZE); }
    Value unselectedLabelColor() const { return getStyle(Look::STYLE_UNSELECTED_LABEL_COLOR); }
    Value unselectedLabelBold() const { return getStyle(Look::STYLE_UNSELECTED_LABEL_BOLD); }
    Value unselectedLabelUnderlined() const { return getStyle(Look::STYLE_UNSELECTED_LABEL_UNDERLINED); }
    Value unselectedLabelItalic() const { return getStyle(Look::STYLE_UNSELECTED_LABEL_ITALIC); }
    Value unselectedLabelFontSize() const { return getStyle(Look::STYLE_UNSELECTED_LABEL_FONT_SIZE); }
    // With setThumbWidthDP(30) in effect this gives 30, in dp and not converted to pixels.
    Value thumbWidthDP() const { return getStyle(Look::STYLE_THUMB_WIDTH_DP); }
    Value thumbHeightDP() const { return getStyle(Look::STYLE_THUMB_HEIGHT_DP); }
    Value thumbAndUnselectedBGRColor() const { return getStyle(Look::STYLE_THUMB_AND_UNSELECTED_BGR_COLOR); }
    Value innerPaddingDP() const { return getStyle(Look::STYLE_INNER_PADDING_DP); }
    Value outerPaddingDP() const { return getStyle(Look::STYLE_OUTER_PADDING_DP); }
    Value cornerEllipseSizeDP() const { return getStyle(Look::STYLE_CORNER_ELLIPSE_SIZE_DP); }
    Value strokeWeightDP() const { return getStyle(Look::STYLE_STROKE_WEIGHT_DP); }
    Value additionalWidthDP() const { return getStyle(Look::STYLE_ADDITIONAL_WIDTH_DP); }

    bool doDeinitialize() override;
    // Starts a new silent phase, which lasts until the configurator reports that the configuration
    // has been applied.
    void setGuiConfiguration(const std::shared_ptr<LnFGUICfg>& configuration) override;

protected:
    // Calls the base class in either case and holds back only the event for the skin.
    void styleChanged(StyleName name) override;

private:
    // True from the configurator's applied event until the next setGuiConfiguration() or
    // doDeinitialize(). It starts as false, so styles set during construction are not announced.
    bool _configurationApplied = false;
};

} // namespace sarvint
