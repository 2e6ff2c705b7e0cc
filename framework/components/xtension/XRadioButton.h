/*
 * Adds dp geometry and a custom font size to the platform's radio button, and starts it with at
 * most one displayed line.
 */
#pragma once

#include "framework/components/xtension/DPTwins.h"
#include "platform/ui/controls/RadioButton.h"

namespace sarvint {

class XRadioButton : public CustomFontSize<GeometryDP<RadioButton>> {
    REFLECT(XRadioButton, "de.sarvint.components.xtension", RadioButton)
public:
    XRadioButton() { setMaxDisplayedLines(1); }

    void setMaxDisplayedLines(int lines) { setStyle("maxDisplayedLines", lines); }
};

} // namespace sarvint
