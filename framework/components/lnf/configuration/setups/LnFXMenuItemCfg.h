#pragma once

#include "framework/components/lnf/configuration/LnFGUICfg.h"

namespace sarvint {

class LnFXMenuItemCfg : public AbstractGUICfg {
    REFLECT(LnFXMenuItemCfg, "de.sarvint.components.lnf.configuration.setups", AbstractGUICfg)
public:
    LnFXMenuItemCfg();
};

} // namespace sarvint
