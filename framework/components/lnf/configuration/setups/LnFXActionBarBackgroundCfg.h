#pragma once

#include "framework/components/lnf/configuration/LnFGUICfg.h"

namespace sarvint {

/// For the rectangle behind an action bar.
class LnFXActionBarBackgroundCfg : public AbstractGUICfg {
    REFLECT(LnFXActionBarBackgroundCfg, "de.sarvint.components.lnf.configuration.setups", AbstractGUICfg)
public:
    explicit LnFXActionBarBackgroundCfg(bool constant = true);
};

} // namespace sarvint
