#pragma once

#include "framework/components/lnf/configuration/LnFGUICfg.h"

namespace sarvint {

class LnFXLabelCfg : public AbstractGUICfg {
    REFLECT(LnFXLabelCfg, "de.sarvint.components.lnf.configuration.setups", AbstractGUICfg)
public:
    LnFXLabelCfg();
};

} // namespace sarvint
