#pragma once

#include "framework/components/lnf/configuration/LnFGUICfg.h"

namespace sarvint {

class LnFXAppMenuPopupPluginCfg : public AbstractGUICfg {
    REFLECT(LnFXAppMenuPopupPluginCfg, "de.sarvint.components.lnf.configuration.setups", AbstractGUICfg)
public:
    explicit LnFXAppMenuPopupPluginCfg(bool constant = true);
};

} // namespace sarvint
