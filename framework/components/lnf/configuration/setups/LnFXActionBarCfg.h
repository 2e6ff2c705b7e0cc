#pragma once

#include "framework/components/lnf/configuration/LnFGUICfg.h"

namespace sarvint {

class LnFXActionBarCfg : public AbstractGUICfg {
    REFLECT(LnFXActionBarCfg, "de.sarvint.components.lnf.configuration.setups", AbstractGUICfg)
public:
    explicit LnFXActionBarCfg(bool constant = true);
};

} // namespace sarvint
