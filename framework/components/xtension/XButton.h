/*
 * A platform button that starts with the normal font size, which its constructor reads once from
 * FontManager.
 */
#pragma once

#include "framework/components/xtension/DPTwins.h"
#include "platform/ui/controls/Button.h"

namespace sarvint {

class XButton : public CustomFontSize<GeometryDP<Button>> {
    REFLECT(XButton, "de.sarvint.components.xtension", Button)
public:
    XButton() { setStyle("fontSize", FontManager::getNormalFontSize()); }
};

} // namespace sarvint
