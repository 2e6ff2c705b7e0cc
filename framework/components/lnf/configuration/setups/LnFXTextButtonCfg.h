/*
 * Declares the reflected configuration type for text buttons, which is filled by its constructor.
 */
#pragma once

#include "framework/components/lnf/configuration/LnFGUICfg.h"

namespace sarvint {

class LnFXTextButtonCfg : public AbstractGUICfg {
    REFLECT(LnFXTextButtonCfg, "de.sarvint.components.lnf.configuration.setups", AbstractGUICfg)
public:
    LnFXTextButtonCfg();
};

} // namespace sarvint
