/*
 * Connects the radio button's keys to styles, sets its skin and default styles, and reports each
 * setting of its truncation.
 */
#include "framework/components/lnf/LnFXRadioButton.h"

#include "framework/components/lnf/skins/LnFRadioButtonSkin.h"

namespace sarvint {

const ConfigurationKeys& LnFXRadioButton::CFG_KEYS()
{
    static const ConfigurationKeys keys{
        ConfigurationKeys::UnknownKey,
        {
            {CFG_KEY_RADIO_BUTTON_BORDER_COLOR, toStyle<Rgb>("radioButtonBorderColor")},
            {CFG_KEY_RADIO_BUTTON_BORDER_THICKNESS, toStyle<double>("radioButtonBorderThickness")},
            {CFG_KEY_RADIO_BUTTON_BACKGROUND_COLOR, toStyle<Rgb>("radioButtonBackgroundColor")},
            {CFG_KEY_RADIO_SELECTION_COLOR, toStyle<Rgb>("radioButtonSelectionColor")},
        },
    };
    return keys;
}

LnFXRadioButton::LnFXRadioButton() : Configurable(CFG_KEYS())
{
    setSkinClass<LnFRadioButtonSkin>();
    // In a constructor this virtual call reaches the setStyle() of this class, even for a
    // subclass, so the event is already dispatched once here.
    setStyle("isTruncated", false);
    setStyle("radioButtonBorderThickness", 2);
    setStyle("fontSize", FontManager::getNormalFontSize());
}

void LnFXRadioButton::setStyle(StyleName name, Value value)
{
    // Stored first, because the event reads the value back with getStyle(); value itself has been
    // moved from.
    Configurable::setStyle(name, std::move(value));
    if (name == "isTruncated")
        dispatchEvent(PropertyChangeEvent(nullptr, nullptr, getStyle(name), this, TRUNCATION_CHANGED));
}

} // namespace sarvint
