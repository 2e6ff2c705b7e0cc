/*
 * Declares the reflected configuration type that supplies a simple rectangle's defaults when it is
 * constructed.
 */
#pragma once

#include "framework/components/lnf/configuration/LnFGUICfg.h"

namespace sarvint {

class LnFXSimpleRectCfg : public AbstractGUICfg {
    REFLECT(LnFXSimpleRectCfg, "de.sarvint.components.lnf.configuration.setups", AbstractGUICfg)
public:
    LnFXSimpleRectCfg();
};

} // namespace sarvint
