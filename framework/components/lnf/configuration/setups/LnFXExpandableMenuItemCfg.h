#pragma once

#include "framework/components/lnf/configuration/setups/LnFXMenuItemCfg.h"

namespace sarvint {

class LnFXExpandableMenuItemCfg : public LnFXMenuItemCfg {
    REFLECT(LnFXExpandableMenuItemCfg, "de.sarvint.components.lnf.configuration.setups", LnFXMenuItemCfg)
public:
    LnFXExpandableMenuItemCfg();
};

} // namespace sarvint
