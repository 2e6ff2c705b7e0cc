/*
 * Gives a tile button a single default, the border of its image, in the form of a nested border
 * container configuration.
 */
#include "framework/components/lnf/configuration/setups/LnFXTileButtonCfg.h"

#include "framework/components/lnf/LnFXBorderContainer.h"
#include "framework/components/lnf/LnFXTileButton.h"
#include "framework/components/lnf/configuration/setups/LnFXBorderContainerCfg.h"
#include "framework/configuration/theme/BasicsColorTheme.h"

namespace sarvint {

LnFXTileButtonCfg::LnFXTileButtonCfg()
{
    const auto border = std::make_shared<LnFXBorderContainerCfg>(false);
    border->setValueFor(LnFXBorderContainer::CFG_KEY_BORDER_WEIGHT_DP, 1);
    border->setValueFor(LnFXBorderContainer::CFG_KEY_BORDER_COLOR,
                        themeColor(BasicsColorTheme::TILE_BUTTON_IMAGE_BORDER_COLOR));
    // The border is a whole configuration stored as one value, with a weight of 1 DP and a colour
    // of its own.
    setValueFor(LnFXTileButton::CFG_KEY_IMAGE_BORDER, border);
}

} // namespace sarvint
