#include "framework/components/lnf/LnFXAppMenu.h"

#include "framework/components/lnf/LnFXSimpleRect.h"

namespace sarvint {

const ConfigurationKeys& LnFXAppMenu::CFG_KEYS()
{
    static const ConfigurationKeys keys{
        ConfigurationKeys::MustBeSubclassed,
        {
            {CFG_KEY_BACKGROUND_RECT, toPart(&Plain::bgrRect)},
        },
    };
    return keys;
}

LnFXAppMenu::LnFXAppMenu() : Configurable(CFG_KEYS())
{
    setBgrRect(make<LnFXSimpleRect>());
}

} // namespace sarvint
