#pragma once

#include "framework/components/lnf/configuration/LnFGUICfg.h"

namespace sarvint {

class LnFXBackgroundRectCfg : public AbstractGUICfg {
    REFLECT(LnFXBackgroundRectCfg, "de.sarvint.components.lnf.configuration.setups", AbstractGUICfg)
public:
    LnFXBackgroundRectCfg();
};

} // namespace sarvint
