#pragma once

#include "app/Namespace.h"
#include "framework/components/xtension/XAppMenuEntry.h"
#include "framework/shell/popup/LnFXAppMenuPopupPlugin.h"

namespace orvane {

/// The menu's popup plug-in and its four entries. A click on an entry closes the menu before other listeners
/// hear it.
struct AppMenu {
    AppMenu();

    bool isOpen() const;

    const std::shared_ptr<XAppMenuEntry> logout;
    const std::shared_ptr<XAppMenuEntry> editAccount;
    const std::shared_ptr<XAppMenuEntry> legalNotice;
    const std::shared_ptr<XAppMenuEntry> exit;
    const std::shared_ptr<LnFXAppMenuPopupPlugin> menuOverlay;
};

} // namespace orvane
