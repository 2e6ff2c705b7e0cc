/*
 * Names the styles that the skin reads from its host and the event that makes it read them again.
 * The names are looked up on the host and not on the skin, so that is where they must be set.
 * Setting one does not by itself start a pass here: the host has to send STYLE_CHANGE_EVENT_TYPE
 * afterwards, and one event serves any number of changed styles.
 */
#pragma once

#include "framework/Namespace.h"
#include "platform/ui/controls/ToggleSwitch.h"

namespace sarvint {

/// The platform's switch with localised texts, and with its fonts and measures from the host's styles.
class LnFToggleSwitchSkin : public ToggleSwitchSkin {
    REFLECT(LnFToggleSwitchSkin, "de.sarvint.components.lnf.skins", ToggleSwitchSkin)
public:
    // Of the five styles for each text, the bold, italic and underlined ones are flags, while
    // colour and font size are handed to the label as they are.
    static constexpr auto STYLE_SELECTED_LABEL_COLOR = "STYLE_SELECTED_LABEL_COLOR";
    static constexpr auto STYLE_SELECTED_LABEL_BOLD = "STYLE_SELECTED_LABEL_BOLD";
    static constexpr auto STYLE_SELECTED_LABEL_UNDERLINED = "STYLE_SELECTED_LABEL_UNDERLINED";
    static constexpr auto STYLE_SELECTED_LABEL_ITALIC = "STYLE_SELECTED_LABEL_ITALIC";
    static constexpr auto STYLE_SELECTED_LABEL_FONT_SIZE = "STYLE_SELECTED_LABEL_FONT_SIZE";
    static constexpr auto STYLE_UNSELECTED_LABEL_COLOR = "STYLE_UNSELECTED_LABEL_COLOR";
    static constexpr auto STYLE_UNSELECTED_LABEL_BOLD = "STYLE_UNSELECTED_LABEL_BOLD";
    static constexpr auto STYLE_UNSELECTED_LABEL_UNDERLINED = "STYLE_UNSELECTED_LABEL_UNDERLINED";
    static constexpr auto STYLE_UNSELECTED_LABEL_ITALIC = "STYLE_UNSELECTED_LABEL_ITALIC";
    static constexpr auto STYLE_UNSELECTED_LABEL_FONT_SIZE = "STYLE_UNSELECTED_LABEL_FONT_SIZE";
    static constexpr auto STYLE_THUMB_WIDTH_DP = "STYLE_THUMB_WIDTH_DP";
    static constexpr auto STYLE_THUMB_HEIGHT_DP = "STYLE_THUMB_HEIGHT_DP";
    // The string has no leading STYLE_, unlike the constant's name, so refer to it through the
    // constant.
    static constexpr auto STYLE_THUMB_AND_UNSELECTED_BGR_COLOR = "THUMB_AND_UNSELECTED_BGR_COLOR";
    static constexpr auto STYLE_INNER_PADDING_DP = "STYLE_INNER_PADDING_DP";
    static constexpr auto STYLE_OUTER_PADDING_DP = "STYLE_OUTER_PADDING_DP";
    static constexpr auto STYLE_CORNER_ELLIPSE_SIZE_DP = "STYLE_CORNER_ELLIPSE_SIZE_DP";
    static constexpr auto STYLE_STROKE_WEIGHT_DP = "STYLE_STROKE_WEIGHT_DP";
    static constexpr auto STYLE_ADDITIONAL_WIDTH_DP = "STYLE_ADDITIONAL_WIDTH_DP";

    /// The host sends this to have its styles read again.
    static constexpr EventType<Event> STYLE_CHANGE_EVENT_TYPE{"STYLE_CHANGE_EVENT_TYPE"};

    LnFToggleSwitchSkin();

    // A style that the host lacks leaves its value as it is.
    void applyLabelStyles();
    void applyComponentStyles();

protected:
    void createChildren() override;
    // Adds a little width to what the base measures.
    QSizeF measure() override;

private:
    // Runs both apply methods and then asks for a new measurement, which the two do not do
    // themselves.
    void updateComponent();
};

} // namespace sarvint
