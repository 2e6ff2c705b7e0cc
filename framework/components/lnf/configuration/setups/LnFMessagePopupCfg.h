#pragma once

#include "framework/components/lnf/configuration/LnFGUICfg.h"

namespace sarvint {

class LnFMessagePopupCfg : public AbstractGUICfg {
    REFLECT(LnFMessagePopupCfg, "de.sarvint.components.lnf.configuration.setups", AbstractGUICfg)
public:
    LnFMessagePopupCfg();
};

} // namespace sarvint
