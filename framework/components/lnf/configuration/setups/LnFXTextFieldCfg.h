/*
 * Declares the text field configuration as a text area configuration with a few values replaced.
 */
#pragma once

#include "framework/components/lnf/configuration/setups/LnFXTextAreaCfg.h"

namespace sarvint {

class LnFXTextFieldCfg : public LnFXTextAreaCfg {
    REFLECT(LnFXTextFieldCfg, "de.sarvint.components.lnf.configuration.setups", LnFXTextAreaCfg)
public:
    LnFXTextFieldCfg();
};

} // namespace sarvint
