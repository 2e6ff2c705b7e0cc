/*
 * Declares the button's keys and a setter for each of them. A setter calls route() with its key,
 * and the table behind CFG_KEYS() turns the value into a style for the skin that the constructor
 * installs. No setter here is marked override, so a caller needs the LnFXTextButton type to reach
 * them.
 */
#pragma once

#include "framework/components/lnf/Configurable.h"
#include "framework/components/xtension/XButton.h"

namespace sarvint {

/// The button of screens and popups. Each key ends as a style that its skin draws with.
class LnFXTextButton : public Configurable<XButton> {
    REFLECT(LnFXTextButton, "de.sarvint.components.lnf", XButton, LnFGUIConfigurable)
public:
    static constexpr auto CFG_KEY_COLOR = "COLOR";
    static constexpr auto CFG_KEY_FONT_SIZE = "FONT_SIZE"; // in pixels
    static constexpr auto CFG_KEY_BACKGROUND_COLOR = "BACKGROUND_COLOR";
    static constexpr auto CFG_KEY_BORDER_COLOR = "BORDER_COLOR";
    static constexpr auto CFG_KEY_SHOW_BORDER = "SHOW_BORDER";
    static constexpr auto CFG_KEY_MAX_DISPLAYED_LINES = "MAX_DISPLAYED_LINES";
    static constexpr auto CFG_KEY_BOTTOM_LEFT_RADIUS_DP = "BOTTOM_LEFT_RADIUS_DP";
    static constexpr auto CFG_KEY_BOTTOM_RIGHT_RADIUS_DP = "BOTTOM_RIGHT_RADIUS_DP";
    static constexpr auto CFG_KEY_TOP_RIGHT_RADIUS_DP = "TOP_RIGHT_RADIUS_DP";
    static constexpr auto CFG_KEY_TOP_LEFT_RADIUS_DP = "TOP_LEFT_RADIUS_DP";
    static const ConfigurationKeys& CFG_KEYS();

    // Defined in the source file, so that this header does not have to include the skin's.
    LnFXTextButton();

    void setColor(Rgb color) { route(CFG_KEY_COLOR, color); }
    void setBackgroundColor(Rgb color) { route(CFG_KEY_BACKGROUND_COLOR, color); }
    void setBorderColor(Rgb color) { route(CFG_KEY_BORDER_COLOR, color); }
    void setShowBorder(bool show) { route(CFG_KEY_SHOW_BORDER, show); }
    void setFontSize(unsigned pixels) { route(CFG_KEY_FONT_SIZE, pixels); }
    // Passed as unsigned and read by the key as an int.
    void setMaxDisplayedLines(unsigned lines) { route(CFG_KEY_MAX_DISPLAYED_LINES, lines); }
    // Whole units only: 2.5 passed here becomes 2. The key is read as a double, so a configuration
    // can hold 2.5 for the same corner.
    void setBottomLeftRadiusDP(int dp) { route(CFG_KEY_BOTTOM_LEFT_RADIUS_DP, dp); }
    void setBottomRightRadiusDP(int dp) { route(CFG_KEY_BOTTOM_RIGHT_RADIUS_DP, dp); }
    void setTopRightRadiusDP(int dp) { route(CFG_KEY_TOP_RIGHT_RADIUS_DP, dp); }
    void setTopLeftRadiusDP(int dp) { route(CFG_KEY_TOP_LEFT_RADIUS_DP, dp); }
};

} // namespace sarvint
