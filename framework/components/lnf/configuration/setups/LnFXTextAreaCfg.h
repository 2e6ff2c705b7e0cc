/*
 * Declares the reflected text area configuration, which is also the base of the text field's.
 */
#pragma once

#include "framework/components/lnf/configuration/LnFGUICfg.h"

namespace sarvint {

class LnFXTextAreaCfg : public AbstractGUICfg {
    REFLECT(LnFXTextAreaCfg, "de.sarvint.components.lnf.configuration.setups", AbstractGUICfg)
public:
    LnFXTextAreaCfg();
};

} // namespace sarvint
