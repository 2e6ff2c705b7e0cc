#pragma once

#include "framework/components/lnf/configuration/LnFGUICfg.h"

namespace sarvint {

class LnFXBorderContainerCfg : public AbstractGUICfg {
    REFLECT(LnFXBorderContainerCfg, "de.sarvint.components.lnf.configuration.setups", AbstractGUICfg)
public:
    explicit LnFXBorderContainerCfg(bool constant = true);
};

} // namespace sarvint
