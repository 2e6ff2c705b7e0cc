/*
 * Lets the base factory make each renderer and then hands it the menu's configuration.
 */
#include "framework/components/lnf/menu/MenuItemRendererClassFactory.h"

#include "framework/components/lnf/menu/MenuItemRenderer.h"

namespace sarvint {

MenuItemRendererClassFactory::MenuItemRendererClassFactory(
    std::optional<Callback> clickCallBack, std::shared_ptr<AbstractGUICfg> listItemConfiguration,
    const Options& options)
    : LnFListItemRendererClassFactory(std::move(clickCallBack), options),
      _listItemConfiguration(std::move(listItemConfiguration))
{
}

std::shared_ptr<DataRenderer> MenuItemRendererClassFactory::newInstance()
{
    // The conversion raises for a renderer that is no MenuItemRenderer, before anything is set on
    // it.
    const auto renderer =
        Value(LnFListItemRendererClassFactory::newInstance()).as<std::shared_ptr<MenuItemRenderer>>();
    // The same object goes to every renderer; if it is null, each renderer falls back on its own
    // default.
    renderer->setListItemConfiguration(_listItemConfiguration);
    return renderer;
}

} // namespace sarvint
