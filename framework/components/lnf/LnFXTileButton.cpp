/*
 * Creates the tile button's background and image border, and maps its keys to these parts or to
 * base setters.
 */
#include "framework/components/lnf/LnFXTileButton.h"

#include "framework/components/lnf/LnFXBorderContainer.h"
#include "framework/components/lnf/LnFXGradientBackgroundRect.h"

namespace sarvint {

const ConfigurationKeys& LnFXTileButton::CFG_KEYS()
{
    static const ConfigurationKeys keys{
        ConfigurationKeys::MustBeSubclassed,
        {
            {CFG_KEY_BACKGROUND_RECT, toPart(&Plain::backgroundRect)},
            {CFG_KEY_HEADER_ICON_SOURCE, PLAIN(setHeaderIconSource)},
            {CFG_KEY_IMAGE_BORDER, toPart(&Plain::imageBorder)},
            {CFG_KEY_IMAGE_SOURCE, PLAIN(setImageSource)},
        },
    };
    return keys;
}

LnFXTileButton::LnFXTileButton() : Configurable(CFG_KEYS())
{
    // Both parts have to exist before a configuration is applied, since the keys BACKGROUND_RECT
    // and IMAGE_BORDER are directed at them.
    setBackgroundRect(make<LnFXGradientBackgroundRect>());
    setImageBorder(make<LnFXBorderContainer>());
    setContent({});
}

} // namespace sarvint
