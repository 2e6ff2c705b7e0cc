#pragma once

#include "framework/components/lnf/configuration/LnFGUICfg.h"

namespace sarvint {

class LnFXCheckBoxCfg : public AbstractGUICfg {
    REFLECT(LnFXCheckBoxCfg, "de.sarvint.components.lnf.configuration.setups", AbstractGUICfg)
public:
    LnFXCheckBoxCfg();
};

} // namespace sarvint
