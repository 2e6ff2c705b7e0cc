/*
 * Ends each key of the text area at a setter of the base class, and ties the destruction of the
 * field to the configurable life cycle.
 */
#include "framework/components/lnf/LnFXTextArea.h"

namespace sarvint {

const ConfigurationKeys& LnFXTextArea::CFG_KEYS()
{
    static const ConfigurationKeys keys{
        ConfigurationKeys::MustBeSubclassed,
        {
            {CFG_KEY_COLOR, PLAIN(setColor)},
            {CFG_KEY_EDITABLE, PLAIN(setEditable)},
            {CFG_KEY_AUTOSIZE, PLAIN(setAutoSize)},
            {CFG_KEY_MULTILINE, PLAIN(setMultiline)},
            {CFG_KEY_WORDWRAP, PLAIN(setWordWrap)},
            {CFG_KEY_BACKGROUND_COLOR, PLAIN(setBackgroundColor)},
            {CFG_KEY_BORDER_COLOR, PLAIN(setBorderColor)},
            {CFG_KEY_BORDER_WEIGHT, PLAIN(setBorderWeight)},
            {CFG_KEY_SHOW_BORDER, PLAIN(setShowBorder)},
            {CFG_KEY_PADDING_RIGHT_DP, PLAIN(setPaddingRightDP)},
            {CFG_KEY_PADDING_LEFT_DP, PLAIN(setPaddingLeftDP)},
            {CFG_KEY_PADDING_TOP_DP, PLAIN(setPaddingTopDP)},
            {CFG_KEY_PADDING_BOTTOM_DP, PLAIN(setPaddingBottomDP)},
        },
    };
    return keys;
}

void LnFXTextArea::setAutoDestroy(bool autoDestroy)
{
    // Both flags are set, since autoDestroy() is true only if both are.
    configurator().setAutoDestroy(autoDestroy);
    Plain::setAutoDestroy(autoDestroy);
}

bool LnFXTextArea::doDeinitialize()
{
    // Comes before the base call, while the area still counts as initialized. An area that is not
    // initialized skips destroy() and goes straight on.
    if (isInitialized())
        destroy();
    return Configurable::doDeinitialize();
}

} // namespace sarvint
