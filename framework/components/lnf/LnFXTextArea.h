/*
 * Makes a text area configurable without styles: its keys lead to setters of XTextArea. A routed
 * setter passes its value to route() with the key that the table behind CFG_KEYS() knows.
 * Destruction has one flag in the configurator and another in the base class, and setAutoDestroy()
 * gives both the same value. LnFXTextField inherits all of this, so a change to a key or setter
 * here changes that class too.
 */
#pragma once

#include "framework/components/lnf/Configurable.h"
#include "framework/components/xtension/XTextArea.h"

namespace sarvint {

class LnFXTextArea : public Configurable<XTextArea> {
    REFLECT(LnFXTextArea, "de.sarvint.components.lnf", XTextArea, LnFGUIConfigurable)
public:
    // The texts belong to this class: COLOR here reaches a setter of the base class, whereas COLOR
    // of LnFXLabel becomes a style.
    static constexpr auto CFG_KEY_COLOR = "COLOR";
    static constexpr auto CFG_KEY_EDITABLE = "EDITABLE";
    static constexpr auto CFG_KEY_AUTOSIZE = "AUTOSIZE";
    static constexpr auto CFG_KEY_MULTILINE = "MULTILINE";
    static constexpr auto CFG_KEY_WORDWRAP = "WORDWRAP";
    static constexpr auto CFG_KEY_BACKGROUND_COLOR = "BACKGROUND_COLOR";
    static constexpr auto CFG_KEY_BORDER_COLOR = "BORDER_COLOR";
    static constexpr auto CFG_KEY_BORDER_WEIGHT = "BORDER_WEIGHT"; // its setter is not routed
    static constexpr auto CFG_KEY_SHOW_BORDER = "SHOW_BORDER";
    static constexpr auto CFG_KEY_PADDING_RIGHT_DP = "PADDING_RIGHT_DP";
    static constexpr auto CFG_KEY_PADDING_LEFT_DP = "PADDING_LEFT_DP";
    static constexpr auto CFG_KEY_PADDING_TOP_DP = "PADDING_TOP_DP";
    static constexpr auto CFG_KEY_PADDING_BOTTOM_DP = "PADDING_BOTTOM_DP";
    static const ConfigurationKeys& CFG_KEYS();

    // Also runs for LnFXTextField, which therefore has the same keys.
    LnFXTextArea() : Configurable(CFG_KEYS()) {}

    void setColor(Rgb color) override { route(CFG_KEY_COLOR, color); }
    void setEditable(bool editable) override { route(CFG_KEY_EDITABLE, editable); }
    void setAutoSize(TextFieldAutoSize mode) override { route(CFG_KEY_AUTOSIZE, mode); }
    void setMultiline(bool multiline) override { route(CFG_KEY_MULTILINE, multiline); }
    void setWordWrap(bool wrap) override { route(CFG_KEY_WORDWRAP, wrap); }
    void setBackgroundColor(Rgb color) override { route(CFG_KEY_BACKGROUND_COLOR, color); }
    void setBorderColor(Rgb color) override { route(CFG_KEY_BORDER_COLOR, color); }
    void setShowBorder(bool show) override { route(CFG_KEY_SHOW_BORDER, show); }
    void setPaddingRightDP(double dp) override { route(CFG_KEY_PADDING_RIGHT_DP, dp); }
    void setPaddingLeftDP(double dp) override { route(CFG_KEY_PADDING_LEFT_DP, dp); }
    void setPaddingTopDP(double dp) override { route(CFG_KEY_PADDING_TOP_DP, dp); }
    void setPaddingBottomDP(double dp) override { route(CFG_KEY_PADDING_BOTTOM_DP, dp); }

    /// False until it is set, although the field's container starts with its own flag on.
    bool autoDestroy() const override { return configurator().autoDestroy() && Plain::autoDestroy(); }
    // Afterwards autoDestroy() can return true; with one flag alone it would stay false.
    void setAutoDestroy(bool autoDestroy) override;

    // Destroys the field if it is initialized, then lets the base class finish.
    bool doDeinitialize() override;
};

} // namespace sarvint
