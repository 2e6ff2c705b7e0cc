/*
 * Declares the reflected configuration type for radio buttons, which gets its values in the
 * constructor.
 */
#pragma once

#include "framework/components/lnf/configuration/LnFGUICfg.h"

namespace sarvint {

class LnFXRadioButtonCfg : public AbstractGUICfg {
    REFLECT(LnFXRadioButtonCfg, "de.sarvint.components.lnf.configuration.setups", AbstractGUICfg)
public:
    LnFXRadioButtonCfg();
};

} // namespace sarvint
