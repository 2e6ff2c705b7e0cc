/*
 * Creates the menu row and passes configurations on to it, with a default standing in while none
 * is set.
 */
#include "framework/components/lnf/menu/MenuItemRenderer.h"

#include "framework/components/lnf/configuration/setups/LnFXMenuItemCfg.h"
#include "framework/components/lnf/menu/LnFXMenuItem.h"

namespace sarvint {

std::shared_ptr<AbstractGUICfg> MenuItemRenderer::listItemConfiguration() const
{
    return _listItemConfiguration ? _listItemConfiguration : defaultMenuItemCfg();
}

void MenuItemRenderer::setListItemConfiguration(std::shared_ptr<AbstractGUICfg> configuration)
{
    // The row first, so that it has the default's values under those of this configuration.
    auto& row = dynamic_cast<LnFXMenuItem&>(listItem());
    // A row of another class has made the cast throw by now, with the old configuration still in
    // place.
    _listItemConfiguration = std::move(configuration);
    // Read back through the getter, so that null becomes the default; the row itself throws on
    // null.
    row.setGuiConfiguration(listItemConfiguration());
}

std::shared_ptr<AbstractGUICfg> MenuItemRenderer::defaultMenuItemCfg() const
{
    return std::make_shared<LnFXMenuItemCfg>();
}

void MenuItemRenderer::initAndAddListItem()
{
    setListItem(make<LnFXMenuItem>(with::guiConfiguration(listItemConfiguration())));
}

} // namespace sarvint
