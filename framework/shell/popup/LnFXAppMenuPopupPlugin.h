#pragma once

#include "framework/components/lnf/Configurable.h"
#include "framework/shell/popup/XAppMenuPopupPlugin.h"

namespace sarvint {

/// Its configuration says where the menu's panel lies.
class LnFXAppMenuPopupPlugin : public Configurable<XAppMenuPopupPlugin> {
    REFLECT(LnFXAppMenuPopupPlugin, "de.sarvint.shell.popup", XAppMenuPopupPlugin, LnFGUIConfigurable)
public:
    static constexpr auto CFG_KEY_VERTICAL_ALIGN = "VERTICAL_ALIGN";
    static constexpr auto CFG_KEY_HORIZONTAL_ALIGN = "HORIZONTAL_ALIGN";
    static const ConfigurationKeys& CFG_KEYS();

    LnFXAppMenuPopupPlugin();
};

} // namespace sarvint
