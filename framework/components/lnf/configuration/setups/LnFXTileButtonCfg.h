/*
 * Declares the reflected configuration type for tile buttons, whose constructor sets the image
 * border.
 */
#pragma once

#include "framework/components/lnf/configuration/LnFGUICfg.h"

namespace sarvint {

class LnFXTileButtonCfg : public AbstractGUICfg {
    REFLECT(LnFXTileButtonCfg, "de.sarvint.components.lnf.configuration.setups", AbstractGUICfg)
public:
    LnFXTileButtonCfg();
};

} // namespace sarvint
