/*
 * Builds the four entries of the popup menu and the overlay that shows them, with a separator
 * between neighbours. An entry closes the popup by itself; whatever else a click should do is left
 * to listeners added to the public entries. The header's member order matters, as menuOverlay is
 * made from the four entries and so has to be declared after them.
 */
#include "app/components/AppMenu.h"

#include "app/OrvaneColorTheme.h"
#include "app/ResourceAccess.h"
#include "app/Texts.h"
#include "framework/components/xtension/XSeperator.h"
#include "framework/configuration/theme/ColorProvider.h"
#include "framework/shell/management/PopupManager.h"
#include "framework/shell/popup/LnFMessagePopup.h"

namespace orvane {
namespace {

std::shared_ptr<XAppMenuEntry> entry(const char* key, const char* icon)
{
    auto made = make<XAppMenuEntry>(
        with::text(localized(key)), with::imageSource(icon),
        with::color(ColorProvider::getColor(OrvaneColorTheme::MENU_TEXT_COLOR)),
        with::disabledColor(ColorProvider::getColor(OrvaneColorTheme::MENU_TEXT_DISABLED_COLOR)));
    // Added before the entry leaves this function, which is what puts the closing ahead of
    // listeners added later.
    made->addEventListener(MouseEvent::CLICK, [] { PopupManager::instance().closeCurrentPopup(); });
    return made;
}

Made<XSeperator> separator()
{
    return make<XSeperator>(with::fillWidth, with::color(OrvaneColorTheme::GREY_LIGHT));
}

} // namespace

AppMenu::AppMenu()
    : logout(entry(Keys::LOC_LOGOUT, ResourceAccess::IMAGE_LOGOUT)),
      editAccount(entry(Keys::LOC_EDIT_ACCOUNT_VIEW_HEADING, ResourceAccess::IMAGE_SETTINGS)),
      legalNotice(entry(Keys::LOC_LEGAL_NOTICE, ResourceAccess::IMAGE_LEGAL_NOTICE)),
      exit(entry(Keys::LOC_EXIT, ResourceAccess::IMAGE_EXIT)),
      menuOverlay(make<LnFXAppMenuPopupPlugin>().holding(
          {logout, separator(), editAccount, separator(), legalNotice, separator(), exit}))
{
    // Only a tap beside the panel goes on to the overlay, which closes the menu.
    menuOverlay->menuGroup().addEventListener(
        MouseEvent::CLICK, [menu = &menuOverlay->menuGroup()](MouseEvent& tap) {
            // The panel's group takes clicks on its whole area, so the target decides: inside the
            // content the event ends here.
            if (menu->genericContent()->contains(static_cast<DisplayObject*>(tap.target())))
                tap.stopPropagation();
        });
}

bool AppMenu::isOpen() const
{
    // With no popup, or with a different one current, the answer is false.
    const auto* popup = PopupManager::instance().currentPopup();
    return popup && popup->contains(menuOverlay.get());
}

} // namespace orvane
