#pragma once

#include "framework/components/lnf/configuration/LnFGUICfg.h"

namespace sarvint {

class LnFXGradientBackgroundRectCfg : public AbstractGUICfg {
    REFLECT(LnFXGradientBackgroundRectCfg, "de.sarvint.components.lnf.configuration.setups", AbstractGUICfg)
public:
    LnFXGradientBackgroundRectCfg();
};

} // namespace sarvint
