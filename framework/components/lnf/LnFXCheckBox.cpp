#include "framework/components/lnf/LnFXCheckBox.h"

#include "framework/components/lnf/skins/LnFCheckBoxSkin.h"

namespace sarvint {

const ConfigurationKeys& LnFXCheckBox::CFG_KEYS()
{
    static const ConfigurationKeys keys{
        ConfigurationKeys::UnknownKey,
        {
            {CFG_KEY_BORDER_COLOR, PLAIN(setBorderColor)},
            {CFG_KEY_BORDER_WEIGHT, PLAIN(setBorderWeight)},
            {CFG_KEY_BACKGROUND_COLOR, PLAIN(setBackgroundColor)},
            {CFG_KEY_CHECK_COLOR, PLAIN(setSelectionColor)},
        },
    };
    return keys;
}

LnFXCheckBox::LnFXCheckBox() : Configurable(CFG_KEYS())
{
    setSkinClass<LnFCheckBoxSkin>();
}

} // namespace sarvint
