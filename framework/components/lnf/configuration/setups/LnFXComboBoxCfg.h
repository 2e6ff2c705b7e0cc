#pragma once

#include "framework/components/lnf/configuration/LnFGUICfg.h"

namespace sarvint {

/// Empty, as the combo box has no keys.
class LnFXComboBoxCfg : public AbstractGUICfg {
    REFLECT(LnFXComboBoxCfg, "de.sarvint.components.lnf.configuration.setups", AbstractGUICfg)
};

} // namespace sarvint
