#pragma once

#include "framework/components/lnf/Configurable.h"
#include "framework/components/xtension/XAppMenu.h"

namespace sarvint {

/// It has no default setup, so its panel looks like any LnFXSimpleRect.
class LnFXAppMenu : public Configurable<XAppMenu> {
    REFLECT(LnFXAppMenu, "de.sarvint.components.lnf", XAppMenu, LnFGUIConfigurable)
public:
    static constexpr auto CFG_KEY_BACKGROUND_RECT = "BACKGROUND_RECT";
    static const ConfigurationKeys& CFG_KEYS();

    LnFXAppMenu();
};

} // namespace sarvint
