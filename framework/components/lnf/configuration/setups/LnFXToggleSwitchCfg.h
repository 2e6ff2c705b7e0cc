/*
 * Declares the toggle switch configuration, which passes its base a constant flag that defaults to
 * true.
 */
#pragma once

#include "framework/components/lnf/configuration/LnFGUICfg.h"

namespace sarvint {

class LnFXToggleSwitchCfg : public AbstractGUICfg {
    REFLECT(LnFXToggleSwitchCfg, "de.sarvint.components.lnf.configuration.setups", AbstractGUICfg)
public:
    explicit LnFXToggleSwitchCfg(bool constant = true);
};

} // namespace sarvint
