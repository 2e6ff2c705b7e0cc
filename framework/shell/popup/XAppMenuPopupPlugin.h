#pragma once

#include "framework/components/xtension/XAppMenu.h"
#include "framework/shell/popup/PopupPlugin.h"

namespace sarvint {

/// The application menu as the plug-in of a TRANSPARENT popup. It fills the popup but takes only the taps on
/// the menu's panel; the others go to the overlay.
class XAppMenuPopupPlugin : public EmptyPopupPlugin {
    REFLECT(XAppMenuPopupPlugin, "de.sarvint.shell.popup", EmptyPopupPlugin)
public:
    XAppMenuPopupPlugin();

    /// The menu's entries and separators.
    void setContent(Elements content) override;

    XGroup& lnfAppMenuPopupPluginContent() const { return *_lnfAppMenuPopupPluginContent; }
    XAppMenu& menuGroup() const { return *_menuGroup; }

protected:
    /// Before the content is given.
    void setMenuGroup(std::shared_ptr<XAppMenu> menu);

private:
    std::shared_ptr<XGroup> _lnfAppMenuPopupPluginContent;
    std::shared_ptr<XAppMenu> _menuGroup;
};

} // namespace sarvint
