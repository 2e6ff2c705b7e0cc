#pragma once

#include "framework/components/lnf/configuration/LnFGUICfg.h"

namespace sarvint {

class LnFXImageButtonCfg : public AbstractGUICfg {
    REFLECT(LnFXImageButtonCfg, "de.sarvint.components.lnf.configuration.setups", AbstractGUICfg)
public:
    LnFXImageButtonCfg();
};

} // namespace sarvint
