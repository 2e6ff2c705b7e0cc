/*
 * Gives the radio button routed setters for its border, background and selection, and an event for
 * its truncation. A setter goes through route() to the style that CFG_KEYS() assigns to its key,
 * while setStyle() is the place where a setting of "isTruncated" becomes TRUNCATION_CHANGED.
 */
#pragma once

#include "framework/components/lnf/Configurable.h"
#include "framework/components/xtension/XRadioButton.h"

namespace sarvint {

class LnFXRadioButton : public Configurable<XRadioButton> {
    REFLECT(LnFXRadioButton, "de.sarvint.components.lnf", XRadioButton, LnFGUIConfigurable)
public:
    static constexpr auto CFG_KEY_RADIO_BUTTON_BORDER_COLOR = "RADIO_BUTTON_BORDER_COLOR";
    static constexpr auto CFG_KEY_RADIO_BUTTON_BORDER_THICKNESS = "RADIO_BUTTON_BORDER_THICKNESS";
    static constexpr auto CFG_KEY_RADIO_BUTTON_BACKGROUND_COLOR = "RADIO_BUTTON_BACKGROUND_COLOR";
    static constexpr auto CFG_KEY_RADIO_SELECTION_COLOR = "RADIO_BUTTON_SELECTION_COLOR";
    static const ConfigurationKeys& CFG_KEYS();

    /// Follows each setting of the style "isTruncated", which the skin keeps up to date.
    static constexpr EventType<PropertyChangeEvent> TRUNCATION_CHANGED{"truncationChanged"};

    LnFXRadioButton();

    void setBorderColor(Rgb color) { route(CFG_KEY_RADIO_BUTTON_BORDER_COLOR, color); }
    // Whole units only: 1.5 passed here arrives as 1, while the key itself is read as a double.
    void setBorderWeightDP(unsigned dp) { route(CFG_KEY_RADIO_BUTTON_BORDER_THICKNESS, dp); }
    void setBgrColor(Rgb color) { route(CFG_KEY_RADIO_BUTTON_BACKGROUND_COLOR, color); }
    void setSelectionColor(Rgb color) { route(CFG_KEY_RADIO_SELECTION_COLOR, color); }

    // Sends the event even if the value is the one already set.
    void setStyle(StyleName name, Value value) override;
};

} // namespace sarvint
