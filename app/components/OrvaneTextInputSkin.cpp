/*
 * Styles the skin once, when it is built, with the normal font size in force at that moment.
 */
#include "app/components/OrvaneTextInputSkin.h"

#include "app/OrvaneColorTheme.h"
#include "framework/logic/FontManager.h"

namespace orvane {

OrvaneTextInputSkin::OrvaneTextInputSkin()
{
    setStyle("contentBackgroundColor", OrvaneColorTheme::WHITE);
    setStyle("fontSize", FontManager::getNormalFontSize());
}

} // namespace orvane
